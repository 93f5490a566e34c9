// Messages about History.Lst are shown as the UTF-8 text they are: the line break breaks the
// line and a profile folder with letters outside ASCII reads as it is written. Only GLASS is
// CP437.
#include <QString>
#include <filesystem>

#include "tests/qt/gui_fixture.h"
#include "viewer/qt/main_form.h"

namespace hoofline::gui_test {
namespace {

using HistoryMessages = ViewerTest;

TEST_F(HistoryMessages, AreUtf8TextWithRealLineBreaks) {
  const std::string profileName = "Zo\xC3\xAB M\xC3\xBCller";  // "Zoë Müller" in UTF-8
  std::string profile;
  adjustSettings_ = [&](ViewerSettings& settings) {
    profile = folders_->dir.File(profileName);
    settings.userProfile = profile;
    // A folder where History.Lst should be: neither read nor written.
    std::filesystem::create_directories(settings.ResourcesFolder() + "/History.Lst");
  };
  Start();
  const QString shownProfile = QString::fromUtf8("Zo\u00EB M\u00FCller");
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains(shownProfile + "/QuillmoorData/Hoofline/Resources"))
      << messages_.at(0).toStdString();
  EXPECT_TRUE(messages_.at(0).contains("History.Lst")) << messages_.at(0).toStdString();

  Press(form_.get(), Qt::Key_Escape);  // closes the viewer, which tries to save
  ASSERT_TRUE(WaitUntil([&] { return formClosed_; }));
  ASSERT_EQ(messages_.size(), 2);
  const QString saved = messages_.at(1);
  EXPECT_TRUE(saved.startsWith("The horse history could not be saved.\n")) << saved.toStdString();
  EXPECT_FALSE(saved.contains(QChar(0x25D9))) << "the line break drawn as its CP437 glyph";
  EXPECT_TRUE(saved.contains(shownProfile)) << saved.toStdString();
}

}  // namespace
}  // namespace hoofline::gui_test
