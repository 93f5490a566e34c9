/*
 * Checks the book list against real folders: which names it shows and in what order, how keys and
 * the mouse move or accept the selection, and which path results. Each test calls FormShow first,
 * since that reads the folder and sets the selection.
 */
#include "viewer/windows/book_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"
#include "viewer/shell/viewer_host.h"

namespace hoofline {
namespace {

void Touch(const std::string& path) {
  std::ofstream(path) << "x";
}

TEST(BookDirectory, ListsPdfFilesSortedAsAListBoxSorts) {
  fixture::TempDir dir;
  // Case is ignored in the extension, so C.PDF is listed, while the bare name pdf and x.pdf.txt
  // are left out.
  for (const char* name : {"b.pdf", "A.pdf", "notes.txt", "C.PDF", "pdf", "x.pdf.txt", "a.pdf"}) {
    Touch(dir.File(name));
  }
  BookDirectory books;
  books.FormShow(dir.Path());
  EXPECT_EQ(books.Names(), (std::vector<std::string>{"A.pdf", "a.pdf", "b.pdf", "C.PDF"}));
  EXPECT_EQ(books.Selected(), 0);
  EXPECT_EQ(books.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_EQ(books.ChosenPath(), dir.Path() + "/A.pdf");
}

TEST(BookDirectory, CreatesAMissingFolderWithItsParents) {
  fixture::TempDir dir;
  const std::string folder = dir.Path() + "/QuillmoorData/Hoofline/Resources";
  BookDirectory books;
  books.FormShow(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(books.Names().empty());
  // An empty list has no selection, yet Enter still answers kModalChosen.
  EXPECT_EQ(books.Selected(), -1);
  EXPECT_EQ(books.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_FALSE(books.ChosenPath().has_value());  // accepting an empty list opens nothing
}

TEST(BookDirectory, KeysMouseAndFocus) {
  fixture::TempDir dir;
  for (int i = 0; i < 20; ++i) Touch(dir.File("book" + std::to_string(100 + i) + ".pdf"));
  BookDirectory books;
  books.FormShow(dir.Path());
  books.KeyDown(kKeyDown);
  EXPECT_EQ(books.Selected(), 1);
  // Page Down moves fifteen lines here, from 1 to 16.
  books.KeyDown(kKeyPageDown);
  EXPECT_EQ(books.Selected(), 16);
  books.KeyDown(kKeyEnd);
  EXPECT_EQ(books.Selected(), 19);
  EXPECT_EQ(books.KeyPress(kKeyEscape), kModalCancelled);
  EXPECT_EQ(books.KeyPress('x'), BookDirectory::kStayOpen);
  EXPECT_EQ(books.MouseDown(4), kModalChosen);
  EXPECT_EQ(books.ChosenPath(), dir.Path() + "/book104.pdf");
  EXPECT_EQ(books.FocusLost(), kModalCancelled);

  // Each opening lists the folder again.
  Touch(dir.File("Appendix.pdf"));
  books.FormShow(dir.Path());
  EXPECT_EQ(books.Names().front(), "Appendix.pdf");
  EXPECT_EQ(books.Selected(), 0);
}

}  // namespace
}  // namespace hoofline
