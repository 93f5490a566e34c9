#include "platform/qt/platform_start_watch.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace hoofline {

namespace {

// What the handler, a plain function, reports with. It outlives the watch: a message of another
// thread may still be on its way through the handler when the watch ends.
struct WatchState {
  std::string failure;
  std::thread::id starter;
  std::atomic<QtMessageHandler> previous{nullptr};
};

WatchState& State() {
  static WatchState state;
  return state;
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  WatchState& state = State();
  const QtMessageHandler previous = state.previous.load();
  // A fatal message of another thread (the database load runs meanwhile) is no platform's.
  if (type != QtFatalMsg || std::this_thread::get_id() != state.starter) {
    previous(type, context, message);
    return;
  }
  if (std::getenv("QT_DEBUG_PLUGINS") != nullptr) previous(type, context, message);
  std::fprintf(stderr, "%s\n", state.failure.c_str());
  std::fflush(nullptr);
  // Nothing of the half-made application is ended in order: other threads may still run.
  std::_Exit(1);
}

}  // namespace

PlatformStartWatch::PlatformStartWatch(std::string failure) {
  WatchState& state = State();
  state.failure = std::move(failure);
  state.starter = std::this_thread::get_id();
  // The previous handler is stored before the first message can reach Handle.
  state.previous.store(qInstallMessageHandler(nullptr));
  qInstallMessageHandler(&Handle);
}

PlatformStartWatch::~PlatformStartWatch() {
  Started();
}

void PlatformStartWatch::Started() {
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(State().previous.load());
}

}  // namespace hoofline
