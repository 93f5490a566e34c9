// Hoofline32: the viewer.
#include "viewer/qt/viewer_program.h"

int main(int argc, char** argv) {
  return hoofline::RunViewerProgram(argc, argv);
}
