// The start-up notice's bottom row says "sample data" when the data folder holds the generated
// sample (its SAMPLE marker vouching for the files), and nothing otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/sample_marker.h"
#include "dbwriter/database_image.h"
#include "tests/support/viewer/core_world.h"
#include "viewer/shell/startup_notice.h"

namespace hoofline {
namespace {

using testing::CoreWorld;

void WriteMarker(const std::string& dataFolder) {
  const std::vector<std::string> names(dbwriter::kDatabaseFileNames.begin(),
                                       dbwriter::kDatabaseFileNames.end());
  const auto text = SampleMarkerText(dataFolder, names);
  ASSERT_TRUE(text.has_value());
  std::ofstream(dataFolder + "/" + kSampleMarkerFileName) << *text;
}

TEST(StartupNoticeSample, TheBottomRowSaysSampleDataOnlyForTheSample) {
  const std::vector<std::string> own = StartupNotice("Sat 06-Jan-2024");
  const std::vector<std::string> sample = StartupNotice("Sat 06-Jan-2024", true);
  ASSERT_EQ(sample.size(), 24u);
  EXPECT_EQ(own[23], std::string(80, ' '));
  EXPECT_EQ(sample[23], std::string(20, ' ') + "sample data" + std::string(49, ' '));
  // "sample data" sits in the columns of "updated through"; nothing else differs.
  EXPECT_EQ(sample[22].find("updated through"), sample[23].find("sample data"));
  for (std::size_t i = 0; i < 23; ++i) EXPECT_EQ(sample[i], own[i]) << i;
}

TEST(StartupNoticeSample, TheViewerShowsItWhenTheMarkerVouchesForTheFiles) {
  CoreWorld w;
  EXPECT_EQ(w.GlassLine(23), "");
  WriteMarker(w.globals.DataRoot);
  w.core.FormCreate();
  EXPECT_EQ(w.GlassLine(23), std::string(20, ' ') + "sample data");
  EXPECT_EQ(w.Row(23), std::string(20, ' ') + "sample data");

  // A file changed since the marker was written: the user's own data now.
  std::ofstream(w.globals.DataRoot + "/Barn.IDX", std::ios::app) << '\0';
  w.core.FormCreate();
  EXPECT_EQ(w.GlassLine(23), "");
}

TEST(StartupNoticeSample, TheMarkerMustBeAPlainFileThatNamesTheFilesAsTheyAre) {
  CoreWorld w;
  const std::string data = w.globals.DataRoot;
  const std::string marker = data + "/" + kSampleMarkerFileName;
  EXPECT_FALSE(HoldsSampleMarker(data));
  std::ofstream(marker) << "anything\n";
  EXPECT_FALSE(HoldsSampleMarker(data)) << "a marker of another form";
  WriteMarker(data);
  EXPECT_TRUE(HoldsSampleMarker(data));
  EXPECT_TRUE(HoldsSampleMarker(data + "/"));
  // The same marker text, reached through a link.
  std::rename(marker.c_str(), w.dir.File("marker-elsewhere").c_str());
  ASSERT_EQ(::symlink(w.dir.File("marker-elsewhere").c_str(), marker.c_str()), 0);
  EXPECT_FALSE(HoldsSampleMarker(data)) << "a link is not followed";
  EXPECT_FALSE(HoldsSampleMarker(""));
}

}  // namespace
}  // namespace hoofline
