/*
 * Makes up names by joining random words from fixed lists, and remembers each name handed out so
 * that it is not given again. A draft comes from NewHorseName or NewPersonName; HorseName and
 * PersonName then test it against their own set and draw again when it is taken. After a fixed
 * number of tries they fall back on a plain word with counted letters, so a call ends with a new
 * name. The random generator is shared with the caller, so a change in the number of draws here
 * shifts whatever the caller draws next.
 */
#include "dbwriter/sample_names.h"

#include <string_view>
#include <vector>

namespace hoofline::dbwriter {

namespace {

// The views point into `text` and copy nothing, so the text must outlive them; the lists below
// pass string literals, which last for the whole run.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    // Skips the empty piece between two blanks in a row. The literals are joined in pieces, so
    // each piece but the last must end in a blank or two words would fuse.
    if (stop > start) words.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return words;
}

const std::vector<std::string_view>& Adjectives() {
  // Split once, on the first call, and then kept, so later picks cost only an index.
  static const auto words = Words(
      "MIDNIGHT GOLDEN SILVER COPPER RUSTY ROYAL NOBLE SWIFT BOLD BRAVE LUCKY WILD QUIET "
      "GENTLE RESTLESS FEARLESS DARING DANCING RUNNING FLYING ROARING HIDDEN SECRET DISTANT "
      "ENDLESS FROSTY STORMY SUNNY WINDY MISTY SMOKY DUSTY SANDY ROCKY BLUE RED SCARLET "
      "CRIMSON EMERALD AMBER IVORY EBONY VELVET SATIN CRYSTAL DIAMOND SAPPHIRE RUBY JADE "
      "ELECTRIC COSMIC LUNAR SOLAR ARCTIC TROPICAL DESERT PRAIRIE COASTAL NORTHERN SOUTHERN "
      "EASTERN WESTERN HIGH LOW DEEP LONG SHORT GRAND LITTLE BIG TALL MIGHTY PROUD HUMBLE "
      "SLY CLEVER WISE MERRY JOLLY HAPPY SASSY CLASSY FANCY DAPPER SHARP STEADY READY "
      "RAPID TURBO SUPER ULTIMATE PERFECT SPECIAL SUDDEN INSTANT ETERNAL MAGIC MYSTIC "
      "ANCIENT MODERN URBAN RURAL COUNTRY CITY UPTOWN DOWNTOWN FIRST LAST FINAL OPEN "
      "FREE LOYAL TRUE HONEST FAITHFUL SILENT THUNDERING BLAZING BURNING SHINING GLEAMING "
      "SPARKLING TWINKLING WANDERING ROAMING DRIFTING SOARING RISING FALLING HOLY SACRED "
      "PRIVATE PUBLIC SAVAGE RAVEN SCOTCH IRISH ITALIAN SPANISH TEXAS KENTUCKY CAROLINA "
      "DIXIE YANKEE REBEL OUTLAW MAVERICK GYPSY HEAVENLY DEVILISH WICKED SWEET SOUR SPICY");
  return words;
}

// A word listed twice, as SPIRIT is, comes up twice as often as one listed once, because Pick
// chooses a place in the list.
const std::vector<std::string_view>& Nouns() {
  static const auto words = Words(
      "RIVER STORM THUNDER LIGHTNING WIND RAIN SNOW FIRE FLAME EMBER SPARK STAR MOON SUN "
      "SKY CLOUD RAINBOW COMET ROCKET ARROW SPEAR SWORD SHIELD CROWN KING QUEEN PRINCE "
      "PRINCESS DUKE DUCHESS KNIGHT BARON LEGEND HERO CHAMPION WARRIOR SOLDIER GENERAL "
      "CAPTAIN ADMIRAL PILOT SAILOR RANGER HUNTER TRACKER DRIFTER GAMBLER DEALER BANKER "
      "LAWYER DOCTOR PREACHER POET DANCER SINGER DREAMER SCHEMER RUNNER ROVER WANDERER "
      "TIGER LION PANTHER JAGUAR LEOPARD COUGAR WOLF FOX BEAR HAWK EAGLE FALCON RAVEN OWL "
      "SPARROW ROBIN CARDINAL DOVE SWAN HERON MUSTANG STALLION COLT FILLY MARE PONY "
      "BRONCO BUFFALO BISON ELK MOOSE DEER STAG ANTELOPE GAZELLE COBRA VIPER DRAGON "
      "PHOENIX GRIFFIN UNICORN GHOST SPIRIT ANGEL DEVIL SAINT SINNER MAGIC MIRACLE "
      "WONDER DREAM WISH HOPE GLORY HONOR VALOR COURAGE SPIRIT FORTUNE DESTINY CHANCE "
      "LUCK GOLD SILVER DIAMOND PEARL JEWEL TREASURE BOUNTY EMPIRE KINGDOM CASTLE PALACE "
      "TOWER BRIDGE HARBOR ISLAND MOUNTAIN VALLEY CANYON MESA PRAIRIE MEADOW FOREST "
      "GARDEN ORCHARD VINEYARD BAYOU DELTA COAST SHORE TIDE WAVE OCEAN LAGOON CREEK "
      "SPRINGS FALLS TRAIL ROAD HIGHWAY EXPRESS LIMITED FLYER CRUISER CLIPPER SCHOONER "
      "MELODY RHYTHM BLUES JAZZ TANGO WALTZ SAMBA RUMBA BALLAD ANTHEM SONATA SYMPHONY "
      "SECRET MYSTERY RIDDLE PUZZLE GAMBIT TRICK PROMISE VERDICT VERSE STORY FABLE "
      "HEIRESS BEAUTY CHARMER DARLING SWEETHEART ROMANCE AFFAIR KISS TEMPTATION");
  return words;
}

const std::vector<std::string_view>& Verbs() {
  static const auto words = Words(
      "CATCH CHASE RIDE BEAT STOP SHAKE WAKE RAISE RULE WIN STEAL FOLLOW FIND SEEK "
      "HUNT TAME WATCH MISS BLAME CALL FACE TEST TRUST RUSH STORM BRAVE RACE FIGHT "
      "BEND BREAK LIGHT FEEL HEAR TOUCH CROSS CLIMB JUMP TAKE");
  return words;
}

// BIG is also an adjective and CAPTAIN also a noun, so two patterns can form the same name, such
// as BIG STORM; the set in HorseName catches that.
const std::vector<std::string_view>& Titles() {
  static const auto words =
      Words("MISS MISTER SIR LADY MADAM CAPTAIN COLONEL MAJOR DOCTOR UNCLE AUNT BIG LIL MAMA PAPA");
  return words;
}

// Words may hold only characters that PackedCode knows, or PackName throws when the name is
// packed. The apostrophe in O'NEILL and the hyphen in SMITH-JONES are both in the alphabet; lower
// case is not.
const std::vector<std::string_view>& Surnames() {
  static const auto words = Words(
      "SMITH JOHNSON WILLIAMS BROWN JONES GARCIA MILLER DAVIS RODRIGUEZ MARTINEZ HERNANDEZ "
      "LOPEZ GONZALEZ WILSON ANDERSON THOMAS TAYLOR MOORE JACKSON MARTIN LEE PEREZ THOMPSON "
      "WHITE HARRIS SANCHEZ CLARK RAMIREZ LEWIS ROBINSON WALKER YOUNG ALLEN KING WRIGHT SCOTT "
      "TORRES NGUYEN HILL FLORES GREEN ADAMS NELSON BAKER HALL RIVERA CAMPBELL MITCHELL "
      "CARTER ROBERTS GOMEZ PHILLIPS EVANS TURNER DIAZ PARKER CRUZ EDWARDS COLLINS REYES "
      "STEWART MORRIS MORALES MURPHY COOK ROGERS GUTIERREZ ORTIZ MORGAN COOPER PETERSON "
      "BAILEY REED KELLY HOWARD RAMOS KIM COX WARD RICHARDSON WATSON BROOKS CHAVEZ WOOD "
      "JAMES BENNETT GRAY MENDOZA RUIZ HUGHES PRICE ALVAREZ CASTILLO SANDERS PATEL MYERS "
      "LONG ROSS FOSTER JIMENEZ POWELL JENKINS PERRY RUSSELL SULLIVAN BELL COLEMAN BUTLER "
      "HENDERSON BARNES GONZALES FISHER VASQUEZ SIMMONS ROMERO JORDAN PATTERSON ALEXANDER "
      "HAMILTON GRAHAM REYNOLDS GRIFFIN WALLACE MORENO WEST COLE HAYES BRYANT HERRERA GIBSON "
      "ELLIS TRAN MEDINA AGUILAR STEVENS MURRAY FORD CASTRO MARSHALL OWENS HARRISON "
      "FERNANDEZ MCDONALD WOODS WASHINGTON KENNEDY WELLS VARGAS HENRY CHEN FREEMAN WEBB "
      "TUCKER GUZMAN BURNS CRAWFORD OLSON SIMPSON PORTER HUNTER GORDON MENDEZ SILVA SHAW "
      "SNYDER MASON DIXON MUNOZ HUNT HICKS HOLMES PALMER WAGNER BLACK ROBERTSON BOYD ROSE "
      "STONE SALAZAR FOX WARREN MILLS MEYER RICE SCHMIDT GARZA DANIELS FERGUSON NICHOLS "
      "STEPHENS SOTO WEAVER RYAN GARDNER PAYNE GRANT DUNN KELLEY SPENCER HAWKINS ARNOLD "
      "PIERCE VAZQUEZ HANSEN PETERS SANTOS HART BRADLEY KNIGHT ELLIOTT CUNNINGHAM DUNCAN "
      "ARMSTRONG HUDSON CARROLL LANE RILEY ANDREWS ALVARADO RAY DELGADO BERRY PERKINS "
      "HOFFMAN JOHNSTON MATTHEWS PENA RICHARDS CONTRERAS WILLIS CARPENTER LAWRENCE SANDOVAL "
      "O'NEILL O'BRIEN O'CONNOR MCCARTHY FITZGERALD DESORMEAUX VELAZQUEZ-SOTO SMITH-JONES");
  return words;
}

const std::vector<std::string_view>& FirstNames() {
  static const auto words = Words(
      "JAMES JOHN ROBERT MICHAEL WILLIAM DAVID RICHARD JOSEPH THOMAS CHARLES CHRISTOPHER "
      "DANIEL MATTHEW ANTHONY MARK DONALD STEVEN PAUL ANDREW JOSHUA KENNETH KEVIN BRIAN "
      "GEORGE TIMOTHY RONALD EDWARD JASON JEFFREY RYAN JACOB GARY NICHOLAS ERIC JONATHAN "
      "STEPHEN LARRY JUSTIN SCOTT BRANDON BENJAMIN SAMUEL FRANK GREGORY RAYMOND PATRICK "
      "JACK DENNIS JERRY TYLER AARON JOSE ADAM HENRY NATHAN DOUGLAS PETER ZACHARY KYLE "
      "WALTER ETHAN JEREMY HAROLD KEITH CHRISTIAN ROGER NOAH GERALD CARL TERRY SEAN AUSTIN "
      "ARTHUR LAWRENCE JESSE DYLAN BRYAN JOE JORDAN BILLY BRUCE ALBERT WILLIE GABRIEL LOGAN "
      "ALAN JUAN WAYNE ROY RALPH RANDY EUGENE VINCENT RUSSELL ELIJAH LOUIS BOBBY PHILIP "
      "JOHNNY MARY PATRICIA JENNIFER LINDA ELIZABETH BARBARA SUSAN JESSICA SARAH KAREN "
      "LISA NANCY BETTY MARGARET SANDRA ASHLEY KIMBERLY EMILY DONNA MICHELLE CAROL AMANDA "
      "DOROTHY MELISSA DEBORAH STEPHANIE REBECCA SHARON LAURA CYNTHIA KATHLEEN AMY ANGELA "
      "SHIRLEY ANNA BRENDA PAMELA EMMA NICOLE HELEN SAMANTHA KATHERINE CHRISTINE DEBRA "
      "RACHEL CAROLYN JANET CATHERINE MARIA HEATHER DIANE RUTH JULIE OLIVIA JOYCE VIRGINIA "
      "VICTORIA KELLY LAUREN CHRISTINA JOAN EVELYN JUDITH MEGAN ANDREA CHERYL HANNAH "
      "JACQUELINE MARTHA GLORIA TERESA ANN SARA MADISON FRANCES KATHRYN JANICE JEAN ABIGAIL "
      "ALICE JULIA JUDY SOPHIA GRACE DENISE AMBER DORIS MARILYN DANIELLE BEVERLY ISABELLA");
  return words;
}

// Takes one draw from the shared generator. The list must not be empty, since there would be no
// place to index.
std::string_view Pick(SplitMix64& random, const std::vector<std::string_view>& words) {
  return words[random.Below(static_cast<std::uint32_t>(words.size()))];
}

// Must agree with kHorseNameChars in packed_name_writer.h: a longer name would make PackName
// throw.
constexpr std::size_t kHorseNameLimit = 24;

// The blank in front is part of the suffix and counts towards the length. The row starts at II
// because the bare name stands for the first.
const char* const kNumerals[] = {" II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};

// "AA", "AB", ... for the rare name that every other try has taken.
std::string Letters(std::size_t n) {
  // Writes n in base 26 with A as zero, lowest digit first, each new letter going in front: 0 is
  // A, 25 is Z, 26 is BA. The loop tests at the end so that 0 still gives a letter. Different n
  // give different strings.
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  } while (n > 0);
  return s;
}

}  // namespace

