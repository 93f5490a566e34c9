#pragma once

// A virtual X server of the test's own, for the programs that need a real display.

#include <sys/types.h>

#include <string>

namespace hoofline::fixture {

// Starts Xvfb on a display number it finds free (-displayfd) and ends it with the object.
// When Xvfb is not installed or does not come up, started() is false.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool started() const { return !display_.empty(); }
  // The value for DISPLAY (":N").
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace hoofline::fixture
