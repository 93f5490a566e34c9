#include "viewer/qt/startup_work.h"

#include <pthread.h>

#include <ctime>

#include "common/environs.h"
#include "platform/startup_marks.h"

namespace hoofline {

StartupWork::StartupWork(const LoadOptions& options) {
  // Read once here, so that the worker reads no environment variable while the window system,
  // on this thread, may change one.
  UserProfile();
  ::tzset();
  load_ = std::thread([this, options] {
    ::pthread_setname_np(::pthread_self(), "hoofline-load");
    StartupMark("load begins (worker)");
    try {
      result_ = LoadDatabase(db_, globals_, options);
    } catch (...) {
      error_ = std::current_exception();
    }
    StartupMark("load ends (worker)");
  });
}

StartupWork::~StartupWork() {
  if (load_.joinable()) load_.join();
}

LoadResult StartupWork::TakeLoad() {
  if (load_.joinable()) load_.join();
  if (error_) std::rethrow_exception(error_);
  return result_;
}

}  // namespace hoofline
