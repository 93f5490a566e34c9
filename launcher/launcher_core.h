#pragma once

#include <string>

#include "launcher/launcher_system.h"

namespace hoofline::launcher {

inline constexpr char kLauncherLockName[] = "!Hoofline@@@";
inline constexpr int kLauncherLockWaitMilliseconds = 2000;
inline constexpr char kLauncherOneInstanceMessage[] =
    "Whoa!  Only one instance of Hoofline16.EXE at a time.";
inline constexpr char kLauncherShortcutName[] = "Quillmoor HOOFLINE-16";
inline constexpr char kViewerShortcutName[] = "Quillmoor HOOFLINE-32";
inline constexpr char kLauncherSplashCaption[] = "    initializing...";
inline constexpr int kTimer1IntervalMilliseconds = 1000;
// Ticks after which a launcher that could not reach its data folder gives up.
inline constexpr int kTicksAfterFailedCreate = 30;

// The launcher's main window logic, without the window: FormCreate and the timer's handler.
// The Qt main window calls these and shows what they return.
class LauncherCore {
 public:
  LauncherCore(LauncherSystem& system, std::string userProfile, bool isWow64);

  // The main window's creation: `OwnPath`, `ViewerPath`, the data folder (with Data/ and
  // Resources/) created when missing and made current, and the desktop shortcuts; with no
  // desktop folder none are written and one line says that the menu entry is the way in.
  // Returns the error to show when the data folder cannot be made current (the shortcuts are
  // then skipped and nothing will be started), else an empty text.
  std::string FormCreate(const std::string& ownPath);

  struct Tick {
    bool end = false;   // the launcher ends now
    std::string error;  // to show, when not empty
  };
  // Timer1's handler, once a second. First tick: the data folder made current again and the
  // program started (on a 64-bit system the viewer in Exec/, or the one beside the launcher
  // when Exec/ holds none, as in a system-wide install); second tick: the end. After a failed
  // creation: the end at the 30th tick.
  Tick Timer1Timer();

  const std::string& OwnPath() const { return ownPath_; }
  const std::string& ViewerPath() const { return viewerPath_; }
  // The main window's caption.
  const std::string& Caption() const { return ownPath_; }
  bool Launched() const { return launched_; }
  std::string DataFolder() const;

 private:
  void WriteDesktopShortcuts();

  LauncherSystem& system_;
  std::string userProfile_;
  bool isWow64_;
  std::string ownPath_;
  std::string viewerPath_;
  bool launched_ = false;
  bool createFailed_ = false;
  int ticks_ = 0;
};

}  // namespace hoofline::launcher
