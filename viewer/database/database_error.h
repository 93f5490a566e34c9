#pragma once

#include <stdexcept>
#include <string>

namespace hoofline {

// The one error every store raises: a failed open, a record number outside its file, a short
// file. The message names the file, the record and the cause, for example
//   "CHART.IDX: record 5120 is past the end of the file (5000 records)"
//   "HORSE.MAP: No such file or directory"
// At start-up it ends the program; inside a command it abandons only that command.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hoofline
