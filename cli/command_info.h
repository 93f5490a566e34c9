#pragma once

namespace hoofline {

// `hoofline info [--data DIR] [--today YYYY-MM-DD]`: runs the start-up load and prints its
// results: the races, horses, trainers and jockeys (main plus added run), the first and last
// chart day, the number of day rows and the current horse, trainer and jockey. `argv[0]` is
// "info". Returns 0, 2 for bad arguments, 3 for a database error.
int RunInfoCommand(int argc, char** argv);

}  // namespace hoofline
