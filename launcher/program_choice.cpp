/*
 * Picks one of two fixed start records from the flag alone, without looking whether the program
 * exists.
 */
#include "launcher/program_choice.h"

namespace hoofline::launcher {

ProgramStart ProgramToStart(bool isWow64) {
  if (isWow64) return ProgramStart{"Exec/Hoofline32", {}, {}};
  return ProgramStart{"Code/Duskcrate", {"Data/"}, {}};
}

}  // namespace hoofline::launcher
