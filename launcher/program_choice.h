#pragma once

#include "platform/program_starter.h"

namespace hoofline::launcher {

// The program the launcher starts, by paths relative to the data folder (which is then the
// current folder, so no working folder is given):
// - on a 64-bit system the viewer "Exec/Hoofline32", with no arguments;
// - on a 32-bit system the maker's older program "Code/Duskcrate" with the one argument "Data/",
//   the data folder it works on. Its parameter text was "Data/ " followed by further switches
//   of that outside program; none are known to be needed, so none are passed.
// Windows' show commands (hidden, maximised) have no counterpart for a started program here.
ProgramStart ProgramToStart(bool isWow64);

}  // namespace hoofline::launcher
