#pragma once

#include <QString>

namespace hoofline {

// The largest pixel size from `smallest` to `largest` at which `characters` characters 'W' of
// the windows' font family `family` (MappedPixelFont) are at most `room` pixels wide; `smallest`
// when none is. The width grows with the size almost in proportion (the hinting rounds each
// advance), so the search begins at the size that the width at `probePixels` points to and then
// checks its neighbours: every size tried loads a font (a font configuration match, a FreeType
// size, a shaper), and with a probe at a size the screen shows anyway the search loads the
// chosen size and one neighbour instead of one font per size from the largest down.
int FittingPixelSize(const QString& family, int characters, double room, int smallest, int largest,
                     int probePixels);

}  // namespace hoofline
