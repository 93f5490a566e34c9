/*
 * Checks how an override, the kernel's machine name and the pointer size decide whether the system
 * is 64-bit, and that IsWow64 agrees.
 */
#include "platform/platform_width.h"

#include <gtest/gtest.h>

#include "common/wow64.h"

namespace hoofline {
namespace {

TEST(PlatformWidthTest, BuildKernelAndOverrideDecide) {
  struct Case {
    const char* bits;
    const char* machine;
    std::size_t pointerBytes;
    bool expected;
  } cases[] = {
      {nullptr, "x86_64", 8, true},  {nullptr, "aarch64", 8, true},
      {nullptr, "x86_64", 4, true},  // a 32-bit build on a 64-bit kernel
      {nullptr, "aarch64", 4, true}, {nullptr, "i686", 4, false},
      {nullptr, "armv7l", 4, false}, {nullptr, nullptr, 4, false},
      {"32", "x86_64", 8, false},                             // the stand-in answer wins
      {"64", "i686", 4, true},       {"", "i686", 4, false},  // anything else is no answer
      {"16", "x86_64", 8, true},
  };
  for (const Case& c : cases) {
    // An override of "32" or "64" decides first. Otherwise 8 pointer bytes are enough, and a
    // 4-byte build depends on the machine name: "x86_64" gives true, "i686" or none gives false.
    EXPECT_EQ(RunsOn64BitSystemFrom(c.bits, c.machine, c.pointerBytes), c.expected)
        << (c.bits ? c.bits : "-") << " " << (c.machine ? c.machine : "-") << " " << c.pointerBytes;
  }
}

TEST(PlatformWidthTest, IsWow64IsTheSystemsAnswer) {
  EXPECT_EQ(IsWow64(), RunsOn64BitSystem());
}

}  // namespace
}  // namespace hoofline
