#pragma once

namespace hoofline {

// `hoofline days [--data DIR] [LINE]`: the chart browser's day list, one day a line, newest
// first; with LINE (counted from 0) the track rows of that day instead. `argv[0]` is "days".
// Returns the exit status: 0 printed, 1 no such line, 2 bad arguments, 3 database error.
int RunDaysCommand(int argc, char** argv);

}  // namespace hoofline
