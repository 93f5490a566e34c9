#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace hoofline::test {

// A program run as a separate process with its own environment, its standard output and error
// going to a file; killed and reaped when the object ends.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& environment,
               const std::string& outputFile);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits up to `seconds` for the process to end by itself; true when it did.
  bool WaitForEnd(int seconds);
  bool Running();
  // The exit status once ended (-1 when it was ended by a signal).
  int exitStatus() const { return exitStatus_; }
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitStatus_ = -1;
};

// Waits up to `seconds` until `file` holds `text`; true when it does.
bool WaitForText(const std::string& file, const std::string& text, int seconds);

}  // namespace hoofline::test
