#pragma once

#include <QFont>
#include <QString>

namespace hoofline {

// The windows name their fonts by Windows family names. The fixed-pitch ones ("Lucida Console",
// "Consolas", "Terminal", "Courier New", "Courier") map to DejaVu Sans Mono, asked for by name
// and with the monospace hint so that another installed monospace font does not take over
// (its box-drawing glyphs join and it has the CP437 glyph of code 127). "MS Sans Serif" maps
// to DejaVu Sans. Other names are passed on unchanged.
QString MappedFontFamily(const QString& windowsFamily);
bool IsFixedPitchFamily(const QString& windowsFamily);

// A font of `pixelSize` screen pixels (the windows' font sizes are pixels, not scaled with the
// system's text size).
QFont MappedPixelFont(const QString& windowsFamily, int pixelSize, bool bold = false);
// A font of `pointSize` points, for the printer canvas.
QFont MappedPointFont(const QString& windowsFamily, int pointSize, bool bold = false);

}  // namespace hoofline
