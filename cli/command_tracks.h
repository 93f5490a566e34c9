#pragma once

namespace hoofline {

// `hoofline tracks [--data DIR] [--day YYYY-MM-DD]`: the track table's codes and names, one
// track a line in track-number order; with --day only the tracks raced that day. `argv[0]` is
// "tracks". Returns the exit status: 0 listed, 1 no charts that day, 2 bad arguments, 3
// database error.
int RunTracksCommand(int argc, char** argv);

}  // namespace hoofline
