// hoofline_screenshots: runs the viewer's main window on the platform Qt is given (offscreen
// for scripts/screenshots), puts a horse's name into the name field, presses Enter and saves
// what the windows show: the past performances, the chart of the horse's newest start (the Down
// key), the trainer's combination window (F11, Enter in the picker) and the chart browser (F5).
// With --layout compact the window starts in the compact layout (as viewer.ini chooses it) and
// only its past performances are saved, as compact-layout.png.
//
//   hoofline_screenshots --data DIR --today YYYY-MM-DD --name NAME --out DIR [--layout compact]
//
// The window works in a temporary profile folder, so the user's history, desktop and prints
// are left alone.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/document_opener.h"
#include "platform/qt/key_posting.h"
#include "viewer/database/database_load.h"
#include "viewer/qt/chart_browser_dialog.h"
#include "viewer/qt/combo_list_dialog.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/person_picker_dialog.h"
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
  std::fputs(
      "usage: hoofline_screenshots --data DIR --today YYYY-MM-DD --name NAME --out DIR"
      " [--layout compact]\n",
      stderr);
  return 2;
}

// Saves a picture of `widget` as `file` in `out`.
bool Save(QWidget& widget, const std::string& out, const char* file) {
  const QString path = QDir(QString::fromStdString(out)).filePath(file);
  if (!widget.grab().save(path)) {
    std::fprintf(stderr, "hoofline_screenshots: %s could not be written\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(path));
  return true;
}

// Runs `act` once a modal window of `Window`'s kind is up and painted. Keys that open modal
// windows return only when those close, so the watch polls from inside their loops; set it up
// before the key.
class ModalWatch {
 public:
  template <typename Window, typename Act>
  static std::unique_ptr<ModalWatch> For(Act act) {
    auto watch = std::make_unique<ModalWatch>();
    ModalWatch* self = watch.get();
    watch->timer_.setInterval(50);
    QObject::connect(&watch->timer_, &QTimer::timeout, [self, act] {
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (window == nullptr || !window->isVisible() || self->done_) return;
      self->done_ = true;
      self->timer_.stop();
      act(*window);
    });
    watch->timer_.start();
    return watch;
  }
  bool done() const { return done_; }

 private:
  QTimer timer_;
  bool done_ = false;
};

// Presses `key`, which opens a modal window of `Window`'s kind, saves its picture as `file` in
// `out` and closes it again; false, with a message naming `what`, when no such window appeared.
template <typename Window>
bool SaveModalWindow(int key, const std::string& out, const char* file, const char* what) {
  bool saved = false;
  auto watch = ModalWatch::For<Window>([&](Window& w) {
    saved = Save(w, out, file);
    w.close();
  });
  Press(key);
  RunUntil([&] { return watch->done() && QApplication::activeModalWidget() == nullptr; });
  if (!saved) std::fprintf(stderr, "hoofline_screenshots: no %s appeared\n", what);
  return saved;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::string data, today, name, out;
  bool compact = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--data") == 0)
      data = argv[i + 1];
    else if (std::strcmp(argv[i], "--today") == 0)
      today = argv[i + 1];
    else if (std::strcmp(argv[i], "--name") == 0)
      name = argv[i + 1];
    else if (std::strcmp(argv[i], "--out") == 0)
      out = argv[i + 1];
    else if (std::strcmp(argv[i], "--layout") == 0 && std::strcmp(argv[i + 1], "compact") == 0)
      compact = true;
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
  if (compact) {
    QDir().mkpath(QString::fromStdString(settings.ResourcesFolder()));
    QFile ini(QString::fromStdString(settings.ResourcesFolder() + "/viewer.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("Layout=compact\n") < 0) return 1;
  }

  hoofline::MainForm form(db, globals, settings);
  form.CreateSideWindows();
  form.show();
  form.activateWindow();
  if (!RunUntil([&] { return QApplication::focusWidget() == form.nameEdit(); })) {
    std::fputs("hoofline_screenshots: the main window did not become active\n", stderr);
    return 1;
  }
  QDir().mkpath(QString::fromStdString(out));
  auto save = [&](const char* file) { return Save(form, out, file); };

  form.nameEdit()->setText(QString::fromLatin1(name.c_str()));
  const auto notice = form.glass()->lines().size();
  Press(hoofline::kKeyEnter);
  if (!RunUntil([&] { return form.glass()->lines().size() > notice; })) {
    std::fputs("hoofline_screenshots: no report appeared\n", stderr);
    return 1;
  }
  if (compact) {
    if (!save("compact-layout.png")) return 1;
    form.close();
    return 0;
  }
  if (!save("past-performances.png")) return 1;

  // The trainer's combinations: the picker opens on the horse's trainer, Enter takes it, and
  // the combination list opens from inside the picker's handler.
  auto picker = ModalWatch::For<hoofline::PersonPickerDialog>(
      [](hoofline::PersonPickerDialog&) { hoofline::PostKeyPressAndRelease(hoofline::kKeyEnter); });
  if (!SaveModalWindow<hoofline::ComboListDialog>(hoofline::kKeyF11, out, "combinations.png",
                                                  "combination window")) {
    return 1;
  }
  if (!SaveModalWindow<hoofline::ChartBrowserDialog>(hoofline::kKeyF5, out, "chart-browser.png",
                                                     "chart browser")) {
    return 1;
  }
  RunUntil([&] { return QApplication::focusWidget() == form.nameEdit(); });

  Press(hoofline::kKeyDown);
  RunUntil([&] { return form.glass()->background() == QColor(48, 48, 48); });
  if (!save("chart.png")) return 1;
  form.close();
  return 0;
}
