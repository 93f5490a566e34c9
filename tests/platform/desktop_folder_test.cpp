/*
 * Checks the search for the desktop folder from the inside out: first the parsing of the user-dirs
 * text, then the choice between the config folder, the home folder and the plain Desktop default,
 * and last the process-wide answer with its override. The file cases run in temporary folders, and
 * the last test points HOME at one.
 */
#include "platform/desktop_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"

namespace hoofline {
namespace {

TEST(DesktopFolderTest, UserDirsFileIsReadAsTheShellWould) {
  const std::string home = "/home/ann";
  // No value means that no usable line was found, which leaves the fallback to the caller. Among
  // several lines the last usable one wins: "/second" replaces "/first", but "relative/x" is
  // skipped and "/kept" stays. A variable name is read whole, so $HOMEX is not $HOME followed by
  // X.
  struct Case {
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/ann/Desktop"},
      {"# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ann/Schreibtisch"},
      {"  XDG_DESKTOP_DIR=\"/data/desk/\"\n", "/data/desk"},
      {"XDG_DESKTOP_DIR=\"${HOME}/D\"", "/home/ann/D"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/ann"},  // desktop switched off: the home folder
      {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\" \\$1\"\n", "/home/ann/My \"Desk\" $1"},
      {"XDG_DESKTOP_DIR=/plain/path # note\n", "/plain/path"},
      {"XDG_DESKTOP_DIR=\"/first\"\nXDG_DESKTOP_DIR=\"/second\"\n", "/second"},
      {"XDG_DESKTOP_DIR=\"/kept\"\nXDG_DESKTOP_DIR=\"relative/x\"\n", "/kept"},
      {"XDG_DESKTOP_DIR=\"relative/x\"\n", std::nullopt},
      {"XDG_DESKTOP_DIR=\"$HOMEX/D\"\n", std::nullopt},
      {"#XDG_DESKTOP_DIR=\"/commented\"\n", std::nullopt},
      {"XDG_DESKTOP_DIR=\"/unterminated\n", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopFolderFromUserDirs(c.text, home), c.expected) << c.text;
  }
}

TEST(DesktopFolderTest, ConfigHomeUserDirsThenDesktopInHome) {
  fixture::TempDir temp;
  const std::string home = temp.File("home");
  const std::string config = temp.File("config");
  // Both folders exist but are still empty, so the first checks are about a missing file, not a
  // missing folder.
  std::filesystem::create_directories(home + "/.config");
  std::filesystem::create_directories(config);

  // No file anywhere: ~/Desktop.
  EXPECT_EQ(DesktopFolderFor(home, ""), home + "/Desktop");
  EXPECT_EQ(DesktopFolderFor(home, config), home + "/Desktop");

  // The two files name different folders, so each result shows which file was read.
  test::WriteWholeFile(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/FromHome\"\n");
  test::WriteWholeFile(config + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/FromConfig\"\n");
  EXPECT_EQ(DesktopFolderFor(home, ""), home + "/FromHome");
  // A relative config folder is passed over in favour of .config in the home folder.
  EXPECT_EQ(DesktopFolderFor(home, "relative/config"), home + "/FromHome");
  EXPECT_EQ(DesktopFolderFor(home, config), home + "/FromConfig");
}

TEST(DesktopFolderTest, OverrideAnswersUntilCleared) {
  fixture::TempDir temp;
  // Copied at once, because the setenv below may invalidate the pointer getenv returned.
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome ? savedHome : "";
  ::setenv("HOME", temp.Path().c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");

  // The fresh home holds no user-dirs file, so the default applies.
  EXPECT_EQ(DesktopFolder(), temp.Path() + "/Desktop");
  SetDesktopFolderOverride("/somewhere/else");
  EXPECT_EQ(DesktopFolder(), "/somewhere/else");
  SetDesktopFolderOverride("");
  EXPECT_EQ(DesktopFolder(), temp.Path() + "/Desktop");

  ::setenv("HOME", restoreHome.c_str(), 1);
}

}  // namespace
}  // namespace hoofline
