#pragma once

// What one fuzzer input does: the viewer session runs over its database files as they are held
// in the input (History.Lst is written into this process's scratch folder, under Resources/),
// and a fault of the session ends the process with its description, so that the fuzzer keeps
// the input.

#include <cstddef>
#include <cstdint>

#include "fuzz/database_container.h"
#include "fuzz/viewer_session.h"

namespace hoofline::fuzz {

// Runs the session over the container's files (a missing History.Lst is removed).
SessionReport RunContainer(const DatabaseContainer& container);
// DecodeContainer, RunContainer, and abort() after printing the faults when there are any.
SessionReport RunFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace hoofline::fuzz
