#pragma once

#include <stdexcept>
#include <string>

namespace hoofline::dbwriter {

// Raised when a world cannot be written as the readers will read it back (a name outside the
// packed alphabet, a number beyond its field, a list file past its 16-bit reach ...). Nothing is
// written when it is raised.
class WriterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hoofline::dbwriter
