/*
 * Stands in for a real printer and records what HardCopy sends it, so tests can compare positions,
 * fonts and page numbers.
 */
#pragma once

#include <string>
#include <vector>

#include "viewer/shell/hard_copy.h"

namespace hoofline::testing {

// A printer that keeps every call, for checking a printed layout.
class RecordingPrinter : public HardCopyPrinter {
 public:
  struct Text {
    int page;
    int x, y;
    std::string font;  // "Courier New 12 bold"
    std::string text;
  };

  explicit RecordingPrinter(int pageHeight = 6600) : height(pageHeight) {}

  // The title is recorded and the page set to 1 even when startOk makes the call report failure.
  bool BeginDoc(const std::string& title) override {
    documents.push_back(title);
    page = 1;
    return startOk;
  }
  int PageHeight() override { return height; }
  void SetFont(const std::string& name, int points, bool bold) override {
    font = name + " " + std::to_string(points) + (bold ? " bold" : "");
  }
  void TextOut(int x, int y, const std::string& text) override {
    // Page and font are copied into the entry, so a later SetFont or NewPage does not change texts
    // already recorded.
    texts.push_back({page, x, y, font, text});
  }
  void NewPage() override { ++page; }
  void EndDoc() override { ++ended; }

  int height;
  bool startOk = true;
  std::vector<std::string> documents;
  std::vector<Text> texts;
  std::string font;
  int page = 0;
  int ended = 0;
};

}  // namespace hoofline::testing
