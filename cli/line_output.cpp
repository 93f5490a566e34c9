/*
 * Gathers the converted lines in one buffer and writes it with a single fwrite before flushing.
 */
#include "cli/line_output.h"

#include <cstdio>

#include "common/cp437.h"

namespace hoofline {

void PrintCp437Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += Cp437ToUtf8(line) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace hoofline
