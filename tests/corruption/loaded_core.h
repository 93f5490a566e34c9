#pragma once

// The damage fixture written (damaged or not), loaded as the viewer loads it, and a viewer core
// facing a scripted host over it.

#include <functional>
#include <memory>
#include <string>

#include "dbwriter/database_image.h"
#include "tests/corruption/damage_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer/started_viewer.h"

namespace hoofline::corruption {

class LoadedCore : public fixture::StartedViewer {
 public:
  using Damage = std::function<void(dbwriter::DatabaseImage&, const DamageWorld&)>;
  // Over the fixture's files, damaged by `damage`, held in memory; the messages name the folder
  // Data of `dir`.
  explicit LoadedCore(const Damage& damage = {});
  // Over a database already made (from a DamageWorld like `world`).
  explicit LoadedCore(std::shared_ptr<const DatabaseSource> database);

  // Rows 1..25 all blank.
  bool ScreenBlank() const;

  DamageWorld world;
  fixture::TempDir dir;
};

}  // namespace hoofline::corruption
