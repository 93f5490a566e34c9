#pragma once

#include "bench/proc_number.h"

namespace hoofline::bench {

// Private_Dirty of /proc/self/smaps_rollup in kB: the heap and the other pages the process
// wrote to itself; mapped files it only reads (the database, the libraries' code) stay out of
// it.
inline long PrivateDirtyKb() {
  return static_cast<long>(ProcFileNumber("/proc/self/smaps_rollup", "Private_Dirty:", -1));
}

}  // namespace hoofline::bench
