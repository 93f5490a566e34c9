#pragma once

#include <string>

namespace hoofline {

// Hands a file or a web address to the desktop, which opens it in the program the user chose
// for that kind of document (a PDF reader, the web browser).
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Never waits for the document's program and never fails loudly: a document that cannot be
  // opened is simply not shown.
  virtual void Open(const std::string& fileOrAddress) = 0;
};

// Opens through `xdg-open`, with the file or address as its one argument (no shell involved).
class XdgDocumentOpener final : public DocumentOpener {
 public:
  void Open(const std::string& fileOrAddress) override;
};

// The argument handed to xdg-open: a relative name that starts with "-" is prefixed with "./"
// so that it cannot be taken for an option.
std::string XdgOpenArgument(const std::string& fileOrAddress);

}  // namespace hoofline
