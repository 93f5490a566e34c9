#pragma once

#include <string>

#include "platform/program_starter.h"

namespace hoofline::launcher {

// What the launcher asks of the system; tests record instead.
class LauncherSystem {
 public:
  virtual ~LauncherSystem() = default;
  // Creates `folder` with its missing parents; one that cannot be made is left to the next step
  // to report.
  virtual void MakeFolder(const std::string& folder) = 0;
  // Makes `folder` the process's current folder; returns the error's message when it cannot
  // (empty when done).
  virtual std::string MakeCurrentFolder(const std::string& folder) = 0;
  // The user's desktop folder, where the desktop shortcuts go (it may not exist).
  virtual std::string DesktopFolder() = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // True when `path` (relative to the current folder) is a file that can be run.
  virtual bool IsProgramFile(const std::string& path) = 0;
  virtual void CreateDesktopShortcut(const std::string& target, const std::string& name) = 0;
  // The answer is only reported, never acted on.
  virtual bool StartProgram(const ProgramStart& start) = 0;
  // One line on standard error, for whoever started the launcher from a terminal.
  virtual void Say(const std::string& line) = 0;
};

// The real thing: the file system, the desktop shortcut module, the platform's program starter.
class SystemLauncherSystem final : public LauncherSystem {
 public:
  void MakeFolder(const std::string& folder) override;
  std::string MakeCurrentFolder(const std::string& folder) override;
  std::string DesktopFolder() override;
  bool IsFolder(const std::string& path) override;
  bool IsProgramFile(const std::string& path) override;
  void CreateDesktopShortcut(const std::string& target, const std::string& name) override;
  bool StartProgram(const ProgramStart& start) override;
  void Say(const std::string& line) override;
};

}  // namespace hoofline::launcher
