#pragma once

#include <fstream>
#include <string>

namespace hoofline {

// The number after the word `label` (such as "read_bytes:") in a /proc file of labels and
// numbers, such as /proc/self/io; `missing` when the file or the label is not there.
inline double ProcFileNumber(const char* path, const std::string& label, double missing) {
  std::ifstream in(path);
  std::string word;
  while (in >> word) {
    if (word == label) {
      double number = 0;
      in >> number;
      return number;
    }
  }
  return missing;
}

}  // namespace hoofline
