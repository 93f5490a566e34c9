#pragma once

#include <exception>
#include <thread>

#include "platform/qt/font_configuration.h"
#include "viewer/database/database_load.h"

namespace hoofline {

// The work of the viewer's start that needs no window system, begun on worker threads as soon
// as the program starts, so that it runs while the window system is set up: the start-up load
// of the database and the reading of the font configuration. RunViewer takes the load's result
// before it shows anything, so a database that cannot be opened is told as before, and the
// fonts before the first window is made.
class StartupWork {
 public:
  // Starts both. What the load reads from the environment (the profile folder, the time zone)
  // is read here, on the calling thread, before the worker starts.
  explicit StartupWork(const LoadOptions& options);
  // Waits for both.
  ~StartupWork();
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;

  // Waits for the load; raises the error it raised (a DatabaseError naming the file).
  LoadResult TakeLoad();
  // Waits for the font configuration.
  void WaitForFonts() { fonts_.Wait(); }

  Database& db() { return db_; }
  StartupGlobals& globals() { return globals_; }

 private:
  Database db_;
  StartupGlobals globals_;
  LoadResult result_;
  std::exception_ptr error_;
  FontConfigurationReader fonts_;
  std::thread load_;
};

}  // namespace hoofline
