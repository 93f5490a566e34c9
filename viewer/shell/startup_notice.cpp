/*
 * Builds the 24 text lines shown before the first report: two double-ruled boxes with blank lines
 * around them, then a date line and a bottom line. Small helpers pad or cut each piece to a fixed
 * width, so the frames line up whatever the contact strings hold. StartupNotice joins the pieces
 * from top to bottom and depends on its arguments alone. The database refresh relies on that: it
 * builds the old notice again and compares it with GLASS line by line.
 */
#include "viewer/shell/startup_notice.h"

#include <cstddef>

namespace hoofline {

namespace {

// The box characters are single CP437 bytes, so a string's size equals its columns on screen.
// Multi-byte characters here would break every width worked out below.
constexpr char kDoubleTopLeft = '\xC9';      // 201
constexpr char kDoubleTopRight = '\xBB';     // 187
constexpr char kDoubleBottomLeft = '\xC8';   // 200
constexpr char kDoubleBottomRight = '\xBC';  // 188
constexpr char kDoubleHorizontal = '\xCD';   // 205
constexpr char kDoubleVertical = '\xBA';     // 186
constexpr char kSingleHorizontal = '\xC4';   // 196

constexpr std::size_t kInner = 60;  // characters between a box's sides

// Pads with blanks or cuts to exactly `width` characters.
std::string Fit(const std::string& text, std::size_t width) {
  // A text shorter than `width` is returned whole by substr, and resize then adds the blanks; an
  // empty text gives a row of blanks.
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// One box row: `indent` blanks, the box row, `tail` blanks.
std::string BoxRow(std::size_t indent, char left, const std::string& inner, char right,
                   std::size_t tail) {
  return Blanks(indent) + left + Fit(inner, kInner) + right + Blanks(tail);
}

// The symbol notice sits 8 blanks in and leaves 9 after (79 characters).
std::string NoticeRow(const std::string& inner) {
  return BoxRow(8, kDoubleVertical, inner, kDoubleVertical, 9);
}

// The contact box sits 9 blanks in and leaves 9 after (80 characters).
std::string ContactRow(const std::string& inner) {
  return BoxRow(9, kDoubleVertical, inner, kDoubleVertical, 9);
}

// A contact row's inside: two halves of 28 characters between two blanks on each side.
std::string ContactInner(const std::string& left, const std::string& right) {
  // 2 + 28 + 28 + 2 makes 60, which is kInner, so the Fit in BoxRow neither pads nor cuts this
  // row.
  return "  " + Fit(left, 28) + Fit(right, 28) + "  ";
}

}  // namespace

const MakerContact& DefaultMakerContact() {
  // Built on the first call and kept until the program ends, so the reference stays valid as the
  // default argument of StartupNotice.
  static const MakerContact contact{
      "QUILLMOOR DATA",       "figures and charts", "100 Example Row", "Suite 000",
      "Fairhollow, ZZ 00000", "www.example.com",    "555-0100",        "mail@example.com",
  };
  return contact;
}

std::vector<std::string> StartupNotice(const std::string& lastChartText, bool sampleData,
                                       const MakerContact& maker) {
  const std::string doubleRule(kInner, kDoubleHorizontal);
  // 2 + 56 + 2 fills the 60 inner characters, leaving the rule two blanks short of each side.
  const std::string singleRule = "  " + std::string(56, kSingleHorizontal) + "  ";
  const std::string contactRule(28, kSingleHorizontal);

  std::vector<std::string> lines;
  lines.push_back(Blanks(80));  // 0
  lines.push_back(Blanks(80));  // 1
  lines.push_back(Blanks(8) + kDoubleTopLeft + doubleRule + kDoubleTopRight + Blanks(9));
  lines.push_back(NoticeRow("  * IMPORTANT SYMBOL ADJUSTMENT FOR OFF/SYNTHETIC TRACKS *  "));
  lines.push_back(NoticeRow(singleRule));
  lines.push_back(NoticeRow("  The \".\" (period/dot) denotes sloppy/muddy dirt surfaces.  "));
  lines.push_back(NoticeRow("  The \"'\" (apostrophe) denotes figures on artificial dirt.  "));
  lines.push_back(NoticeRow(singleRule));
  lines.push_back(NoticeRow("     Please use care not to confuse these new symbols.      "));
  lines.push_back(Blanks(8) + kDoubleBottomLeft + doubleRule + kDoubleBottomRight + Blanks(9));
  lines.push_back(Blanks(80));  // 10
  lines.push_back(Blanks(80));  // 11
  lines.push_back(Blanks(9) + kDoubleTopLeft + doubleRule + kDoubleTopRight + Blanks(9));
  lines.push_back(ContactRow(ContactInner(maker.company, maker.tagline)));
  lines.push_back(ContactRow(ContactInner(maker.street, contactRule)));
  lines.push_back(ContactRow(ContactInner(maker.suite, contactRule)));
  lines.push_back(ContactRow(ContactInner(maker.town, maker.web)));
  // The suffix takes 11 of the 28 characters, so a telephone longer than 17 loses the end of the
  // suffix.
  lines.push_back(ContactRow(ContactInner(maker.telephone + " (texts OK)", maker.mail)));
  lines.push_back(Blanks(9) + kDoubleBottomLeft + doubleRule + kDoubleBottomRight + Blanks(9));
  lines.push_back(Blanks(80));  // 19
  lines.push_back(Blanks(80));  // 20
  lines.push_back(Blanks(80));  // 21
  // The date text starts after 20 + 17 + 2 = 39 characters. With all 15 characters of text the
  // line is 39 + 15 + 25 = 79 long; a text of 10 gives 74.
  std::string updated =
      Blanks(20) + "updated through :" + Blanks(2) + lastChartText.substr(0, 15) + Blanks(25);
  if (updated.size() > 79) updated.resize(79);
  lines.push_back(updated);  // 22
  // 23: "sample data" in the columns of "updated through".
  lines.push_back(sampleData ? Blanks(20) + Fit("sample data", 60) : Blanks(80));
  return lines;
}

}  // namespace hoofline
