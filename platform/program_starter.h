#pragma once

#include <string>
#include <vector>

namespace hoofline {

// A program to start: its file, the arguments after argv[0] (each passed exactly as given, never
// through a shell) and the folder it starts in.
struct ProgramStart {
  // A path (holding "/"; a relative one is taken from the working folder) or a bare name looked
  // up on PATH. It is also the program's argv[0].
  std::string program;
  std::vector<std::string> arguments;
  // Empty: the starter's current folder.
  std::string workingFolder;
};

// Starts the program in a session of its own and does not wait for it. Returns true once the
// program is running (its file was executed); false with `error` (an errno value) when the
// working folder or the file could not be used. The started program is never left as a zombie:
// it is detached from the caller, who has nothing to reap.
bool StartProgram(const ProgramStart& start, int* error = nullptr);

// The seam through which callers start programs, so tests can record instead.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual bool Start(const ProgramStart& start) = 0;
};

// Starts programs for real with StartProgram.
class SystemProgramStarter final : public ProgramStarter {
 public:
  bool Start(const ProgramStart& start) override { return StartProgram(start); }
};

}  // namespace hoofline
