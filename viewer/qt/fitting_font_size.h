#pragma once

#include <QString>

namespace hoofline {

// The largest pixel size from `smallest` to `largest` at which `characters` characters 'W' of
// the windows' font family `family` (MappedPixelFont) are at most `room` pixels wide; `smallest`
// when none is. The width grows with the size almost in proportion (the hinting rounds each
// advance), so the search begins at the size that the width at `probePixels` points to and then
// checks its neighbours. Every font size made costs a font configuration match, a FreeType size
// and a shaper, so the neighbours are measured on the probe's own font file set to each size,
// and only the answer is made as a font (which its caller shows anyway) and checked against it;
// with a probe at a size the screen shows anyway no other font is made.
int FittingPixelSize(const QString& family, int characters, double room, int smallest, int largest,
                     int probePixels);

}  // namespace hoofline
