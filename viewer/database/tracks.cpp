/*
 * Turns a track number or a race's surface and condition codes into short fixed-width display
 * text. Constant rows are expanded once into 128 equal-length strings, and both the track code and
 * the track name are cut from those strings by position, so the layout built here and the offsets
 * used by the readers must change together. Surface marks and condition words come from small
 * tables of their own. Inputs are masked or reduced to a valid index before each lookup, so
 * out-of-range numbers wrap or fall back instead of failing.
 */
#include "viewer/database/tracks.h"

#include <array>
#include <cstdio>

namespace hoofline {

namespace {

// A row's position is its track number, so inserting or reordering rows renames every track after
// that point. A row left out at the end would hold null pointers, from which BuildTrackTable
// cannot construct a string.
struct TrackRow {
  const char* code;  // 3 characters
  char mark;         // group mark, kept but never interpreted
  const char* name;  // at most 24 characters, blank-padded in the entry
};

// Track numbers 0..99; 100..127 are placeholder slots built in BuildTrackTable.
constexpr TrackRow kTrackRows[100] = {
    {"000", '@', "------------------------"},
    {"APx", 'I', "Arlington Park"},
    {"Aqu", 'Y', "Aqueduct"},
    {"Zia", '$', "Zia Park"},
    {"TuP", '$', "Turf Paradise"},
    {"Bel", 'Y', "Belmont Park"},
    {"ElP", 'K', "Ellis Park"},
    {"CDx", 'K', "Churchill Downs"},
    {"MVR", '$', "Mahoning Valley"},
    {"Tam", 'A', "Tampa Bay"},
    {"GPW", 'F', "Gulfstream West"},
    {"Del", 'D', "Delaware"},
    {"DeD", 'U', "Delta Downs"},
    {"Dmr", 'C', "Del Mar"},
    {"EvD", 'U', "Evangeline"},
    {"FGx", 'L', "Fair Grounds"},
    {"FLx", 'X', "Finger Lakes"},
    {"GGx", 'B', "Golden Gate"},
    {"GPx", 'F', "Gulfstream Park"},
    {"Ind", 'H', "Horseshoe Indy"},
    {"Cnl", 'M', "Colonial Downs"},
    {"BtP", '$', "Belterra Park"},
    {"Haw", 'I', "Hawthorne"},
    {"PMx", '$', "Portland Meadows"},
    {"LRC", 'C', "Los Alamitos TB"},
    {"Kee", 'K', "Keeneland"},
    {"KDx", 'K', "Kentucky Downs"},
    {"LaD", 'L', "Louisiana Downs"},
    {"TPx", 'K', "Turfway Park"},
    {"Lrl", 'M', "Laurel"},
    {"Med", 'J', "Meadowlands"},
    {"Mth", 'J', "Monmouth Park"},
    {"OPx", 'R', "Oaklawn Park"},
    {"Pen", 'N', "Penn National"},
    {"Prx", 'P', "Parx Racing"},
    {"Pim", 'M', "Pimlico"},
    {"OTC", '$', "Ocala"},
    {"Tdn", '$', "Thistledown"},
    {"SAx", 'C', "Santa Anita"},
    {"Sar", 'Y', "Saratoga"},
    {"FAN", '$', "FanDuel Racing"},
    {"Suf", 'E', "Suffolk Downs"},
    {"Ret", 'T', "Retama"},
    {"Hou", 'T', "Sam Houston"},
    {"Tim", 'M', "Timonium"},
    {"LSx", 'T', "Lone Star"},
    {"WOx", 'G', "Woodbine"},
    {"RPx", '$', "Remington Park"},
    {"WRD", '$', "Will Rogers"},
    {"Pln", 'B', "Pleasanton"},
    {"FMT", '$', "Fair Meadows"},
    {"SRx", 'B', "Santa Rosa"},
    {"Fer", 'B', "Ferndale"},
    {"Sac", 'B', "Sacramento"},
    {"LAx", '$', "Los Alamitos QH"},
    {"EmD", '$', "Emerald Downs"},
    {"Cby", '$', "Canterbury"},
    {"PrM", '$', "Prairie Meadows"},
    {"Fno", 'B', "Fresno"},
    {"FEx", '$', "Fort Erie"},
    {"PID", 'Q', "Presque Isle"},
    {"CTx", 'V', "Charles Town"},
    {"Mnr", 'W', "Mountaineer"},
    {"Sun", '$', "Sunland Park"},
    {"Ril", '$', "Rillito"},
    {"Fon", '$', "Fonner Park"},
    {"SrP", '$', "Sunray Park"},
    {"Hst", '$', "Hastings"},
    {"CtM", '$', "Century Mile"},
    {"MCx", '$', "Miles City"},
    {"Son", '$', "Sonoita"},
    {"EDR", '$', "Energy Downs"},
    {"Lbg", '$', "Lethbridge"},
    {"AsD", '$', "Assiniboia"},
    {"Rui", '$', "Ruidoso"},
    {"Ato", '$', "Atokad"},
    {"Cpw", '$', "Chippewa Downs"},
    {"Wyo", '$', "Wyoming Downs"},
    {"UNx", '$', "Union"},
    {"ArP", '$', "Arapahoe Park"},
    {"GrP", '$', "Grants Pass"},
    {"Mil", '$', "Millarville"},
    {"Gil", '$', "Gillespie"},
    {"GPr", '$', "Grande Prairie"},
    {"Prv", '$', "Prineville"},
    {"Far", '$', "Fargo Horse Park"},
    {"GFx", '$', "Great Falls"},
    {"Til", '$', "Tillamook Fair"},
    {"One", '$', "Oneida Fair"},
    {"Cas", '$', "Cassia Fair"},
    {"Ely", '$', "Ely White Pine"},
    {"SwF", '$', "Sweetwater Fair"},
    {"Elk", '$', "Elko Fair"},
    {"Alb", '$', "Albuquerque"},
    {"BkF", '$', "Black Foot"},
    {"CtD", '$', "Century Downs"},
    {"Cls", '$', "Columbus Expo"},
    {"FtP", '~', "Fort Pierre"},
    {"HPO", '~', "Horsemens Park"},
    {"Leg", '~', "Legacy Downs"},
};

// Builds all 128 entries, one for each value a 7-bit track number can take, so the masked lookup
// in TrackEntry needs no range check.
std::array<std::string, 128> BuildTrackTable() {
  std::array<std::string, 128> table;
  for (unsigned n = 0; n < 128; ++n) {
    std::string entry;
    if (n < 100) {
      entry = std::string(kTrackRows[n].code) + kTrackRows[n].mark + kTrackRows[n].name;
    } else {
      char code[4];
      // Numbers here run from 100 to 127, so three digits and the terminator fill the four bytes
      // exactly.
      std::snprintf(code, sizeof code, "%03u", n);
      entry = std::string(code) + '@';
    }
    // Padding gives placeholders a blank name and lets TrackName return a full 15 characters even
    // for a short name.
    entry.resize(28, ' ');
    table[n] = entry;
  }
  return table;
}

// Surface and condition words: row 0 for dirt, row 1 for turf; column = condition index.
constexpr const char* kConditionWords[2][8] = {
    {"fast", "good", "slop", "mud ", "slow", "frzn", "hvy ", "wfst"},
    {"firm", "good", "yldg", "soft", "hard", "-5->", "-6->", "-7->"},
};

// Indexed by the low two bits of the surface byte, so four entries cover every case.
constexpr char kSurfaceMarks[4] = {' ', 'T', 'i', 't'};

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Higher bits are dropped: 130 reads entry 2, "Aqu".
const std::string& TrackEntry(unsigned trackNumber) {
  static const std::array<std::string, 128> table = BuildTrackTable();
  return table[trackNumber & 0x7Fu];
}

std::string TrackCode(unsigned trackNumber) {
  return TrackEntry(trackNumber).substr(0, 3);
}

// Skips the code and the mark, then cuts the name at 15 characters: track 23 gives "Portland
// Meadow".
std::string TrackName(unsigned trackNumber) {
  return TrackEntry(trackNumber).substr(4, 15);
}

// Bit 5 takes precedence over the low two bits: 0x01 gives 'T', but 0x21 gives '*'.
char SurfaceChar(std::uint8_t surfaceCondition) {
  if (surfaceCondition & 0x20u) return '*';
  return kSurfaceMarks[surfaceCondition & 3u];
}

// The index wraps at 8, so turf 1 with index 2 or 10 gives "yldg". Shorter words carry a trailing
// blank in the table, which keeps the result four characters wide.
std::string ConditionWord(unsigned turf, unsigned index) {
  // Only 0 and 1 occur; any other value reads the turf row rather than outside the table.
  return kConditionWords[turf != 0 ? 1 : 0][index & 7u];
}

}  // namespace hoofline
