#pragma once

namespace hoofline {

// `hoofline show --data DIR --today YYYY-MM-DD [--view N] NAME [KEY ...]`: the name field's
// lookup of NAME, then each KEY (down, up, left, right) through the name field's key table;
// prints rows 1..24 of the screen. `argv[0]` is "show". Returns the exit status: 0 shown, 1
// NAME not found (the picker's 15 rows on standard error), 2 bad arguments, 3 database error.
int RunShowCommand(int argc, char** argv);

}  // namespace hoofline
