#pragma once

#include <string>

namespace hoofline {

class ComboList;

// Save List of the combination window: the shown lines as text or as CSV.

// "<caption>.txt", each character that cannot stand in a file name replaced by "_"; the
// caption's trailing blanks are left out.
std::string ComboSaveFileName(const std::string& caption);

// The caption, the shown lines as they read on screen and the statistics lines, in UTF-8, one
// a line.
std::string ComboListText(const ComboList& list);
// A header and one row per shown line: age, sex mark, horse, partner, last start date
// (YYYY-MM-DD), race, track code, entry, career starts, career wins.
std::string ComboListCsv(const ComboList& list);

// Writes ComboListCsv when `path` ends in ".csv" (any letter case), else ComboListText,
// through a temporary file beside `path` renamed over it. Answers an empty text when it is
// written, else what failed; a failure leaves no file of its own behind.
std::string SaveComboList(const ComboList& list, const std::string& path);

}  // namespace hoofline
