#pragma once

#include <string>

namespace hoofline::fixture {

// Sets (or, with a null value, unsets) an environment variable for one scope and puts the old
// value back at its end.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

}  // namespace hoofline::fixture
