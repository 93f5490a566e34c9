/*
 * Works out the program's path in two steps: OwnProgramPath collects the process's state, and
 * OwnProgramPathFrom decides from those values alone.
 */
#include "platform/own_program_path.h"

#include <filesystem>
#include <system_error>

namespace hoofline {

std::string OwnProgramPathFrom(const std::string& argv0, const std::string& currentFolder,
                               const std::string& executable) {
  if (argv0.find('/') == std::string::npos) return executable.empty() ? argv0 : executable;
  const std::filesystem::path given(argv0);
  if (given.is_absolute()) return given.lexically_normal().string();
  // From "/home/a", "../bin/x" becomes "/home/bin/x". This is done on the text alone, so symbolic
  // links are not resolved.
  return (std::filesystem::path(currentFolder) / given).lexically_normal().string();
}

std::string OwnProgramPath(const char* argv0) {
  std::error_code error;
  const std::string current = std::filesystem::current_path(error).string();
  const std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
  // `error` now speaks for the link only, as read_symlink resets what current_path left there.
  return OwnProgramPathFrom(argv0 != nullptr ? argv0 : "", current, error ? "" : executable);
}

}  // namespace hoofline
