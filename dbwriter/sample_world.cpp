#include "dbwriter/sample_world.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dbwriter/day_numbers.h"
#include "dbwriter/race_fields.h"
#include "dbwriter/sample_names.h"
#include "dbwriter/splitmix64.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {

namespace {

constexpr unsigned kCircuits = 8;             // regions whose horses, trainers and jockeys mix
constexpr std::uint32_t kHorseCap = 0x7FFFF;  // horse numbers stay below 0x80000
constexpr std::uint32_t kListRecords = 65536;

struct Track {
  unsigned number = 0;
  int quality = 0;  // added to the base figure
  unsigned weight = 1;
  bool turf = false;
  bool innerTurf = false;
  bool artificial = false;
  unsigned weekdays = 0;  // bit w: races on weekday w (0 Wednesday .. 6 Tuesday)
  unsigned circuit = 0;
  std::uint32_t claim = 0;  // grows while the track waits for a race day
};

struct HorseState {
  std::uint16_t trainer = 0;
  std::uint16_t jockey = 0;  // the regular rider
  int ability = 0;
  unsigned starts = 0;
  unsigned career = 0;
  unsigned circuit = 0;
};

// Everything the generator keeps while it walks the days.
class Generator {
 public:
  Generator(const SampleOptions& options, SampleWorld& out)
      : options_(options),
        out_(out),
        random_(options.seed ^ 0x486F6F666C696E65ull),
        names_(random_) {}

  void Run();

 private:
  void PlanCalendar();
  void MakeTracks();
  void MakePeople();
  std::uint16_t PickTrainer(unsigned circuit, bool allowNew);
  std::uint16_t PickJockey(unsigned circuit, bool allowNew);
  std::uint32_t NewHorse(unsigned circuit, std::uint16_t day);
  std::uint32_t TakeHorse(unsigned circuit, std::size_t dayIndex, std::uint16_t day);
  void RunCard(const Track& track, std::uint16_t day, std::size_t dayIndex, unsigned races);
  void AddRace(const Track& track, std::uint16_t day, std::size_t dayIndex, unsigned number,
               std::uint8_t dirtCondition, std::uint8_t turfCondition, std::uint8_t variant);
  void FinishWorld();

  const SampleOptions& options_;
  SampleWorld& out_;
  SplitMix64 random_;
  SampleNames names_;

  std::size_t days_ = 0;
  std::uint16_t firstDay_ = 0;
  std::uint16_t addedFrom_ = 0xFFFF;  // races from this day on go to the added run
  unsigned meanCareer_ = 14;
  bool shortRests_ = false;
  std::vector<Track> tracks_;
  std::uint32_t trainersPerCircuit_ = 0, jockeysPerCircuit_ = 0;
  std::uint32_t newTrainers_ = 0, newJockeys_ = 0;  // people first seen in the added days

  std::vector<HorseState> horses_;  // by horse number - 1
  std::vector<std::uint16_t> firstDayOf_;
  std::vector<std::uint16_t> lastDayOf_;
  std::vector<std::vector<std::uint32_t>> available_;  // per circuit: horse indices ready to run
  std::vector<std::vector<std::vector<std::uint32_t>>> returning_;  // per circuit, per day index
  std::uint64_t racesMade_ = 0;
};

void Generator::PlanCalendar() {
  const std::uint64_t n = options_.races;
  // About 82 races a day (two years for the default size); bigger worlds race at more tracks a
  // day and, past what 99 tracks can hold, over more days.
  days_ = n <= 82ull * 730
              ? static_cast<std::size_t>(std::max<std::uint64_t>(1, (n + 81) / 82))
              : static_cast<std::size_t>(std::max<std::uint64_t>(730, (n + 839) / 840));
  if (options_.endDay + 1u < days_) {
    throw WriterError("the sample racing would start before day 0 (28 November 1973)");
  }
  firstDay_ = static_cast<std::uint16_t>(options_.endDay + 1u - days_);
  const std::size_t addedDays = days_ >= 30 ? 3 : (days_ >= 4 ? 1 : 0);
  if (addedDays > 0) addedFrom_ = static_cast<std::uint16_t>(options_.endDay + 1u - addedDays);
  const std::uint64_t starts = n * 95 / 10;
  // Horses in training at once: starts a day times the days between starts. A world whose horses
  // would not fit below 0x80000 rests them less and keeps them racing longer: the horses met
  // over the whole stretch are about active x (1 + days / career days).
  const double perDay = static_cast<double>(starts) / static_cast<double>(days_);
  shortRests_ = perDay * 41 > 150'000;
  const double cycle = shortRests_ ? 30 : 41;
  const double active = perDay * cycle;
  const double room = 430'000 / active - 1;
  const double career = room <= 0.1 ? 150 : static_cast<double>(days_) / (cycle * room);
  meanCareer_ = static_cast<unsigned>(std::clamp(career, 14.0, 150.0));
}

void Generator::MakeTracks() {
  const double cardsPerDay =
      static_cast<double>(options_.races) / 10.0 / static_cast<double>(days_);
  const unsigned pool = std::min(99u, std::max(46u, static_cast<unsigned>(cardsPerDay * 2) + 1));
  const unsigned high = std::max(8u, pool * 36 / 99);  // tracks 64..99
  std::vector<unsigned> low, highs;
  for (unsigned t = 1; t <= 63; ++t) low.push_back(t);
  for (unsigned t = 64; t <= 99; ++t) highs.push_back(t);
  auto shuffle = [&](std::vector<unsigned>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[random_.Below(static_cast<std::uint32_t>(i))]);
  };
  shuffle(low);
  shuffle(highs);
  std::vector<unsigned> chosen(low.begin(), low.begin() + (pool - high));
  chosen.insert(chosen.end(), highs.begin(), highs.begin() + high);
  std::sort(chosen.begin(), chosen.end());

