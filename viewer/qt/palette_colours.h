#pragma once

#include <QColor>

namespace hoofline {

// The viewer's own colours.
inline const QColor kMoneyGreen{192, 220, 192};        // the labels
inline const QColor kPrintingTeal{0, 128, 128};        // PRINT while a hard copy runs
inline const QColor kMainWindowColour{255, 253, 248};  // the main window's background

}  // namespace hoofline
