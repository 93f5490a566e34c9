#include "viewer/windows/web_links.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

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
  EXPECT_EQ(links.KeyPress(kKeyEnter), kModalChosen);
  EXPECT_EQ(links.Selected(), -1);
  EXPECT_EQ(links.KeyPress(kKeyEscape), kModalCancelled);
  links.KeyDown(kKeyDown);
  EXPECT_EQ(links.Selected(), 0);
  links.KeyDown(kKeyEnd);
  EXPECT_EQ(links.Selected(), 2);
  EXPECT_EQ(links.MouseDown(1), kModalChosen);
  EXPECT_EQ(links.Selected(), 1);
  EXPECT_EQ(links.FocusLost(), kModalCancelled);
}

TEST(WebLinks, IniFileOverridesValidAddresses) {
  fixture::TempDir dir;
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
  links.LoadSettings(none.Path());
  EXPECT_EQ(links.Addresses(), WebLinks::kDefaultAddresses);
}

TEST(WebLinks, OnlyPlainWebAddressesAreAccepted) {
  struct Case {
    const char* text;
    bool ok;
  };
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

// A pipe in the file's place is refused at once, never waited on: the viewer must not freeze at
// F9. The load runs on a thread with a time limit; past it, the pipe is opened for writing so
// that a blocked reader comes free and the test can end.
TEST(WebLinks, PipeInPlaceOfTheFileIsRefusedWithoutWaiting) {
  fixture::TempDir dir;
  const std::string fifo = dir.File("weblinks.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WebLinks links;
  auto load = std::async(std::launch::async, [&] { links.LoadSettings(dir.Path()); });
  if (load.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
    ADD_FAILURE() << "LoadSettings still waits on the pipe after 3 s";
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    load.wait();
  }
  EXPECT_EQ(links.Addresses(), WebLinks::kDefaultAddresses);
  EXPECT_EQ(links.SettingsProblem(),
            fifo + ": not a regular file; the built-in web addresses are used");
}

// Files that are not what they should be keep the defaults and are said once, with the file.
TEST(WebLinks, OnlyARegularFileOfAtMost64KiBIsRead) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string problem;  // after the path
  };
  const std::string good = "UpdatePage = https://updates.example.org/index.htm\n";
  const Case cases[] = {
      {"a link to /dev/zero",
       [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
       ": not a regular file"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       ": not a regular file"},
      {"a file of 64 KiB and one byte",
       [&](const std::string& path) {
         std::ofstream(path) << good << std::string(64 * 1024 + 1 - good.size(), '#');
       },
       ": larger than 64 KiB"},
  };
  for (const Case& c : cases) {
    fixture::TempDir dir;
    const std::string path = dir.File("weblinks.ini");
    c.make(path);
    WebLinks links;
    links.LoadSettings(dir.Path());
    EXPECT_EQ(links.Addresses(), WebLinks::kDefaultAddresses) << c.what;
    EXPECT_EQ(links.SettingsProblem(), path + c.problem + "; the built-in web addresses are used")
        << c.what;
  }

  // Exactly 64 KiB is read, and a later good load clears the problem.
  fixture::TempDir dir;
  std::ofstream(dir.File("weblinks.ini"))
      << good << std::string(64 * 1024 - good.size() - 1, ';') << "\n";
  WebLinks links;
  links.LoadSettings(dir.Path());
  EXPECT_EQ(links.Address(0), "https://updates.example.org/index.htm");
  EXPECT_EQ(links.SettingsProblem(), "");
}

// An address longer than 8,000 characters would not be opened by the desktop, without a word:
// it is refused with a message and the built-in address is used.
TEST(WebLinks, AnAddressOver8000CharactersIsRefusedWithAMessage) {
  const std::string prefix = "https://long.example/";
  const std::string longest = prefix + std::string(8000 - prefix.size(), 'a');
  const std::string tooLong = longest + "a";
  fixture::TempDir dir;
  std::ofstream(dir.File("weblinks.ini")) << "UpdatePage = " << longest << "\n"
                                          << "DailyRacingForm = " << tooLong << "\n";
  WebLinks links;
  links.LoadSettings(dir.Path());
  EXPECT_EQ(links.Address(0), longest);
  EXPECT_EQ(links.Address(2), WebLinks::kDefaultAddresses[2]);
  EXPECT_EQ(links.SettingsProblem(),
            "weblinks.ini: the address of DailyRacingForm is 8001 characters long, more than "
            "8000; the built-in address is used");
  EXPECT_FALSE(WebLinks::IsWebAddress(tooLong));
  EXPECT_TRUE(WebLinks::IsWebAddress(longest));
}

}  // namespace
}  // namespace hoofline
