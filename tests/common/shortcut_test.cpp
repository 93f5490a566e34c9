/*
 * Checks the desktop launchers at two levels: first the text of an entry, then the files that
 * creating and deleting shortcuts leave in a temporary desktop folder. `ParseExec` undoes the
 * escaping independently of the code under test, so each path can be compared after a full round
 * trip as well as with its expected written form. `KeyValue` picks single lines out of an entry.
 */
#include "common/shortcut.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop_folder.h"
#include "tests/support/file_helpers.h"
#include "tests/support/temp_dir.h"

namespace hoofline {
namespace {

// Reads an Exec value back the way desktops do: the string escapes first, then the quoting,
// then "%%".
std::vector<std::string> ParseExec(const std::string& value) {
  // This pass has to be complete before quotes are looked at, because the writer applied the
  // string escapes last. A backslash at the very end has nothing to escape and is kept.
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      unescaped += next == 's'   ? ' '
                   : next == 'n' ? '\n'
                   : next == 't' ? '\t'
                   : next == 'r' ? '\r'
                                 : next;
      continue;
    }
    unescaped += value[i];
  }
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < unescaped.size()) {
    if (unescaped[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (unescaped[i] == '"') {
      // Inside quotes a backslash makes the next character literal, so an escaped quote does not
      // end the argument.
      for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
        if (unescaped[i] == '\\') ++i;
        argument += unescaped[i];
      }
      ++i;
    } else {
      while (i < unescaped.size() && unescaped[i] != ' ') argument += unescaped[i++];
    }
    std::string fieldCodes;
    for (std::size_t k = 0; k < argument.size(); ++k) {
      fieldCodes += argument[k];
      if (argument[k] == '%' && k + 1 < argument.size() && argument[k + 1] == '%') ++k;
    }
    // Pushed even when empty, so that a quoted empty string still counts as one argument.
    arguments.push_back(fieldCodes);
  }
  return arguments;
}

// Returns the value of the first line starting with `key=`. The "(missing)" result tells an absent
// key from one with an empty value.
std::string KeyValue(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "(missing)";
}

TEST(ShortcutTest, ExecArgumentQuotesAndEscapesAsDesktopsExpect) {
  struct Case {
    std::string path;
    // Quoting and string escaping both double a backslash, so one in the path is written as four.
    // A double quote becomes \" by quoting and then \\" by string escaping. A percent sign is
    // doubled but needs no quotes by itself.
    std::string written;
  } cases[] = {
      {"/opt/q/Hoofline32", "/opt/q/Hoofline32"},
      {"/home/ann/My Programs/Hoofline32", "\"/home/ann/My Programs/Hoofline32\""},
      {"/a/say \"hi\"", "\"/a/say \\\\\"hi\\\\\"\""},
      {"/a/$(touch x)", "\"/a/\\\\$(touch x)\""},
      {"/a/back\\slash", "\"/a/back\\\\\\\\slash\""},
      {"/a/it's", "\"/a/it's\""},
      {"/a/`id`", "\"/a/\\\\`id\\\\`\""},
      {"/a/100%", "/a/100%%"},
      {"/a/100% sure", "\"/a/100%% sure\""},
      {"/a/tab\there", "\"/a/tab\\there\""},
      {"/a/~x;y|z&w", "\"/a/~x;y|z&w\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExecArgument(c.path), c.written) << c.path;
    EXPECT_EQ(ParseExec(ExecArgument(c.path)), std::vector<std::string>{c.path}) << c.path;
  }
}

TEST(ShortcutTest, EntryStartsTargetInItsFolder) {
  const std::string text =
      DesktopEntryText("/home/ann/QuillmoorData/Hoofline/Exec/Hoofline32", "Quillmoor HOOFLINE-32");
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_EQ(KeyValue(text, "Type"), "Application");
  EXPECT_EQ(KeyValue(text, "Name"), "Quillmoor HOOFLINE-32");
  EXPECT_EQ(KeyValue(text, "Exec"), "/home/ann/QuillmoorData/Hoofline/Exec/Hoofline32");
  EXPECT_EQ(KeyValue(text, "Path"), "/home/ann/QuillmoorData/Hoofline/Exec");

  // Path and Name get the string escapes but no quoting: the blank in "/m y" stays bare, the
  // backslash is doubled, and a leading blank in the name becomes \s so that it is not lost.
  const std::string odd = DesktopEntryText("/m y/d\\ir/prog", " odd\\name");
  EXPECT_EQ(KeyValue(odd, "Path"), "/m y/d\\\\ir");
  EXPECT_EQ(KeyValue(odd, "Name"), "\\sodd\\\\name");
  EXPECT_EQ(ParseExec(KeyValue(odd, "Exec")), std::vector<std::string>{"/m y/d\\ir/prog"});

  // The folder of a program in the root is "/", not an empty string. A bare program name has no
  // folder, and its entry then leaves out the Path line.
  EXPECT_EQ(TargetFolder("/prog"), "/");
  EXPECT_EQ(TargetFolder("prog"), "");
  EXPECT_EQ(KeyValue(DesktopEntryText("prog", "P"), "Path"), "(missing)");
}

TEST(ShortcutTest, WrittenTwiceLeavesOneFileTheSecond) {
  fixture::TempDir desktop;
  CreateDesktopShortcut("/first/Hoofline32", "Quillmoor HOOFLINE-32", desktop.Path());
  CreateDesktopShortcut("/second/Hoofline32", "Quillmoor HOOFLINE-32", desktop.Path());

  // Comparing the whole folder listing also shows that no temporary or numbered copy is left
  // beside the launcher.
  EXPECT_EQ(test::FolderEntries(desktop.Path()),
            std::vector<std::string>{"Quillmoor HOOFLINE-32.desktop"});
  const std::string path = desktop.File("Quillmoor HOOFLINE-32.desktop");
  EXPECT_EQ(test::ReadWholeFile(path),
            DesktopEntryText("/second/Hoofline32", "Quillmoor HOOFLINE-32"));
  struct stat info {};
  // The mode is read only if `stat` succeeds; ASSERT ends the test otherwise.
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IXUSR) << "desktops only run executable launchers";
}

