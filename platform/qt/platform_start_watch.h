#pragma once

#include <QtGlobal>
#include <string>

namespace hoofline {

// While QApplication is being made, turns the window library's fatal message (its platform
// plugin did not start: an X server that refuses this user, a plugin that is not installed)
// into `failure` on standard error and exit status 1, in place of its abort. Every other message
// goes on to the handler that was installed before, as it comes. With QT_DEBUG_PLUGINS set the
// window library's own account is written before `failure`. One watch at a time.
class PlatformStartWatch {
 public:
  explicit PlatformStartWatch(std::string failure);
  ~PlatformStartWatch();
  PlatformStartWatch(const PlatformStartWatch&) = delete;
  PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  // The platform started: the handler from before is put back.
  void Started();

 private:
  bool watching_ = true;
};

}  // namespace hoofline
