#pragma once

namespace hoofline {

// `hoofline combos [--data DIR] [--today YYYY-MM-DD] (trainer|jockey) PREFIX
//  [--sort horse|human|track|date] [--mark HORSE-NAME]`: the trainer or jockey command with the
// person whose name begins with PREFIX chosen in the picker; prints the combination window's
// caption, its lines in list order and "selected: K". `argv[0]` is "combos". Returns the exit
// status: 0 listed, 1 nobody (or no horse for --mark) found, 2 bad arguments, 3 database error.
int RunCombosCommand(int argc, char** argv);

}  // namespace hoofline
