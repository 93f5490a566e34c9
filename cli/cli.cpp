#include "cli/cli.h"

#include <cstdio>

namespace hoofline {

int RunCli(int /*argc*/, char** /*argv*/) {
  std::fputs("usage: hoofline <command> ...\n", stderr);
  return 2;
}

}  // namespace hoofline
