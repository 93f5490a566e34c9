/*
 * Sorts command-line words into options and positional words, and turns option text into day
 * numbers and plain numbers. The constructor makes all the checks on the options' form, so later
 * lookups only consult the stored map. Converting a value is a separate step, and text that does
 * not fit raises a UsageError naming the option.
 */
#include "cli/arguments.h"

#include <cstdio>

#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"

namespace hoofline {

Arguments::Arguments(int argc, char** argv, std::initializer_list<OptionInfo> options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // A single dash does not make an option: "-", "-5" and an empty word are all positional.
    if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
      positional_.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "--help") {
      // Parsing goes on, so a bad option after --help still raises an error.
      help_ = true;
      continue;
    }
    // Only the first equals sign splits: "--data=a=b" has the value "a=b". Without one, substr
    // takes the whole word.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const OptionInfo* info = nullptr;
    for (const OptionInfo& o : options) {
      if (name == o.name) info = &o;
    }
    if (!info) throw UsageError("unknown option " + name);
    if (values_.count(name)) throw UsageError(name + " is given twice");
    std::string value;
    if (!info->takesValue) {
      if (equals != std::string::npos) throw UsageError(name + " takes no value");
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < argc) {
      // The next word is taken whatever it looks like, so "--data --help" stores "--help" as the
      // value.
      value = argv[++i];
    } else {
      throw UsageError(name + " needs a value");
    }
    if (info->takesValue && value.empty()) throw UsageError(name + " needs a value");
    // A flag is stored with an empty value, which is enough for Has to find it.
    values_[name] = value;
  }
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

namespace {
bool Digits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}
}  // namespace

std::uint16_t ParseDateValue(const std::string& option, const std::string& text,
                             std::uint16_t lastDay) {
  // The length is tested first, so the fixed positions exist; the digit tests then keep stoi from
  // throwing. "2024-1-05" fails with 9 characters.
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' && Digits(text, 0, 4) &&
                      Digits(text, 5, 2) && Digits(text, 8, 2);
  if (shaped) {
    const auto day = DayNumberFromDate(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                       std::stoi(text.substr(8, 2)));
    if (day && *day <= lastDay) return *day;
  }
  const CalendarDate last = DecodeDay(lastDay);
  char lastText[16];
  std::snprintf(lastText, sizeof lastText, "%04u-%02u-%02u", last.year, last.month, last.day);
  throw UsageError(option + " wants a date YYYY-MM-DD from 1973-11-28 to " + lastText + ": " +
                   text);
}

std::uint64_t ParseNumberValue(const std::string& option, const std::string& text,
                               std::uint64_t min, std::uint64_t max) {
  std::uint64_t value = 0;
  bool ok = !text.empty() && text.size() <= 20;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      ok = false;
      break;
    }
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, because the product would wrap: after 1844674407370955161 a final
    // 5 still fits, a 6 does not.
    if (value > (UINT64_MAX - digit) / 10) {
      ok = false;
      break;
    }
    value = value * 10 + digit;
  }
  if (!ok || value < min || value > max) {
    throw UsageError(option + " wants a number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ": " + text);
  }
  return value;
}

}  // namespace hoofline
