/*
 * Carries out the launcher's requests on the real system through std::filesystem, POSIX calls and
 * shared helpers; the filesystem calls take an error_code, so their failures do not throw
 * filesystem_error.
 */
#include "launcher/launcher_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/shortcut.h"
#include "platform/desktop_folder.h"

namespace hoofline::launcher {

void SystemLauncherSystem::MakeFolder(const std::string& folder) {
  std::error_code error;
  // An existing folder is no error. A failure is dropped here, so FormCreate learns of a missing
  // data folder only from MakeCurrentFolder.
  std::filesystem::create_directories(folder, error);
}

std::string SystemLauncherSystem::MakeCurrentFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (!error) return {};
  return "Cannot make \"" + folder + "\" the current folder: " + error.message() + ".";
}

std::string SystemLauncherSystem::DesktopFolder() {
  // Without the qualifier the name would find this member and call itself without end.
  return hoofline::DesktopFolder();
}

bool SystemLauncherSystem::IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SystemLauncherSystem::IsProgramFile(const std::string& path) {
  struct stat info {};
  // A folder can pass X_OK too, so the regular-file test is what rules it out.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

void SystemLauncherSystem::CreateDesktopShortcut(const std::string& target,
                                                 const std::string& name) {
  hoofline::CreateDesktopShortcut(target, name);
}

bool SystemLauncherSystem::StartProgram(const ProgramStart& start) {
  return hoofline::StartProgram(start);
}

void SystemLauncherSystem::Say(const std::string& line) {
  std::fprintf(stderr, "Hoofline16: %s\n", line.c_str());
}

}  // namespace hoofline::launcher