TEST(ShortcutTest, MissingDesktopFolderGivesNoFileAndNoFolder) {
  fixture::TempDir temp;
  const std::string missing = temp.File("Desktop");
  CreateDesktopShortcut("/x/Hoofline32", "Quillmoor HOOFLINE-32", missing);
  EXPECT_FALSE(test::FileExists(missing));
  DeleteDesktopShortcut("Quillmoor HOOFLINE-32", missing);  // nothing to delete, no complaint
  EXPECT_TRUE(test::FolderEntries(temp.Path()).empty());
}

TEST(ShortcutTest, NamesThatAreNotOneFileAreRefused) {
  fixture::TempDir desktop;
  // The subfolder really exists, so "sub/Evil" cannot fail merely for want of a folder; the name
  // itself has to be refused.
  std::filesystem::create_directories(desktop.File("sub"));
  for (const char* name : {"sub/Evil", "../Evil", ".hidden", ""})
    CreateDesktopShortcut("/x/prog", name, desktop.Path());
  EXPECT_EQ(test::FolderEntries(desktop.Path()), std::vector<std::string>{"sub"});
  EXPECT_TRUE(test::FolderEntries(desktop.File("sub")).empty());
}

TEST(ShortcutTest, DeleteRemovesOnlyThatShortcut) {
  fixture::TempDir desktop;
  CreateDesktopShortcut("/x/Hoofline16", "Quillmoor HOOFLINE-16", desktop.Path());
  CreateDesktopShortcut("/x/Hoofline32", "Quillmoor HOOFLINE-32", desktop.Path());
  DeleteDesktopShortcut("Quillmoor HOOFLINE-16", desktop.Path());
  EXPECT_EQ(test::FolderEntries(desktop.Path()),
            std::vector<std::string>{"Quillmoor HOOFLINE-32.desktop"});
}

TEST(ShortcutTest, TwoArgumentFormsUseTheDesktopFolder) {
  fixture::TempDir desktop;
  // The override is set through a free function and outlasts this test's scope, so the last line
  // sets it again. The checks between are EXPECT, which do not return early, so that line is
  // reached even after a failure.
  SetDesktopFolderOverride(desktop.Path());
  CreateDesktopShortcut("/x/Hoofline16", "Quillmoor HOOFLINE-16");
  EXPECT_TRUE(test::FileExists(desktop.File("Quillmoor HOOFLINE-16.desktop")));
  DeleteDesktopShortcut("Quillmoor HOOFLINE-16");
  EXPECT_FALSE(test::FileExists(desktop.File("Quillmoor HOOFLINE-16.desktop")));
  SetDesktopFolderOverride("");
}

}  // namespace
}  // namespace hoofline
