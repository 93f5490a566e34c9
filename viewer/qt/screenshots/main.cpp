// hoofline_screenshots: runs the viewer's main window on the platform Qt is given (offscreen
// for scripts/screenshots), puts a horse's name into the name field, presses Enter and saves
// what the window shows:
// the past performances, then the chart of the horse's newest start (the Down key).
//
//   hoofline_screenshots --data DIR --today YYYY-MM-DD --name NAME --out DIR
//
// The window works in a temporary profile folder, so the user's history, desktop and prints
// are left alone.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/document_opener.h"
#include "platform/qt/key_posting.h"
#include "viewer/database/database_load.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/shell/viewer_host.h"

namespace {

class NoOpener final : public hoofline::DocumentOpener {
 public:
  void Open(const std::string&) override {}
};

// Lets the event loop run until `done` holds or two seconds have passed.
template <typename Done>
bool RunUntil(Done done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A key pressed where the keyboard is, as the user presses it.
void Press(int virtualKey) {
  hoofline::PostKeyPressAndRelease(virtualKey);
  QCoreApplication::processEvents();
}

int Usage() {
  std::fputs("usage: hoofline_screenshots --data DIR --today YYYY-MM-DD --name NAME --out DIR\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::string data, today, name, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--data") == 0)
      data = argv[i + 1];
    else if (std::strcmp(argv[i], "--today") == 0)
      today = argv[i + 1];
    else if (std::strcmp(argv[i], "--name") == 0)
      name = argv[i + 1];
    else if (std::strcmp(argv[i], "--out") == 0)
      out = argv[i + 1];
    else
      return Usage();
  }
  int year = 0, month = 0, day = 0;
  if (data.empty() || name.empty() || out.empty() ||
      std::sscanf(today.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
    return Usage();
  }

  hoofline::LoadOptions load;
  load.dataRoot = data + "/";
  load.today = hoofline::DayNumberFromDate(year, month, day);
  hoofline::Database db;
  hoofline::StartupGlobals globals;
  try {
    hoofline::LoadDatabase(db, globals, load);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hoofline_screenshots: %s\n", error.what());
    return 3;
  }

  QTemporaryDir profile;
  NoOpener opener;
  hoofline::ViewerSettings settings;
  settings.programPath = "/home/user/QuillmoorData/Hoofline/Exec/Hoofline32";
  settings.userProfile = profile.path().toStdString();
  settings.desktopFolder = profile.filePath("Desktop").toStdString();
  settings.printerInstalled = [] { return false; };
  settings.opener = &opener;

  hoofline::MainForm form(db, globals, settings);
  form.CreateSideWindows();
  form.show();
  form.activateWindow();
  if (!RunUntil([&] { return QApplication::focusWidget() == form.nameEdit(); })) {
    std::fputs("hoofline_screenshots: the main window did not become active\n", stderr);
    return 1;
  }
  QDir().mkpath(QString::fromStdString(out));
  auto save = [&](const char* file) {
    const QString path = QDir(QString::fromStdString(out)).filePath(file);
    if (!form.grab().save(path)) {
      std::fprintf(stderr, "hoofline_screenshots: %s could not be written\n", qPrintable(path));
      return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
  };

  form.nameEdit()->setText(QString::fromLatin1(name.c_str()));
  const auto notice = form.glass()->lines().size();
  Press(hoofline::kKeyEnter);
  if (!RunUntil([&] { return form.glass()->lines().size() > notice; })) {
    std::fputs("hoofline_screenshots: no report appeared\n", stderr);
    return 1;
  }
  if (!save("past-performances.png")) return 1;
  Press(hoofline::kKeyDown);
  RunUntil([&] { return form.glass()->background() == QColor(48, 48, 48); });
  if (!save("chart.png")) return 1;
  form.close();
  return 0;
}
