#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "common/cp437.h"

namespace hoofline {

// CP437 text of the core as the Unicode text the widgets draw.
inline QString FromCp437(const std::string& text) {
  return QString::fromUtf8(Cp437ToUtf8(text));
}

template <typename Container>
QStringList FromCp437Rows(const Container& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::string& row : rows) texts << FromCp437(row);
  return texts;
}

// Text typed or shown in a widget back into the core's single-byte text (characters outside
// Latin-1 become "?"; the name field only holds ASCII).
inline std::string ToSingleByte(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) bytes += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
  return bytes;
}

}  // namespace hoofline
