#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hoofline {

// A bad command line: the command prints the message and its usage and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OptionInfo {
  const char* name;  // "--data"
  bool takesValue;   // "--data DIR" or "--data=DIR"; otherwise a flag
};

// The words after a command's name: options in any order ("--name VALUE", "--name=VALUE", a
// flag "--name"), "--" ending the options, "--help", and the rest as positional words in order.
class Arguments {
 public:
  // argv[0] is the command's name. Raises UsageError for an unknown option, a missing value, a
  // value given to a flag or an option given twice.
  Arguments(int argc, char** argv, std::initializer_list<OptionInfo> options);

  bool Help() const { return help_; }
  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  bool help_ = false;
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

// "YYYY-MM-DD" as a day number (days from 28 November 1973); UsageError naming `option` for
// anything else or a date outside day 0..lastDay (65535 = 2153-05-03 at most).
std::uint16_t ParseDateValue(const std::string& option, const std::string& text,
                             std::uint16_t lastDay = 0xFFFF);
// A decimal number min..max; UsageError naming `option` otherwise.
std::uint64_t ParseNumberValue(const std::string& option, const std::string& text,
                               std::uint64_t min, std::uint64_t max);

}  // namespace hoofline
