// The daily delivery copied over Data/ while the main window is open: the next lookup shows the
// new data, and a brief notice over the foot of GLASS says so, without a dialog and without
// taking the keyboard from the name field.

#include <QApplication>
#include <QLabel>
#include <chrono>
#include <fstream>

#include "tests/qt/gui_fixture.h"
#include "viewer/database/utilities.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"

namespace hoofline::gui_test {
namespace {

class DatabaseUpdateTest : public ViewerTest {};

TEST_F(DatabaseUpdateTest, TheNextLookupReadsTheNewFilesAndANoticeSaysSo) {
  Start();
  form_->core().databaseWatch.timing = {std::chrono::milliseconds{0}, std::chrono::milliseconds{1},
                                        std::chrono::milliseconds{10}};
  // The new delivery: a horse that ran after the old files' last day.
  fixture::FixtureDatabase update;
  World::Build(update);
  const std::uint16_t newDay = fixture::Day(2024, 2, 1);
  fixture::Start start;
  start.day = newDay;
  start.race = 2;
  update.AddHorse("ECHO", {}, {start});
  for (const auto& [name, bytes] : update.Build().files) {  // written over the old files
    std::ofstream out(folders_->Data() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  ShowHorse("ECHO");
  EXPECT_TRUE(GlassText().contains("ECHO"));
  const QString date = QString::fromStdString(DayText(newDay).substr(0, 15));
  EXPECT_TRUE(form_->printNotice()->isVisible());
  EXPECT_EQ(form_->printNotice()->text(), "Database updated through " + date);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
  // The start-up notice above the report carries the new date.
  EXPECT_TRUE(GlassLines().at(22).contains(date)) << GlassLines().at(22).toStdString();
}

}  // namespace
}  // namespace hoofline::gui_test
