/*
 * Small file-system helpers for tests, built on streams, stat and std::filesystem. They keep no
 * state, and reading or listing something that cannot be opened gives an empty result instead of
 * an exception.
 */
#include "tests/support/file_helpers.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace hoofline::test {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteWholeFile(const std::string& path, const std::string& text, unsigned mode) {
  {
    // The inner block closes the stream, which flushes the text, before chmod sets the final mode;
    // a read-only mode therefore cannot hinder the write.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
  }
  ::chmod(path.c_str(), mode);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

bool WaitForFile(const std::string& path, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Existence is tested before the deadline, so a file already there succeeds even with zero
  // seconds.
  while (!FileExists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace hoofline::test
