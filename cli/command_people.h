#pragma once

namespace hoofline {

// `hoofline trainers|jockeys [--data DIR] PREFIX [--limit N]`: every trainer (jockey) whose name
// begins with PREFIX, in name order, one a line: the name and the number of horses in the
// person's list. `argv[0]` is "trainers" or "jockeys". Returns the exit status: 0 listed, 1
// nobody found, 2 bad arguments, 3 database error.
int RunTrainersCommand(int argc, char** argv);
int RunJockeysCommand(int argc, char** argv);

}  // namespace hoofline
