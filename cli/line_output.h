#pragma once

#include <string>
#include <vector>

namespace hoofline {

// Writes CP437 lines to standard output as UTF-8, one a line, and flushes.
void PrintCp437Lines(const std::vector<std::string>& lines);

}  // namespace hoofline
