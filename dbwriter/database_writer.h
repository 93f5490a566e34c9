#pragma once

#include <string>

#include "dbwriter/database_image.h"
#include "dbwriter/world.h"

namespace hoofline::dbwriter {

// Builds the twelve files of `world` in memory. Raises WriterError (nothing built) when the world
// breaks a limit of the file formats.
DatabaseImage BuildDatabase(const World& world, const WriteOptions& options = {});

// Builds and writes the twelve files into `folder` (created with missing parents). CHART.IDX goes
// straight to disk, so a big world needs no second copy of it in memory. Returns the layout.
DatabaseLayout WriteDatabase(const World& world, const std::string& folder,
                             const WriteOptions& options = {},
                             const FileWrittenHook& afterFile = {});

}  // namespace hoofline::dbwriter
