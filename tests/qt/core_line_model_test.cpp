// The list model over the core's lines: its search for a line that begins with typed text finds
// what the model's generic search finds over the same texts.
#include "viewer/qt/core_line_model.h"

#include <gtest/gtest.h>

#include <QStringListModel>
#include <string>
#include <vector>

#include "viewer/qt/cp437_text.h"

namespace hoofline {
namespace {

// Lines with the same first letters in both cases, CP437 letters above ASCII (0x90 "É",
// 0x82 "é", 0xE1 "ß") and a line shorter than the text sought.
const std::vector<std::string> kLines = {
    "Sat 09-Mar-2024",
    "sun 10-Mar-2024",
    "Wed 05-Dec-2018",
    std::string("\x90") + "clair",
    std::string("\x82") + "clair",
    std::string("Stra\xE1") + "e",
    "S",
    "Mon 01-Jan-2024",
    "wed 06-Dec-2018",
    "Sat 02-Mar-2024",
};

std::vector<int> Rows(const QModelIndexList& found) {
  std::vector<int> rows;
  for (const QModelIndex& index : found) rows.push_back(index.row());
  return rows;
}

TEST(CoreLineModel, SearchFindsWhatTheGenericSearchFinds) {
  CoreLineModel lines([] { return static_cast<int>(kLines.size()); },
                      [](int line) { return kLines[static_cast<std::size_t>(line)]; }, 19, nullptr);
  QStringListModel generic(FromCp437Rows(kLines));
  ASSERT_EQ(lines.rowCount(), generic.rowCount());
  const Qt::MatchFlags startsWrap(Qt::MatchStartsWith | Qt::MatchWrap);
  const struct {
    QString sought;
    int start;
    int hits;
    Qt::MatchFlags flags;
  } cases[] = {
      {"s", 0, 1, startsWrap},
      {"s", 1, 1, startsWrap},
      {"S", 6, -1, startsWrap},
      {"sa", 3, 1, startsWrap},
      {"sat 0", 9, 2, startsWrap},
      {"w", 5, 1, startsWrap},
      {"W", 3, -1, Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchCaseSensitive)},
      {"s", 4, -1, Qt::MatchFlags(Qt::MatchStartsWith)},
      {"x", 2, 1, startsWrap},
      {"e", 0, -1, startsWrap},           // not "Éclair" nor "éclair"
      {"\u00e9", 0, -1, startsWrap},      // "é": the generic search itself
      {"Stra\u00df", 0, -1, startsWrap},  // "ß"
      {"Sat 09-Mar-2024 and more", 0, -1, startsWrap},
      {"Sat 09-Mar-2024", 0, -1, Qt::MatchFlags(Qt::MatchExactly)},
      {"-Mar", 0, -1, Qt::MatchFlags(Qt::MatchContains)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        Rows(lines.match(lines.index(c.start, 0), Qt::DisplayRole, c.sought, c.hits, c.flags)),
        Rows(generic.match(generic.index(c.start, 0), Qt::DisplayRole, c.sought, c.hits, c.flags)))
        << c.sought.toStdString() << " from " << c.start;
  }
}

}  // namespace
}  // namespace hoofline
