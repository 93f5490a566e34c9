#pragma once

// What one fuzzer input does: its files are written into this process's scratch folder (the
// database in Data/, History.Lst in Resources/), the viewer session runs over them, and a fault
// of the session ends the process with its description, so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>

#include "fuzz/database_container.h"
#include "fuzz/viewer_session.h"

namespace hoofline::fuzz {

// Writes the container's files (a missing file is removed) and runs the session.
SessionReport RunContainer(const DatabaseContainer& container);
// DecodeContainer, RunContainer, and abort() after printing the faults when there are any.
SessionReport RunFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace hoofline::fuzz
