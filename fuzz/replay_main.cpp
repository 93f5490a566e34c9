// Replays fuzzer inputs without the fuzzer: each argument is an input file or a folder of them
// (read in name order). A fault aborts, as under the fuzzer; otherwise the exit status is 0.
// With HOOFLINE_REPLAY_VERBOSE set, what each run did is printed after its name.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"

namespace {

std::vector<std::uint8_t> ReadInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = argv[i];
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        // README and .gitkeep files describe the folder; inputs have no dot in their names.
        if (entry.is_regular_file() &&
            entry.path().filename().string().find('.') == std::string::npos) {
          inputs.push_back(entry.path());
        }
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      inputs.push_back(arg);
    } else {
      std::fprintf(stderr, "replay: no such input %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  const bool verbose = std::getenv("HOOFLINE_REPLAY_VERBOSE") != nullptr;
  for (const auto& path : inputs) {
    std::printf("%s\n", path.string().c_str());
    std::fflush(stdout);
    const std::vector<std::uint8_t> data = ReadInput(path);
    const hoofline::fuzz::SessionReport report =
        hoofline::fuzz::RunFuzzInput(data.data(), data.size());
    if (verbose) {
      std::printf("  start-up error: %s\n", report.startupError.value_or("none").c_str());
      std::printf(
          "  %d horse screens, %d charts, %d pickers, %d combination lists (%d lines), "
          "%d browser days (%d track rows), %zu command errors\n",
          report.horseScreens, report.chartScreens, report.pickerShown, report.comboLists,
          report.comboLines, report.browserDays, report.browserTracks, report.commandErrors.size());
      for (const std::string& error : report.commandErrors) std::printf("  %s\n", error.c_str());
    }
  }
  std::printf("replayed %zu inputs\n", inputs.size());
  return 0;
}
