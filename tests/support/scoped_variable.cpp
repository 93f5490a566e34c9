/*
 * Records a variable's earlier state on construction and then changes it, so that destruction can
 * restore either the old value or the absence of one.
 */
#include "tests/support/scoped_variable.h"

#include <cstdlib>

namespace hoofline::fixture {

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  const char* old = std::getenv(name);
  had_ = old != nullptr;
  if (had_) old_ = old;
  if (value != nullptr) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

ScopedVariable::~ScopedVariable() {
  if (had_) {
    ::setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace hoofline::fixture
