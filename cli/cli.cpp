#include "cli/cli.h"

#include <cstdio>
#include <cstring>

#include "cli/command_show.h"

namespace hoofline {

int RunCli(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "show") == 0) return RunShowCommand(argc - 1, argv + 1);
  std::fputs("usage: hoofline <command> ...\n", stderr);
  return 2;
}

}  // namespace hoofline
