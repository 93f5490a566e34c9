#pragma once

#include <string>
#include <vector>

namespace hoofline::test {

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text, unsigned mode = 0644);
bool FileExists(const std::string& path);
// Names in `folder`, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);
// Waits (up to `seconds`) until `path` exists; true when it does.
bool WaitForFile(const std::string& path, int seconds = 20);

}  // namespace hoofline::test
