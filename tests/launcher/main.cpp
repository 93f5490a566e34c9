// Runs the launcher tests headless: the offscreen platform unless another one is asked for, and
// a private runtime folder, so the launcher lock taken here never meets another test run's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
