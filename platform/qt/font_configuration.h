#pragma once

#include <thread>

namespace hoofline {

// Reads the font configuration (fontconfig's configuration files and its cache of the installed
// fonts) on a thread of its own while the program starts, so that the first text drawn does not
// wait for it. fontconfig sets its configuration up once for the process (a second reader at
// the same time would only repeat the work), so it may run while the window system is set up.
class FontConfigurationReader {
 public:
  // Starts reading.
  FontConfigurationReader();
  // Waits for the reading to end.
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // Returns once the configuration has been read; call before the first font is used.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace hoofline
