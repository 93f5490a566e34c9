/*
 * Decides whether the system is 64-bit from three sources in order: an environment override, this
 * process's pointer size, and the kernel's machine name. RunsOn64BitSystem collects them, and
 * RunsOn64BitSystemFrom applies the order.
 */
#include "platform/platform_width.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

namespace hoofline {

bool RunsOn64BitSystemFrom(const char* bitsOverride, const char* machine,
                           std::size_t pointerBytes) {
  // Values other than exactly "32" or "64" are ignored, and detection goes on.
  if (bitsOverride != nullptr) {
    const std::string_view bits = bitsOverride;
    if (bits == "32") return false;
    if (bits == "64") return true;
  }
  // A 64-bit process proves a 64-bit system; a 32-bit one may run on either, so the machine name
  // decides.
  if (pointerBytes >= 8) return true;
  if (machine == nullptr) return false;
  static constexpr std::string_view k64BitMachines[] = {
      "x86_64",  "amd64",  "aarch64", "arm64", "ppc64",       "ppc64le", "s390x",
      "riscv64", "mips64", "sparc64", "ia64",  "loongarch64", "alpha",
  };
  for (std::string_view known : k64BitMachines)
    if (known == machine) return true;
  return false;
}

bool RunsOn64BitSystem() {
  struct utsname names {};
  // `machine` points into `names`, which must outlive the call below.
  const char* machine = ::uname(&names) == 0 ? names.machine : nullptr;
  return RunsOn64BitSystemFrom(std::getenv("HOOFLINE_PLATFORM_BITS"), machine, sizeof(void*));
}

}  // namespace hoofline
