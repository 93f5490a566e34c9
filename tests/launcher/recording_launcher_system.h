#pragma once

#include <set>
#include <string>
#include <vector>

#include "launcher/launcher_system.h"

namespace hoofline::test {

// Records what the launcher asks of the system, one line per call, and fails on request. The
// desktop folder exists and Exec/Hoofline32 is a program unless a test says otherwise.
class RecordingLauncherSystem final : public launcher::LauncherSystem {
 public:
  void MakeFolder(const std::string& folder) override { calls.push_back("mkdir " + folder); }
  std::string MakeCurrentFolder(const std::string& folder) override {
    calls.push_back("chdir " + folder);
    if (failingFolders.count(folder) != 0) return "Cannot make \"" + folder + "\" current.";
    return {};
  }
  std::string DesktopFolder() override { return desktopFolder; }
  bool IsFolder(const std::string& path) override { return path == desktopFolder && hasDesktop; }
  bool IsProgramFile(const std::string& path) override { return programFiles.count(path) != 0; }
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
  void Say(const std::string& line) override { said.push_back(line); }

  std::vector<std::string> calls;
  std::vector<std::string> said;
  std::set<std::string> failingFolders;
  std::string desktopFolder = "/home/ann/Desktop";
  bool hasDesktop = true;
  std::set<std::string> programFiles = {"Exec/Hoofline32"};
  bool startSucceeds = true;
};

}  // namespace hoofline::test