// Drafts a name without looking at length or earlier names; HorseName checks both. Of ten equal
// draws, three give adjective and noun, two give two nouns, and each other pattern has one.
std::string SampleNames::NewHorseName() {
  std::string name;
  switch (random_.Below(10)) {
    case 0:
    case 1:
    case 2:
      name = std::string(Pick(random_, Adjectives())) + " " + std::string(Pick(random_, Nouns()));
      break;
    case 3:
    case 4:
      name = std::string(Pick(random_, Nouns())) + " " + std::string(Pick(random_, Nouns()));
      break;
    case 5:
      name = std::string(Pick(random_, Nouns())) + "'S " + std::string(Pick(random_, Nouns()));
      break;
    case 6:
      name = std::string(Pick(random_, Verbs())) + " THE " + std::string(Pick(random_, Nouns()));
      break;
    case 7:
      name = std::string(Pick(random_, Titles())) + " " + std::string(Pick(random_, Nouns()));
      break;
    case 8:
      name = std::string(Pick(random_, Adjectives())) + "-" + std::string(Pick(random_, Nouns()));
      break;
    default:
      name = std::string(Pick(random_, Titles())) + " " + std::string(Pick(random_, Surnames()));
      break;
  }
  return name;
}

std::string SampleNames::HorseName() {
  for (int attempt = 0; attempt < 12; ++attempt) {
    std::string name = NewHorseName();
    // The longest draft from the present lists has 10 + 3 + 10 = 23 characters, as in SWEETHEART'S
    // TEMPTATION; longer words would need this test.
    if (name.size() > kHorseNameLimit) continue;
    // The first six tries use bare names only; from the seventh on a numeral is added where one is
    // free and fits.
    if (attempt >= 6) {
      // A taken name comes back as the second, third ... of its line.
      for (const char* numeral : kNumerals) {
        const std::string next = name + numeral;
        // COLONEL VELAZQUEZ-SOTO has 22 characters, so II, III and IV would pass the limit and V
        // is the first that fits. If no numeral will do, the bare name is tried below.
        if (next.size() <= kHorseNameLimit && !horses_.count(next)) {
          name = next;
          break;
        }
      }
    }
    // One insert both tests and reserves the name; a failed insert leads to the next try.
    if (horses_.insert(name).second) return name;
  }
  // Starting at the set's size skips letters that earlier fallbacks probably used, and n rises
  // until one is free. With 700 names stored, the first try is HORSE BAY.
  for (std::size_t n = horses_.size();; ++n) {
    std::string name = "HORSE " + Letters(n);
    if (horses_.insert(name).second) return name;
  }
}

std::string SampleNames::NewPersonName() {
  std::string name =
      std::string(Pick(random_, Surnames())) + " " + std::string(Pick(random_, FirstNames()));
  // Two names in three get a middle initial, so a surname and first name can yield 27 different
  // people. The longest is 14 + 1 + 11 + 2 = 28 characters, well within the 48 of the field, so no
  // length test is needed.
  if (random_.Below(3) != 0) {
    name += ' ';
    name += static_cast<char>('A' + random_.Below(26));
  }
  return name;
}

// People have a set apart from the horses, so a name is unique among people only. Trainers and
// jockeys drawn from one SampleNames object share that set and cannot have the same name.
std::string SampleNames::PersonName() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::string name = NewPersonName();
    if (people_.insert(name).second) return name;
  }
  // Same fallback as for horses, reached after twenty taken names in a row.
  for (std::size_t n = people_.size();; ++n) {
    std::string name = "PERSON " + Letters(n);
    if (people_.insert(name).second) return name;
  }
}

}  // namespace hoofline::dbwriter
