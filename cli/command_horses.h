#pragma once

namespace hoofline {

// `hoofline horses [--data DIR] [--today YYYY-MM-DD] PREFIX [--limit N]`: every horse whose name
// begins with PREFIX, in name order, one a line: name, age and mark, last start (date and track)
// and the starts in its chain. `argv[0]` is "horses". Returns the exit status: 0 listed, 1 no
// such horse, 2 bad arguments, 3 database error.
int RunHorsesCommand(int argc, char** argv);

}  // namespace hoofline
