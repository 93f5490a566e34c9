#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace hoofline {

FontConfigurationReader::FontConfigurationReader() : reader_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
  Wait();
}

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace hoofline
