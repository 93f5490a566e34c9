// Runs the window tests headless: the offscreen platform unless another one is asked for, 96
// dpi so that pixel layouts are the same everywhere, and a private runtime folder (the viewer's
// single-instance lock lives there, so parallel test runs never meet). As in the viewer's own
// main, the last window closing ends no loop: the viewer quits when its main window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
