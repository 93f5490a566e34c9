#include "launcher/launcher_core.h"

#include <utility>

#include "launcher/launcher_paths.h"
#include "launcher/program_choice.h"

namespace hoofline::launcher {

LauncherCore::LauncherCore(LauncherSystem& system, std::string userProfile, bool isWow64)
    : system_(system), userProfile_(std::move(userProfile)), isWow64_(isWow64) {}

std::string LauncherCore::DataFolder() const {
  return LauncherDataFolder(userProfile_);
}

std::string LauncherCore::FormCreate(const std::string& ownPath) {
  ownPath_ = ownPath;
  viewerPath_ = ViewerPathFor(ownPath_);
  // On the first start after a system-wide install nothing exists yet in the user's profile.
  system_.MakeFolder(DataFolder() + "/Data");
  system_.MakeFolder(DataFolder() + "/Resources");
  std::string error = system_.MakeCurrentFolder(DataFolder());
  if (!error.empty()) {
    createFailed_ = true;
    return error;
  }
  WriteDesktopShortcuts();
  return {};
}

void LauncherCore::WriteDesktopShortcuts() {
  const std::string desktop = system_.DesktopFolder();
  if (!system_.IsFolder(desktop)) {
    system_.Say("there is no desktop folder " + desktop +
                ", so no desktop shortcut was written; start Hoofline from the application "
                "menu (\"Hoofline\").");
    return;
  }
  if (!isWow64_) system_.CreateDesktopShortcut(ownPath_, kLauncherShortcutName);
  system_.CreateDesktopShortcut(viewerPath_, kViewerShortcutName);
}

LauncherCore::Tick LauncherCore::Timer1Timer() {
  ++ticks_;
  if (createFailed_) return Tick{ticks_ >= kTicksAfterFailedCreate, {}};
  if (launched_) return Tick{true, {}};

  launched_ = true;
  // The folder is made current again right before the start: the relative program paths and
  // the started program's own folder both depend on it.
  std::string error = system_.MakeCurrentFolder(DataFolder());
  if (!error.empty()) return Tick{false, std::move(error)};
  ProgramStart start = ProgramToStart(isWow64_);
  if (isWow64_ && !system_.IsProgramFile(start.program)) start.program = viewerPath_;
  // Not acted on: the launcher ends at the next tick as usual.
  if (!system_.StartProgram(start)) system_.Say("could not start " + start.program);
  return Tick{false, {}};
}

}  // namespace hoofline::launcher
