#pragma once

namespace hoofline {

// The `hoofline` command line: returns the process exit status.
int RunCli(int argc, char** argv);

}  // namespace hoofline
