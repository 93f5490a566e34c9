#pragma once

#include <set>
#include <string>
#include <vector>

#include "launcher/launcher_system.h"

namespace hoofline::test {

// Records what the launcher asks of the system, one line per call, and fails on request.
class RecordingLauncherSystem final : public LauncherSystem {
 public:
  std::string MakeCurrentFolder(const std::string& folder) override {
    calls.push_back("chdir " + folder);
    if (failingFolders.count(folder) != 0) return "Cannot make \"" + folder + "\" current.";
    return {};
  }
  void CreateDesktopShortcut(const std::string& target, const std::string& name) override {
    calls.push_back("shortcut " + name + " -> " + target);
  }
  bool StartProgram(const ProgramStart& start) override {
    std::string line = "start " + start.program;
    for (const auto& argument : start.arguments) line += " [" + argument + "]";
    line += " in [" + start.workingFolder + "]";
    calls.push_back(line);
    return startSucceeds;
  }

  std::vector<std::string> calls;
  std::set<std::string> failingFolders;
  bool startSucceeds = true;
};

}  // namespace hoofline::test
