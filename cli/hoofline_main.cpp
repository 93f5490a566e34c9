/*
 * Passes the program's arguments to RunCli and returns its exit status.
 */
#include "cli/cli.h"

int main(int argc, char** argv) {
  return hoofline::RunCli(argc, argv);
}
