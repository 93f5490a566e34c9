#pragma once

#include <cstddef>

namespace hoofline {

// Whether the system runs 64-bit programs: true for a 64-bit build, and for a 32-bit build on a
// kernel whose machine is a 64-bit one. The environment variable HOOFLINE_PLATFORM_BITS, when it
// is "32" or "64", stands in for the answer, so that the 32-bit behaviour can be run and tested
// on a 64-bit machine.
bool RunsOn64BitSystem();

// The rule on explicit values: `bitsOverride` is HOOFLINE_PLATFORM_BITS (or null), `machine` the
// kernel's machine name (uname -m), `pointerBytes` the build's pointer size.
bool RunsOn64BitSystemFrom(const char* bitsOverride, const char* machine, std::size_t pointerBytes);

}  // namespace hoofline
