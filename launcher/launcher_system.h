#pragma once

#include <string>

#include "platform/program_starter.h"

namespace hoofline {

// What the launcher asks of the system; tests record instead.
class LauncherSystem {
 public:
  virtual ~LauncherSystem() = default;
  // Makes `folder` the process's current folder; returns the error's message when it cannot
  // (empty when done).
  virtual std::string MakeCurrentFolder(const std::string& folder) = 0;
  virtual void CreateDesktopShortcut(const std::string& target, const std::string& name) = 0;
  // The answer is only reported, never acted on.
  virtual bool StartProgram(const ProgramStart& start) = 0;
};

// The real thing: chdir, the desktop shortcut module, the platform's program starter.
class SystemLauncherSystem final : public LauncherSystem {
 public:
  std::string MakeCurrentFolder(const std::string& folder) override;
  void CreateDesktopShortcut(const std::string& target, const std::string& name) override;
  bool StartProgram(const ProgramStart& start) override;
};

}  // namespace hoofline
