#pragma once

// The damage fixture written (damaged or not), loaded as the viewer loads it, and a viewer core
// facing a scripted host over it.

#include <functional>
#include <string>

#include "dbwriter/database_image.h"
#include "tests/corruption/damage_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/viewer/started_viewer.h"

namespace hoofline::corruption {

class LoadedCore : public fixture::StartedViewer {
 public:
  using Damage = std::function<void(dbwriter::DatabaseImage&, const DamageWorld&)>;
  explicit LoadedCore(const Damage& damage = {});
  // Over a database already written to `dataFolder` (from a DamageWorld like `world`).
  explicit LoadedCore(const std::string& dataFolder);

  // Rows 1..25 all blank.
  bool ScreenBlank() const;

  DamageWorld world;
  fixture::TempDir dir;
};

}  // namespace hoofline::corruption
