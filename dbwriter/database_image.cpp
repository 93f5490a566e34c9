/*
 * Looks up, patches and resizes database files held as byte vectors, and writes them to a folder.
 * Patch and Resize go through Bytes, so an absent name raises WriterError instead of adding an
 * entry to the map. WriteDatabaseFiles walks the fixed name list and not the map, so an entry
 * under another name is not written.
 */
#include "dbwriter/database_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

std::vector<std::uint8_t>& DatabaseImage::Bytes(const std::string& fileName) {
  const auto it = files.find(fileName);
  if (it == files.end()) throw WriterError(fileName + ": not a file of this database image");
  return it->second;
}

const std::vector<std::uint8_t>& DatabaseImage::Bytes(const std::string& fileName) const {
  const auto it = files.find(fileName);
  if (it == files.end()) throw WriterError(fileName + ": not a file of this database image");
  return it->second;
}

void DatabaseImage::Patch(const std::string& fileName, std::size_t offset,
                          std::initializer_list<std::uint8_t> bytes) {
  auto& data = Bytes(fileName);
  // Comparing with the room left avoids an overflow in offset + size. In a 10-byte file, offset 8
  // takes at most 2 bytes and offset 10 only an empty list.
  if (offset > data.size() || bytes.size() > data.size() - offset) {
    throw WriterError(fileName + ": patch at byte " + std::to_string(offset) +
                      " runs past the end of the file (" + std::to_string(data.size()) + " bytes)");
  }
  std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
}

void DatabaseImage::Resize(const std::string& fileName, std::size_t size) {
  Bytes(fileName).resize(size, 0);
}

namespace {

void WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw WriterError(path.string() + ": " + std::strerror(errno));
  const bool ok = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
  // fclose may change errno, so the code of a failed write is kept first. The file is closed
  // either way, and a failing close counts too, as buffered bytes may reach the file only then.
  const int savedErrno = errno;
  if (std::fclose(f) != 0 || !ok) {
    throw WriterError(path.string() + ": " + std::strerror(ok ? errno : savedErrno));
  }
}

}  // namespace

void WriteDatabaseFiles(const DatabaseImage& image, const std::string& folder,
                        const FileWrittenHook& afterFile) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw WriterError(folder + ": " + ec.message());
  for (const char* name : kDatabaseFileNames) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    const auto it = image.files.find(name);
    if (it == image.files.end()) {
      // A file that is not there is no error for remove. The hook is not called for such a name.
      std::filesystem::remove(path, ec);
      continue;
    }
    WriteWholeFile(path, it->second);
    if (afterFile) afterFile(name);
  }
}

}  // namespace hoofline::dbwriter
