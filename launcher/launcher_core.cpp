#include "launcher/launcher_core.h"

#include <cstdio>
#include <utility>

#include "launcher/launcher_paths.h"
#include "launcher/program_choice.h"

namespace hoofline {

LauncherCore::LauncherCore(LauncherSystem& system, std::string userProfile, bool isWow64)
    : system_(system), userProfile_(std::move(userProfile)), isWow64_(isWow64) {}

std::string LauncherCore::DataFolder() const {
  return LauncherDataFolder(userProfile_);
}

std::string LauncherCore::FormCreate(const std::string& ownPath) {
  ownPath_ = ownPath;
  viewerPath_ = ViewerPathFor(ownPath_);
  std::string error = system_.MakeCurrentFolder(DataFolder());
  if (!error.empty()) {
    createFailed_ = true;
    return error;
  }
  if (!isWow64_) system_.CreateDesktopShortcut(ownPath_, kLauncherShortcutName);
  system_.CreateDesktopShortcut(viewerPath_, kViewerShortcutName);
  return {};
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
  const ProgramStart start = ProgramToStart(isWow64_);
  if (!system_.StartProgram(start)) {
    // Not acted on: the launcher ends at the next tick as usual. Said on standard error for
    // whoever started it from a terminal.
    std::fprintf(stderr, "Hoofline16: could not start %s\n", start.program.c_str());
  }
  return Tick{false, {}};
}

}  // namespace hoofline
