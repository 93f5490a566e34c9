#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace hoofline {

// ::write's contract; tests pass their own to make the disk fill up half way through.
using FileWriteCall = std::function<ssize_t(int fd, const void* bytes, std::size_t count)>;

// Writes `content` over the file `path` so that a reader finds the old file or the whole new
// one: through a fresh temporary file beside it (O_EXCL keeps any other file untouched), synced
// and renamed over `path`. The writes go through `write` (unset: ::write itself). Answers 0, or
// the errno of the step that failed; the temporary file is then removed and `path` untouched.
int WriteFileReplacing(const std::string& path, const std::string& content,
                       const FileWriteCall& write = {});

}  // namespace hoofline
