#include "launcher/launcher_system.h"

#include <filesystem>
#include <system_error>

#include "common/shortcut.h"

namespace hoofline {

std::string SystemLauncherSystem::MakeCurrentFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (!error) return {};
  return "Cannot make \"" + folder + "\" the current folder: " + error.message() + ".";
}

void SystemLauncherSystem::CreateDesktopShortcut(const std::string& target,
                                                 const std::string& name) {
  hoofline::CreateDesktopShortcut(target, name);
}

bool SystemLauncherSystem::StartProgram(const ProgramStart& start) {
  return hoofline::StartProgram(start);
}

}  // namespace hoofline