  for (unsigned number : chosen) {
    Track t;
    t.number = number;
    const bool major = number < 64 && random_.Chance(450);
    t.quality = major ? random_.Range(4, 12) : random_.Range(-12, 2);
    t.weight = major ? static_cast<unsigned>(random_.Range(5, 10))
                     : static_cast<unsigned>(random_.Range(1, 4));
    t.turf = random_.Chance(major ? 700 : 150);
    t.innerTurf = t.turf && random_.Chance(120);
    t.artificial = random_.Chance(120);
    t.circuit = random_.Below(kCircuits);
    // Three to five racing days a week, the weekend nearly always among them.
    const unsigned count = static_cast<unsigned>(random_.Range(3, 5));
    t.weekdays = (1u << 3) | (random_.Chance(800) ? 1u << 4 : 1u << 2);
    while (static_cast<unsigned>(__builtin_popcount(t.weekdays)) < count) {
      t.weekdays |= 1u << random_.Below(7);
    }
    tracks_.push_back(t);
  }
}

void Generator::MakePeople() {
  const std::uint64_t starts = std::uint64_t{options_.races} * 95 / 10;
  const std::uint64_t horses = starts / meanCareer_ + 1;
  const std::uint64_t trainers = std::clamp<std::uint64_t>(horses / 14, 40, 8'000);
  const std::uint64_t jockeys = std::clamp<std::uint64_t>(horses / 45, 24, 3'000);
  trainersPerCircuit_ = static_cast<std::uint32_t>((trainers + kCircuits - 1) / kCircuits);
  jockeysPerCircuit_ = static_cast<std::uint32_t>((jockeys + kCircuits - 1) / kCircuits);
  newTrainers_ = addedFrom_ != 0xFFFF ? std::max<std::uint32_t>(1, trainersPerCircuit_ / 25) : 0;
  newJockeys_ = addedFrom_ != 0xFFFF ? std::max<std::uint32_t>(1, jockeysPerCircuit_ / 25) : 0;

  auto make = [&](std::vector<Person>& people, std::uint32_t regular, std::uint32_t fresh) {
    const std::uint32_t total = regular * kCircuits + fresh;
    for (std::uint32_t i = 0; i < total; ++i) {
      Person p;
      p.name = names_.PersonName();
      p.number = static_cast<std::uint16_t>(i + 1);
      p.added = i >= regular * kCircuits;
      people.push_back(std::move(p));
    }
  };
  make(out_.world.trainers, trainersPerCircuit_, newTrainers_);
  make(out_.world.jockeys, jockeysPerCircuit_, newJockeys_);
}

// Numbers 1 + circuit + 8 k belong to a circuit; low k are the busy barns and riders.
std::uint16_t Generator::PickTrainer(unsigned circuit, bool allowNew) {
  if (allowNew && newTrainers_ > 0 && random_.Chance(150)) {
    return static_cast<std::uint16_t>(trainersPerCircuit_ * kCircuits + 1 +
                                      random_.Below(newTrainers_));
  }
  const std::uint32_t k = random_.Below(random_.Below(trainersPerCircuit_) + 1);
  return static_cast<std::uint16_t>(1 + circuit + kCircuits * k);
}

std::uint16_t Generator::PickJockey(unsigned circuit, bool allowNew) {
  if (allowNew && newJockeys_ > 0 && random_.Chance(40)) {
    return static_cast<std::uint16_t>(jockeysPerCircuit_ * kCircuits + 1 +
                                      random_.Below(newJockeys_));
  }
  const std::uint32_t k = random_.Below(random_.Below(jockeysPerCircuit_) + 1);
  return static_cast<std::uint16_t>(1 + circuit + kCircuits * k);
}

std::uint32_t Generator::NewHorse(unsigned circuit, std::uint16_t day) {
  const bool added = day >= addedFrom_;
  HorseState s;
  s.circuit = circuit;
  s.trainer = PickTrainer(circuit, added);
  s.jockey = PickJockey(circuit, false);
  s.ability = 14 + random_.Bell(12);
  s.career = static_cast<unsigned>(random_.Range(3, static_cast<int>(2 * meanCareer_) - 3));
  // Horses met in the first weeks are mostly not debutants: older, part way through a career.
  const bool veteran = day < firstDay_ + 60 && random_.Chance(700);
  if (veteran) s.starts = random_.Below(s.career);
  horses_.push_back(s);

  Horse h;
  h.number = static_cast<std::uint32_t>(horses_.size());
  h.name = names_.HorseName();
  const int age = veteran ? random_.Range(3, 7) : random_.Range(2, 3);
  h.foaled = static_cast<unsigned>(std::clamp(DateFromDay(day).year - age - 1980, 0, 127));
  h.ageMark = random_.Chance(450);
  h.added = added;
  out_.world.horses.push_back(std::move(h));
  firstDayOf_.push_back(day);
  lastDayOf_.push_back(day);
  return static_cast<std::uint32_t>(horses_.size() - 1);
}

std::uint32_t Generator::TakeHorse(unsigned circuit, std::size_t dayIndex, std::uint16_t day) {
  auto& pool = available_[circuit];
  if (!pool.empty()) {
    const std::uint32_t i = random_.Below(static_cast<std::uint32_t>(pool.size()));
    const std::uint32_t h = pool[i];
    pool[i] = pool.back();
    pool.pop_back();
    return h;
  }
  // Ship one in from another circuit with horses to spare before breaking in a new one.
  const unsigned other = (circuit + 1 + random_.Below(kCircuits - 1)) % kCircuits;
  if (available_[other].size() > 16) {
    auto& spare = available_[other];
    const std::uint32_t i = random_.Below(static_cast<std::uint32_t>(spare.size()));
    const std::uint32_t h = spare[i];
    spare[i] = spare.back();
    spare.pop_back();
    horses_[h].circuit = circuit;
    return h;
  }
  if (horses_.size() < kHorseCap) return NewHorse(circuit, day);
  // No numbers left: bring back the horse that would have returned soonest.
  for (std::size_t d = dayIndex + 1; d < returning_[circuit].size(); ++d) {
    auto& bucket = returning_[circuit][d];
    if (!bucket.empty()) {
      const std::uint32_t h = bucket.back();
      bucket.pop_back();
      return h;
    }
  }
  return 0xFFFFFFFFu;
}

void Generator::AddRace(const Track& track, std::uint16_t day, std::size_t dayIndex,
                        unsigned number, std::uint8_t dirtCondition, std::uint8_t turfCondition,
                        std::uint8_t variant) {
  Race race;
  race.day = day;
  race.track = track.number;
  race.number = number;
  race.added = day >= addedFrom_;
  race.variant = variant;

  // Class, and how much it lifts the base figure.
  int classBoost = 0;
  bool claiming = false;
  const unsigned draw = random_.Below(100);
  if (draw < 12) {
    race.raceClass = MaidenSpecialWeightClass();
  } else if (draw < 24) {
    static const std::uint16_t prices[] = {20, 25, 30, 40, 50};
    race.raceClass = MaidenClaimingClass(prices[random_.Below(5)]);
    classBoost = -8;
    claiming = true;
  } else if (draw < 68) {
    static const std::uint16_t prices[] = {5, 6, 8, 10, 12, 16, 20, 25, 32, 40, 50, 62, 80};
    const std::uint16_t price = prices[random_.Below(13)];
    race.raceClass = ClaimingClass(price);
    classBoost = -7 + price / 8;
    claiming = true;
  } else if (draw < 86) {
    const unsigned level = random_.Below(4);
    race.raceClass = AllowanceClass(level);
    classBoost = 3 + static_cast<int>(level);
  } else if (draw < 89) {
    race.raceClass = random_.Chance(500)
                         ? HandicapClass()
                         : StartersHandicapClass(static_cast<std::uint16_t>(random_.Range(10, 50)));
    classBoost = 5;
  } else {
    const unsigned level = random_.Below(4);
    race.raceClass = StakesClass(level);
    classBoost = 8 + 2 * static_cast<int>(level);
  }
  if (random_.Chance(150))
    race.raceClass[1] =
        static_cast<std::uint8_t>(random_.Range(2, 4) | (random_.Chance(300) ? 8 : 0));

  // Surface and distance.
  Surface surface = Surface::Dirt;
  if (track.turf && random_.Chance(280)) {
    surface = track.innerTurf && random_.Chance(300) ? Surface::InnerTurf : Surface::Turf;
  } else if (track.artificial && random_.Chance(400)) {
    surface = Surface::Artificial;
  }
  const bool onTurf = (static_cast<unsigned>(surface) & 1u) != 0;
  const bool offTurf = !onTurf && track.turf && random_.Chance(15);
  static const std::uint16_t dirtDistances[] = {1100, 1210, 1320, 1430, 1540, 1760,
                                                1830, 1870, 1980, 2200, 2420, 2640};
  static const unsigned dirtWeights[] = {4, 6, 22, 8, 12, 10, 5, 14, 6, 3, 1, 1};
  static const std::uint16_t turfDistances[] = {1100, 1210, 1650, 1760, 1870,
                                                1980, 2090, 2200, 2420, 2640};
  static const unsigned turfWeights[] = {8, 4, 6, 18, 20, 14, 6, 12, 6, 6};
  const std::uint16_t* distances = onTurf ? turfDistances : dirtDistances;
  const unsigned* weights = onTurf ? turfWeights : dirtWeights;
  const unsigned count = onTurf ? 10 : 12;
  unsigned total = 0;
  for (unsigned i = 0; i < count; ++i) total += weights[i];
  unsigned pick = random_.Below(total), k = 0;
  while (pick >= weights[k]) pick -= weights[k++];
  race.distance = distances[k];
  const std::uint8_t condition = onTurf ? turfCondition : dirtCondition;
  race.surfaceCondition = MakeSurfaceCondition(offTurf ? Surface::Starred : surface, condition);

  race.baseFigure = static_cast<std::uint8_t>(
      std::clamp(120 + track.quality + classBoost + random_.Bell(4), 96, 144));

  // Winning time: about 11.7 seconds a furlong in sprints, slower over a distance, quicker for
  // better races and on firm turf, slower on an off track or a slow surface (the variant).
  const int yards = race.distance;
  long time = static_cast<long>(yards) * (1170 + (yards - 1320) / 20) / 220;
  int adjust = -classBoost * 2 + (static_cast<int>(variant) - 120) * 2 + random_.Bell(6);
  if (onTurf) adjust -= 8;
  if (!onTurf && condition >= 2 && condition <= 6) adjust += 15;
  race.winningTime = static_cast<std::uint16_t>(time * (1000 + adjust) / 1000);

  // The field.
  unsigned field = static_cast<unsigned>(
      random_.Chance(60) ? random_.Range(15, 20) : 6 + random_.Range(0, 4) + random_.Range(0, 4));
  struct Runner {
    std::uint32_t horse;
    int performance;
    bool finished;
  };
  std::vector<Runner> runners;
  runners.reserve(field);
  const unsigned circuit = track.circuit;
  for (unsigned i = 0; i < field; ++i) {
    const std::uint32_t h = TakeHorse(circuit, dayIndex, day);
    if (h == 0xFFFFFFFFu) break;
    const HorseState& s = horses_[h];
    runners.push_back({h, s.ability + random_.Bell(9), !random_.Chance(6)});
  }
  std::stable_sort(runners.begin(), runners.end(), [](const Runner& a, const Runner& b) {
    if (a.finished != b.finished) return a.finished;
    return a.performance > b.performance;
  });

  const int base = race.baseFigure - 120;
  unsigned margin = 0;
  for (std::size_t i = 0; i < runners.size(); ++i) {
    const Runner& r = runners[i];
    HorseState& s = horses_[r.horse];
    Starter st;
    st.horse = r.horse + 1;
    st.trainer = s.trainer;
    st.jockey = random_.Chance(650) ? s.jockey : PickJockey(circuit, race.added);
    if (r.finished) {
      if (i > 0)
        margin += static_cast<unsigned>(
            std::max(0, (runners[i - 1].performance - r.performance) * 3 + random_.Range(0, 2)));
      st.finish = static_cast<std::uint8_t>(i + 1);
      st.margin = static_cast<std::uint8_t>(std::min(margin, 240u));
      const int own = std::clamp(120 + r.performance - base, 0, 240);
      st.figureD = static_cast<std::uint8_t>(own);
      auto pace = [&](int spread) {
        return random_.Chance(15)
                   ? kNoFigure
                   : static_cast<std::uint8_t>(std::clamp(own + random_.Bell(spread), 0, 240));
      };
      st.figureA = pace(8);
      st.figureB = pace(6);
      st.figureC = pace(5);
    } else {  // pulled up: no place, no margin, no figures
      st.finish = 0;
      st.margin = 255;
      st.figureA = st.figureB = st.figureC = st.figureD = kNoFigure;
    }
    if (firstDayOf_[r.horse] == day && s.starts > 0 && firstDay_ > 100) {
      // A veteran's start before the charts begin: the chain ends at a day before the first.
      st.previousRace = MakeKey(
          static_cast<std::uint16_t>(firstDay_ - random_.Range(10, 90)),
          tracks_[random_.Below(static_cast<std::uint32_t>(tracks_.size()))].number,
          static_cast<unsigned>(random_.Range(1, 10)), static_cast<unsigned>(random_.Range(1, 9)));
    }
    race.starters.push_back(st);

    // After the race: claims, rider changes, form, moves, rest or retirement.
    lastDayOf_[r.horse] = day;
    ++s.starts;
    if (claiming && random_.Chance(60)) s.trainer = PickTrainer(s.circuit, race.added);
    if (random_.Chance(50)) s.jockey = PickJockey(s.circuit, false);
    s.ability = std::clamp(s.ability + random_.Range(-2, 2), -20, 45);
    if (random_.Chance(20)) s.circuit = random_.Below(kCircuits);
    if (s.starts >= s.career) continue;
    const unsigned roll = random_.Below(100);
    const int rest =
        shortRests_ ? (roll < 70 ? random_.Range(10, 28)
                                 : (roll < 90 ? random_.Range(29, 50) : random_.Range(51, 120)))
                    : (roll < 70 ? random_.Range(14, 35)
                                 : (roll < 90 ? random_.Range(36, 70) : random_.Range(71, 200)));
    const std::size_t back = dayIndex + static_cast<std::size_t>(rest);
    if (back < days_) returning_[s.circuit][back].push_back(r.horse);
  }
  out_.world.races.push_back(std::move(race));
  ++racesMade_;
}

void Generator::RunCard(const Track& track, std::uint16_t day, std::size_t dayIndex,
                        unsigned races) {
  // The weather is the card's: one condition per surface, one variant.
  auto drawDirt = [&]() -> std::uint8_t {
    const unsigned r = random_.Below(1000);
    if (r < 740) return 0;  // fast
    if (r < 820) return 1;  // good
    if (r < 890) return 2;  // sloppy
    if (r < 940) return 3;  // muddy
    if (r < 960) return 4;  // slow
    if (r < 965) return 5;  // frozen
    if (r < 970) return 6;  // heavy
    return 7;               // wet fast
  };
  auto drawTurf = [&]() -> std::uint8_t {
    const unsigned r = random_.Below(1000);
    if (r < 700) return 0;  // firm
    if (r < 850) return 1;  // good
    if (r < 950) return 2;  // yielding
    if (r < 990) return 3;  // soft
    return 4;               // hard
  };
  const std::uint8_t dirt = drawDirt();
  const std::uint8_t turf = drawTurf();
  const auto variant =
      static_cast<std::uint8_t>(120 + random_.Bell(14) + (dirt >= 2 && dirt <= 6 ? 6 : 0));
  for (unsigned r = 1; r <= races; ++r) AddRace(track, day, dayIndex, r, dirt, turf, variant);
}

void Generator::Run() {
  PlanCalendar();
  MakeTracks();
  MakePeople();
  available_.assign(kCircuits, {});
  returning_.assign(kCircuits, std::vector<std::vector<std::uint32_t>>(days_));
  out_.world.races.reserve(options_.races);

  // Weekend cards are the biggest share; the races are spread so that day i ends with about
  // races x (weights up to i) / (all weights) made.
  static const unsigned kWeekdayWeight[7] = {8, 8, 11, 14, 12, 6, 5};  // Wed .. Tue
  std::uint64_t allWeights = 0;
  for (std::size_t i = 0; i < days_; ++i)
    allWeights += kWeekdayWeight[WeekdayOfDay(static_cast<std::uint16_t>(firstDay_ + i))];
  std::uint64_t weightsSoFar = 0;
  std::vector<std::pair<std::uint32_t, std::size_t>> order(tracks_.size());
  for (std::size_t i = 0; i < days_; ++i) {
    const auto day = static_cast<std::uint16_t>(firstDay_ + i);
    for (unsigned c = 0; c < kCircuits; ++c) {
      auto& back = returning_[c][i];
      available_[c].insert(available_[c].end(), back.begin(), back.end());
      std::vector<std::uint32_t>().swap(back);
    }
    weightsSoFar += kWeekdayWeight[WeekdayOfDay(day)];
    const std::uint64_t target =
        i + 1 == days_ ? options_.races : options_.races * weightsSoFar / allWeights;

    // Tracks of the day: those that race on this weekday first, then the longest waiting. A
    // track's claim grows with its size while it does not race, so every track gets dates and
    // the bigger ones get more.
    const unsigned weekday = WeekdayOfDay(day);
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
      Track& track = tracks_[t];
      const bool today = (track.weekdays >> weekday) & 1u;
      if (today)
        track.claim = std::min(track.claim + track.weight * random_.Below(100), 0x7FFFFFFFu);
      order[t] = {(today ? 0x80000000u : 0u) | track.claim, t};
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [priority, t] : order) {
      if (racesMade_ >= target) break;
      const std::uint64_t left = target - racesMade_;
      // On the last day a card takes what is left when that is fewer than 8 races more than a
      // normal card, so the count comes out exact.
      unsigned races = static_cast<unsigned>(random_.Range(8, 12));
      if (i + 1 == days_ && left < races + 8 && left <= 15) races = static_cast<unsigned>(left);
      RunCard(tracks_[t], day, i, races);
      tracks_[t].claim = 0;
    }
  }
  FinishWorld();
}

void Generator::FinishWorld() {
  World& world = out_.world;
  for (std::size_t h = 0; h < horses_.size(); ++h) world.horses[h].trainer = horses_[h].trainer;

  // Horse lists: all horses when they fit into the 65536 records of Jock.IDX and Barn.IDX, else
  // the horses that ran most recently.
  const std::size_t people = std::max(world.trainers.size(), world.jockeys.size());
  const std::uint64_t budget = kListRecords - 1 - people - 16;
  if (horses_.size() > budget) {
    std::vector<std::uint32_t> perDay(days_, 0);
    for (std::uint16_t d : lastDayOf_) ++perDay[d - firstDay_];
    std::uint64_t listed = 0;
    std::size_t i = days_;
    while (i > 0 && listed + perDay[i - 1] <= budget) listed += perDay[--i];
    out_.writeOptions.listsSinceDay = static_cast<std::uint16_t>(firstDay_ + i);
  }
  std::uint64_t records = 1;
  for (const auto& race : world.races) records += race.starters.size() + 3;
  out_.chartRecords = records;
  if (records > 0x400000) {
    out_.beyondChartFindReach = true;
    out_.writeOptions.allowChartRecordsBeyondFindReach = true;
    out_.writeOptions.newestRacesFirst = true;
  }
  out_.firstDay = firstDay_;
  out_.lastDay = options_.endDay;
}

}  // namespace

SampleWorld GenerateSampleWorld(const SampleOptions& options) {
  if (options.races == 0) throw WriterError("a sample world needs at least one race");
  SampleWorld out;
  Generator(options, out).Run();
  return out;
}

}  // namespace hoofline::dbwriter
