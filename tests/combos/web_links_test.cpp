/*
 * Checks the link window's model by calling its key, mouse and focus handlers directly and
 * comparing the selection and the modal result they return. Addresses start as built-in defaults,
 * and `LoadSettings` replaces those for which weblinks.ini gives an acceptable web address.
 * Selection and addresses are independent, so loading settings leaves the chosen line as it was.
 */
#include "viewer/windows/web_links.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"
#include "viewer/shell/viewer_host.h"

namespace hoofline {
namespace {

TEST(WebLinks, LinesDefaultsAndSelection) {
  WebLinks links;
  EXPECT_EQ(WebLinks::kLines[0], "Quillmoor Data updates");
  EXPECT_EQ(WebLinks::kLines[1], "Equibase Horsemen");
  EXPECT_EQ(WebLinks::kLines[2], "Daily Racing Form");
  EXPECT_EQ(links.Address(0), "https://quillmoor.example/index.htm");
  EXPECT_EQ(links.Address(1), "https://www.equibase.com/static/horsemen/horsemenarea.html");
  EXPECT_EQ(links.Address(2), "https://www.drf.com/");
  EXPECT_EQ(links.Selected(), -1);
  // Enter reports a choice even when no line is selected, so a caller has to check `Selected()`
  // for -1 before using it as an index.
  EXPECT_EQ(links.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_EQ(links.Selected(), -1);
  EXPECT_EQ(links.KeyPress(kKeyEscape), kModalCancelled);
  links.KeyDown(kKeyDown);
  EXPECT_EQ(links.Selected(), 0);
  links.KeyDown(kKeyEnd);
  EXPECT_EQ(links.Selected(), 2);
  // One mouse press both selects the line and ends the dialog.
  EXPECT_EQ(links.MouseDown(1), kModalChosen);
  EXPECT_EQ(links.Selected(), 1);
  EXPECT_EQ(links.FocusLost(), kModalCancelled);
}

TEST(WebLinks, IniFileOverridesValidAddresses) {
  fixture::TempDir dir;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before `LoadSettings` reads it. The text covers CRLF line ends, a key in lower case, a quoted
  // value and a key repeated under a foreign section.
  std::ofstream(dir.File("weblinks.ini"))
      << "; addresses of the web-link window\r\n"
         "[WebLinks]\r\n"
         "updatepage = https://updates.example.org/index.htm\r\n"
         "EquibaseHorsemen=\"http://mirror.example/horsemen\"\r\n"
         "DailyRacingForm = javascript:alert(1)\r\n"
         "[Other]\r\n"
         "EquibaseHorsemen = https://wrong.example/\r\n";
  WebLinks links;
  links.Select(2);
  links.LoadSettings(dir.Path());
  EXPECT_EQ(links.Address(0), "https://updates.example.org/index.htm");
  EXPECT_EQ(links.Address(1), "http://mirror.example/horsemen");
  EXPECT_EQ(links.Address(2), "https://www.drf.com/");  // not a web address: default kept
  EXPECT_EQ(links.Selected(), 2);                       // settings leave the selection alone

  // Without the file the defaults come back.
  fixture::TempDir none;
  // Loading starts again from the defaults; the addresses read from the first folder must not
  // survive.
  links.LoadSettings(none.Path());
  EXPECT_EQ(links.Addresses(), WebLinks::kDefaultAddresses);
}

TEST(WebLinks, OnlyPlainWebAddressesAreAccepted) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The scheme may be in either case but must be http or https, and a host must follow it. Blanks,
  // control bytes and non-ASCII bytes are refused.
  const Case cases[] = {
      {"https://www.drf.com/", true},
      {"HTTP://Example.com", true},
      {"https://host:8080/a?b=c#d", true},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.com/", false},
      {"file:///etc/passwd", false},
      {"-https://example.com", false},
      {"https://exa mple.com/", false},
      {"https://example.com/\x01", false},
      {"https://ex\xc3\xa4mple.com/", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WebLinks::IsWebAddress(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace hoofline
