#include "viewer/qt/startup_work.h"

#include <pthread.h>

#include <ctime>

#include "common/environs.h"
#include "platform/startup_marks.h"
#include "viewer/database/later_day_walk.h"

namespace hoofline {

StartupWork::StartupWork(const LoadOptions& options) {
  // Read once here, so that the worker reads no environment variable while the window system,
  // on this thread, may change one.
  UserProfile();
  ::tzset();
  LoadOptions load = options;
  load.walkDaysLater = true;
  load_ = std::thread([this, later = std::move(load)] {
    ::pthread_setname_np(::pthread_self(), "hoofline-load");
    StartupMark("load begins (worker)");
    try {
      result_ = LoadDatabase(db_, globals_, later);
    } catch (...) {
      error_ = std::current_exception();
    }
    StartupMark("load ends (worker)");
    // Taken before the hand-over: from then on globals_ is the main thread's.
    const std::shared_ptr<LaterDayWalk> walk = error_ ? nullptr : globals_.LaterDays;
    loaded_.set_value();
    if (walk) {
      walk->Run();
      StartupMark("day walk ends (worker)");
    }
  });
}

StartupWork::~StartupWork() {
  if (load_.joinable()) load_.join();
}

LoadResult StartupWork::TakeLoad() {
  loadedNow_.wait();
  if (error_) std::rethrow_exception(error_);
  return result_;
}

}  // namespace hoofline
