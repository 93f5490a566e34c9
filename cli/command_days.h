#pragma once

namespace hoofline {

// `hoofline days [--data DIR] [LINE | YYYY-MM-DD]`: the chart browser's day list, one day a
// line, newest first; with LINE (counted from 0) or a date the tracks of that day instead (the
// track rows that name a track). `argv[0]` is "days". Returns the exit status: 0 printed, 1 no
// such line or day, 2 bad arguments, 3 database error.
int RunDaysCommand(int argc, char** argv);

}  // namespace hoofline
