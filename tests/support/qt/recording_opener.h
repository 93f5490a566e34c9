#pragma once

#include <string>
#include <vector>

#include "platform/document_opener.h"

namespace hoofline::window_test {

// Records what would have been handed to the desktop.
class RecordingOpener final : public DocumentOpener {
 public:
  void Open(const std::string& fileOrAddress) override { opened.push_back(fileOrAddress); }
  std::vector<std::string> opened;
};

}  // namespace hoofline::window_test
