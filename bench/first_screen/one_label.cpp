// The empty program with one line of text: one window holding one label, ended as soon as the
// label has been painted for the first time. Against the empty program it shows what the first
// text of any Qt program costs (the font configuration read, a font loaded, the text shaped and
// its glyphs drawn).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint_exit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hoofline::bench::FirstPaintExit exitAfterPaint("Label");
  app.installEventFilter(&exitAfterPaint);
  QWidget window;
  window.resize(970, 557);
  QLabel label("PRINT", &window);
  label.setObjectName("Label");
  window.show();
  return QApplication::exec();
}
