/*
 * Collects people, horses and races in one in-memory world and hands it to the database writer. A
 * quick start finds or creates its race, fills the field with nameless rivals and then takes over
 * one of their places. The places still held by rivals are remembered by index, and only a copy
 * made for Build or Write gives them horse records. Tests can therefore go on adding starts, or
 * editing the world, between builds.
 */
#include "tests/support/fixture_database.h"

#include <algorithm>
#include <stdexcept>

#include "dbwriter/database_writer.h"
#include "dbwriter/day_numbers.h"

namespace hoofline::fixture {

std::uint16_t Day(int year, unsigned month, unsigned day) {
  const auto n = dbwriter::DayFromDate(year, month, day);
  if (!n) {
    throw std::invalid_argument("no day number for " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day));
  }
  return *n;
}

namespace {

// Keeps next above every number handed out here: after an explicit 10 the next free number is 11,
// and a later explicit 3 leaves it at 11.
std::uint16_t AddPerson(std::vector<dbwriter::Person>& people, std::uint16_t& next,
                        const std::string& name, bool added, std::optional<std::uint16_t> number) {
  dbwriter::Person p;
  p.name = name;
  p.number = number.value_or(next);
  p.added = added;
  next = std::max<std::uint16_t>(next, static_cast<std::uint16_t>(p.number + 1));
  people.push_back(p);
  return p.number;
}

// "AA", "AB", ... "ZZ", "AAA", ...
std::string RivalLetters(std::size_t n) {
  // Counts like spreadsheet columns but starts at two letters: 0 is "AA", 27 is "BB", 675 is "ZZ".
  // For 676 the loop takes off the whole two-letter span, leaving 0 at width 3, which is "AAA".
  std::string letters;
  std::size_t width = 2, span = 26 * 26;
  while (n >= span) {
    n -= span;
    ++width;
    span *= 26;
  }
  letters.assign(width, 'A');
  for (std::size_t i = width; i-- > 0;) {
    letters[i] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  return letters;
}

}  // namespace

std::uint16_t FixtureDatabase::AddTrainer(const std::string& name, bool added,
                                          std::optional<std::uint16_t> number) {
  return AddPerson(world_.trainers, nextTrainer_, name, added, number);
}

std::uint16_t FixtureDatabase::AddJockey(const std::string& name, bool added,
                                         std::optional<std::uint16_t> number) {
  return AddPerson(world_.jockeys, nextJockey_, name, added, number);
}

// The reference points into world_.horses, so adding another horse may invalidate it.
dbwriter::Horse& FixtureDatabase::AddHorseRecord(const std::string& name,
                                                 const HorseOptions& options) {
  dbwriter::Horse h;
  h.name = name;
  h.number = options.number.value_or(nextHorse_);
  nextHorse_ = std::max(nextHorse_, h.number + 1);
  h.foaled = static_cast<unsigned>(options.foaledYear - 1980);
  h.ageMark = options.ageMark;
  h.added = options.added;
  world_.horses.push_back(h);
  return world_.horses.back();
}

std::uint32_t FixtureDatabase::AddHorse(const std::string& name, const HorseOptions& options,
                                        const std::vector<Start>& starts) {
  // Takes the number by value at once; the record itself is reached again through back(), which is
  // still this horse.
  const std::uint32_t number = AddHorseRecord(name, options).number;
  if (starts.empty()) {
    // Without starts the record's people come from the options alone.
    if (options.trainer) world_.horses.back().trainer = options.trainer;
    if (options.jockey) world_.horses.back().jockey = options.jockey;
  }
  for (const Start& start : starts) PlaceStart(number, options, start);
  return number;
}

std::size_t FixtureDatabase::AddRace(const dbwriter::Race& race) {
  world_.races.push_back(race);
  return world_.races.size() - 1;
}

dbwriter::Race* FixtureDatabase::FindRace(std::uint16_t day, unsigned track, unsigned race) {
  for (auto& r : world_.races) {
    if (r.day == day && r.track == track && r.number == race) return &r;
  }
  return nullptr;
}

void FixtureDatabase::PlaceStart(std::uint32_t horse, const HorseOptions& options,
                                 const Start& start) {
  // Checked first because place is finish - 1, which would wrap around for 0.
  if (start.finish < 1 || start.finish > 29) {
    throw std::invalid_argument("a quick start's finish is 1..29");
  }
  dbwriter::Race* race = FindRace(start.day, start.track, start.race);
  if (!race) {
    dbwriter::Race r;
    r.day = start.day;
    r.track = start.track;
    r.number = start.race;
    r.distance = start.distance;
    r.surfaceCondition = start.surfaceCondition;
    r.variant = start.variant;
    r.winningTime = start.winningTime;
    r.baseFigure = start.baseFigure;
    r.raceClass = start.raceClass;
    r.added = start.added;
    world_.races.push_back(r);
    race = &world_.races.back();
  }
  // Rival slots store this index, not the pointer, since a later push_back may move the races.
  const std::size_t raceIndex = static_cast<std::size_t>(race - world_.races.data());
  // A field of 8 with a finish of 10 becomes 10 places. A start that joins an existing race can
  // enlarge it but never shrinks it.
  const std::size_t wanted = std::max<std::size_t>(start.fieldSize, start.finish);
  const std::size_t place = start.finish - 1;

  // Grow the field with rivals: evenly spread behind the winner up to this horse's margin,
  // three quarters of a length apart behind it.
  while (race->starters.size() < wanted) {
    const std::size_t k = race->starters.size();
    dbwriter::Starter rival;
    rival.finish = static_cast<std::uint8_t>(k + 1);
    if (k == 0) {
      rival.margin = 0;
    } else if (start.finish == 1) {
      // For a winner with margin 4, places 2, 3 and 4 get 4, 7 and 10. The cap of 240 keeps the
      // sum within the eight-bit margin.
      rival.margin =
          static_cast<std::uint8_t>(std::min<std::size_t>(240, start.margin + 3 * (k - 1)));
    } else if (k < place) {
      // For a fourth place with margin 12, place is 3, so the second and third get 12 * 1 / 3 = 4
      // and 12 * 2 / 3 = 8. The fifth then gets 12 + 3 = 15 from the branch below.
      rival.margin = static_cast<std::uint8_t>(start.margin * k / place);
    } else {
      rival.margin =
          static_cast<std::uint8_t>(std::min<std::size_t>(240, start.margin + 3 * (k - place)));
    }
    race->starters.push_back(rival);
    rivalSlots_.push_back({raceIndex, k});
  }

  // Only places grown by the loop above have a slot. One taken by an earlier start, or supplied as
  // a starter through AddRace, has none and is refused.
  const auto slot = std::find_if(rivalSlots_.begin(), rivalSlots_.end(), [&](const RivalSlot& s) {
    return s.race == raceIndex && s.starter == place;
  });
  if (slot == rivalSlots_.end()) {
    throw std::invalid_argument("place " + std::to_string(start.finish) +
                                " of that race already holds a fixture horse");
  }
  // Without this, WorldWithRivals would overwrite the horse set below with a rival.
  rivalSlots_.erase(slot);

  dbwriter::Starter& s = race->starters[place];
  s.horse = horse;
  s.trainer = start.trainer ? start.trainer : options.trainer;
  s.jockey = start.jockey ? start.jockey : options.jockey;
  s.finish = static_cast<std::uint8_t>(start.finish);
  s.figureA = start.figureA;
  s.figureB = start.figureB;
  s.figureC = start.figureC;
  s.figureD = start.figureD;
  if (start.finish == 1) {
    s.margin = 0;
    // The winning margin is stored on the runner-up, whoever holds that place. When both are
    // fixture horses, the start placed later decides the gap.
    if (race->starters.size() > 1) race->starters[1].margin = start.margin;
  } else {
    s.margin = start.margin;
  }
}

// Works on a copy, so rivals never enter world_ and repeated builds name and number them alike.
dbwriter::World FixtureDatabase::WorldWithRivals() const {
  dbwriter::World world = world_;
  // Starts above every number AddHorseRecord has given, so a rival cannot share one with those
  // horses.
  std::uint32_t number = nextHorse_;
  std::size_t n = 0;
  for (const RivalSlot& slot : rivalSlots_) {
    dbwriter::Horse rival;
    rival.name = "RIVAL " + RivalLetters(n++);
    rival.number = number++;
    rival.foaled = 39;  // 2019
    world.horses.push_back(rival);
    // The slot indexes hold only while races and starters keep their positions; removing or
    // reordering them through World() would make these point elsewhere.
    world.races[slot.race].starters[slot.starter].horse = rival.number;
  }
  return world;
}

dbwriter::DatabaseImage FixtureDatabase::Build(const dbwriter::WriteOptions& options) const {
  return dbwriter::BuildDatabase(WorldWithRivals(), options);
}

std::string FixtureDatabase::Write(const std::string& folder,
                                   const dbwriter::WriteOptions& options) const {
  dbwriter::WriteDatabase(WorldWithRivals(), folder, options);
  return folder;
}

}  // namespace hoofline::fixture
