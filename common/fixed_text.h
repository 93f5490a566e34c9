#pragma once

#include <cstddef>
#include <string>

namespace hoofline {

// Small pieces of work on the fixed-width lines of the screen and the saved lists.

// Columns `first`..`last` (1-based, both included) of a line; a short line gives what it has.
std::string Columns(const std::string& text, std::size_t first, std::size_t last);

// The text without the spaces at either end.
std::string Trimmed(const std::string& text);

// The text without the spaces, tabs and line ends (CR, LF) at either end, as a line of a
// settings file is read.
std::string BlankTrimmed(const std::string& text);

// The text without the spaces at its end.
std::string RightTrimmed(std::string text);

// The text with the ASCII capitals A-Z made small; every other byte (CP437's among them) kept.
std::string AsciiLowered(std::string text);

}  // namespace hoofline
