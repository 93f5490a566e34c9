#pragma once

#include <cstdint>
#include <string>

namespace hoofline {

// The constant track table and the surface and condition words.

// TrackTable entry (number and 0x7F): 28 characters, the code (1-3), the group mark (4) and the
// name padded with blanks to 24 characters (5-28).
const std::string& TrackEntry(unsigned trackNumber);
std::string TrackCode(unsigned trackNumber);               // 3 characters, entry (number and 0x7F)
std::string TrackName(unsigned trackNumber);               // 15 characters
char SurfaceChar(std::uint8_t surfaceCondition);           // ' ', 'T', 'i', 't' or '*'
std::string ConditionWord(unsigned turf, unsigned index);  // 4 characters

}  // namespace hoofline
