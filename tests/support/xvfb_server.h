#pragma once

// A virtual X server of the test's own, for the programs that need a real display.

#include <sys/types.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace hoofline::fixture {

// Who an X server lets in: every client of this machine, or only one that shows the server's
// cookie (as a desktop's X server does, with the cookie in the user's XAUTHORITY file).
enum class XAccess { kThisMachine, kCookie };

// Writes an X authority file that gives `cookie` (16 bytes) for every display.
void WriteXAuthority(const std::string& path, const std::string& cookie);

// Starts Xvfb on a display number it finds free (-displayfd) and ends it with the object.
// When Xvfb is not installed or does not come up, started() is false.
class XvfbServer {
 public:
  explicit XvfbServer(XAccess access = XAccess::kThisMachine);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool started() const { return !display_.empty(); }
  // The value for DISPLAY (":N").
  const std::string& display() const { return display_; }
  // With XAccess::kCookie, the X authority file that lets a client in (for XAUTHORITY).
  std::string authority() const { return folder_.File("Xauthority"); }

 private:
  TempDir folder_;
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace hoofline::fixture
