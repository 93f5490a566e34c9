// What the user sees of the SAMPLE marker: "sample data" in the start-up notice's bottom row,
// and nowhere else on GLASS.
#include <fstream>
#include <string>
#include <vector>

#include "common/sample_marker.h"
#include "dbwriter/database_image.h"
#include "tests/qt/gui_fixture.h"
#include "viewer/qt/main_form.h"

namespace hoofline::gui_test {
namespace {

using StartUpNoticeSample = ViewerTest;

TEST_F(StartUpNoticeSample, SampleDataShowsInTheBottomRowOnlyWithTheMarker) {
  adjustSettings_ = [this](ViewerSettings&) {
    const std::string data = folders_->Data();
    const std::vector<std::string> names(dbwriter::kDatabaseFileNames.begin(),
                                         dbwriter::kDatabaseFileNames.end());
    std::ofstream(data + "/" + kSampleMarkerFileName) << SampleMarkerText(data, names).value();
  };
  Start();
  const QStringList lines = GlassLines();
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines.at(23), QString(20, ' ') + "sample data" + QString(49, ' '));
  EXPECT_EQ(lines.filter("sample data").size(), 1);
  EXPECT_TRUE(lines.at(22).contains("updated through :"));

  // The first report replaces the notice: the words go with it.
  ShowHorse("ALPHA");
  EXPECT_FALSE(GlassText(24).contains("sample data"));
}

TEST_F(StartUpNoticeSample, TheUsersOwnDataShowsNoSuchWords) {
  Start();
  ASSERT_EQ(GlassLines().size(), 24);
  EXPECT_EQ(RightTrimmed(GlassLines().at(23)), "");
}

}  // namespace
}  // namespace hoofline::gui_test
