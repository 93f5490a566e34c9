#pragma once

#include <array>
#include <cstdint>

namespace hoofline::dbwriter {

// Builders for the small coded fields of a race: the class block, the surface and condition
// byte and the biased figure bytes.

using RaceClassBlock = std::array<std::uint8_t, 8>;

// Class flags (byte 0): bit 0 maiden, bit 1 handicap with a value, bits 3..4 the kind
// (0 claiming, 8 allowance, 16 handicap, 24 stakes), bits 5..7 a level digit. Bytes 2..3 hold
// the class value shifted left by two places, low byte first. Byte 1 carries restriction flags
// (bits 0..2 an age digit, bits 3 and 4 two marks).
struct RaceClassParts {
  std::uint8_t flags = 0;
  std::uint8_t restrictions = 0;
  std::uint16_t value = 0;  // 0..16383, shown after the letter ("C16" for 16)
};
RaceClassBlock MakeRaceClass(const RaceClassParts& parts);  // raises WriterError on a bad value

RaceClassBlock ClaimingClass(std::uint16_t value);          // "C" + value
RaceClassBlock MaidenClaimingClass(std::uint16_t value);    // "M" + value
RaceClassBlock MaidenSpecialWeightClass();                  // "MSW"
RaceClassBlock AllowanceClass(unsigned level);              // "A", "A2"
RaceClassBlock HandicapClass();                             // "H"
RaceClassBlock StartersHandicapClass(std::uint16_t value);  // "H" + value
RaceClassBlock StakesClass(unsigned level);                 // "S", "S1"

enum class Surface : std::uint8_t {
  Dirt = 0,        // mark blank
  Turf = 1,        // "T" (bit 0 is the turf bit)
  Artificial = 2,  // "i": the inner, artificial dirt course ("'" beside the figure)
  InnerTurf = 3,   // "t"
  Starred = 0x20,  // "*": bit 5 overrides the two surface bits
};
// Condition index 0..7: dirt fast good slop mud slow frzn hvy wfst; turf firm good yldg soft hard.
std::uint8_t MakeSurfaceCondition(Surface surface, unsigned condition);

inline constexpr std::uint8_t kNoFigure = 255;
// A figure -120..120 as its byte (bias 120).
std::uint8_t FigureByteOf(int figure);

}  // namespace hoofline::dbwriter
