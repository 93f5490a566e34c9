#include "platform/document_opener.h"

#include "platform/program_starter.h"

namespace hoofline {

std::string XdgOpenArgument(const std::string& fileOrAddress) {
  if (!fileOrAddress.empty() && fileOrAddress.front() == '-') return "./" + fileOrAddress;
  return fileOrAddress;
}

void XdgDocumentOpener::Open(const std::string& fileOrAddress) {
  if (fileOrAddress.empty()) return;
  // The outcome is deliberately not examined, as with any shell hand-over.
  StartProgram(ProgramStart{"xdg-open", {XdgOpenArgument(fileOrAddress)}, {}});
}

}  // namespace hoofline
