// Runs the window tests headless: the offscreen platform unless another one is asked for, with
// one screen of 1366 x 768 (a small laptop's, which every window must fit), 96 dpi so that pixel
// layouts are the same everywhere, and a private runtime folder (the viewer's and the
// launcher's single-instance locks live there, so parallel test runs never meet). As in the
// viewer's own main, the last window closing ends no loop: the viewer quits when its main window
// closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QTemporaryDir runtimeFolder;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    const QString screens = runtimeFolder.filePath("screens.json");
    QFile config(screens);
    if (config.open(QIODevice::WriteOnly)) {
      config.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,
                                    "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
                                    "dpr": 1}]})");
      config.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
