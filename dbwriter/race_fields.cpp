/*
 * Encodes a race's class, its surface with condition, and its figures into bytes, and throws
 * WriterError on a value out of range rather than cutting it. The named class builders go through
 * MakeRaceClass, so the value check and byte order sit in one place.
 */
#include "dbwriter/race_fields.h"

#include <string>

#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

RaceClassBlock MakeRaceClass(const RaceClassParts& parts) {
  if (parts.value > 0x3FFF) {
    throw WriterError("race class value " + std::to_string(parts.value) +
                      " does not fit its 14 bits (at most 16383)");
  }
  RaceClassBlock block{};
  block[0] = parts.flags;
  block[1] = parts.restrictions;
  // A value of 16 becomes 64, stored as 0x40 0x00; the limit 16383 becomes 0xFFFC and still fits
  // 16 bits.
  const auto stored = static_cast<std::uint16_t>(parts.value << 2);
  block[2] = static_cast<std::uint8_t>(stored);
  block[3] = static_cast<std::uint8_t>(stored >> 8);
  return block;
}

namespace {
std::uint8_t Level(unsigned level) {
  if (level > 7) throw WriterError("race class level " + std::to_string(level) + " is above 7");
  return static_cast<std::uint8_t>(level << 5);
}
}  // namespace

RaceClassBlock ClaimingClass(std::uint16_t value) {
  return MakeRaceClass({0, 0, value});
}
RaceClassBlock MaidenClaimingClass(std::uint16_t value) {
  return MakeRaceClass({1, 0, value});
}
RaceClassBlock MaidenSpecialWeightClass() {
  return MakeRaceClass({1 | 8, 0, 0});
}
RaceClassBlock AllowanceClass(unsigned level) {
  // Level 2 gives 8 | 0x40 = 0x48; level 0 leaves the digit bits clear.
  return MakeRaceClass({static_cast<std::uint8_t>(8 | Level(level)), 0, 0});
}
RaceClassBlock HandicapClass() {
  return MakeRaceClass({16, 0, 0});
}
RaceClassBlock StartersHandicapClass(std::uint16_t value) {
  return MakeRaceClass({2, 0, value});
}
RaceClassBlock StakesClass(unsigned level) {
  return MakeRaceClass({static_cast<std::uint8_t>(24 | Level(level)), 0, 0});
}

std::uint8_t MakeSurfaceCondition(Surface surface, unsigned condition) {
  if (condition > 7) {
    throw WriterError("track condition index " + std::to_string(condition) + " is above 7");
  }
  // Condition takes bits 2..4, clear of the surface in bits 0, 1 and 5: Starred with 3 is 0x20 |
  // 0x0C = 0x2C.
  return static_cast<std::uint8_t>(static_cast<unsigned>(surface) | (condition << 2));
}

std::uint8_t FigureByteOf(int figure) {
  if (figure < -120 || figure > 120) {
    throw WriterError("figure " + std::to_string(figure) + " is outside -120..120");
  }
  // Results run 0..240, which keeps 255 free for kNoFigure.
  return static_cast<std::uint8_t>(figure + 120);
}

}  // namespace hoofline::dbwriter
