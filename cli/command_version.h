#pragma once

namespace hoofline {

// `hoofline --version`: the version and the limits of the database format that the reader
// takes. `argv[0]` is "--version". Returns 0, 2 for unexpected arguments.
int RunVersionCommand(int argc, char** argv);

}  // namespace hoofline
