/*
 * Caches the platform layer's answer in a function-local static, initialised once even under
 * threads.
 */
#include "common/wow64.h"

#include "platform/platform_width.h"

namespace hoofline {

bool IsWow64() {
  static const bool is64 = RunsOn64BitSystem();
  return is64;
}

}  // namespace hoofline
