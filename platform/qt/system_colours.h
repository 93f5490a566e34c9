#pragma once

#include <QColor>

namespace hoofline {

// The Windows system colours that some of the windows name, as the standard Windows
// colour scheme has them. They stay fixed here rather than following the desktop theme, so the
// windows look the same everywhere (yellow names on black, for instance).
inline QColor InactiveCaptionTextColour() {
  return QColor(0, 0, 0);
}  // clInactiveCaptionText
inline QColor GrayTextColour() {
  return QColor(109, 109, 109);
}  // clGrayText
inline QColor HighlightColour() {
  return QColor(0, 120, 215);
}  // clHighlight
inline QColor HighlightTextColour() {
  return QColor(255, 255, 255);
}  // clHighlightText

}  // namespace hoofline
