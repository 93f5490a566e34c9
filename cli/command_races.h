#pragma once

namespace hoofline {

// `hoofline races [--data DIR] --day YYYY-MM-DD TRACK`: the chart browser's race column for a
// day and a track code, one race a line in race-number order. `argv[0]` is "races". Returns the
// exit status: 0 listed, 1 no races (or no such track code), 2 bad arguments, 3 database error.
int RunRacesCommand(int argc, char** argv);

}  // namespace hoofline
