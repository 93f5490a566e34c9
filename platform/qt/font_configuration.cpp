/*
 * Runs fontconfig's one-time set-up on a worker thread, which both an explicit wait and the
 * destructor join.
 */
#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include "platform/startup_marks.h"

namespace hoofline {

FontConfigurationReader::FontConfigurationReader()
    : reader_([] {
        ::pthread_setname_np(::pthread_self(), "hoofline-fonts");
        FcInit();
        StartupMark("font configuration read (worker)");
      }) {}

FontConfigurationReader::~FontConfigurationReader() {
  Wait();
}

void FontConfigurationReader::Wait() {
  // After an explicit Wait the destructor finds nothing left to join.
  if (reader_.joinable()) reader_.join();
}

}  // namespace hoofline
