#include "viewer/qt/core_line_model.h"

#include <QSize>
#include <optional>
#include <utility>

#include "viewer/qt/cp437_text.h"

namespace hoofline {
namespace {

// `text` as single bytes when each of its characters is printable ASCII (CP437 draws those bytes
// as the same characters, and no other character of CP437 is one of them in another case).
std::optional<std::string> PrintableAscii(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return std::nullopt;
    bytes.push_back(static_cast<char>(c.unicode()));
  }
  return bytes;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsWith(const std::string& line, const std::string& sought, bool caseSensitive) {
  if (line.size() < sought.size()) return false;
  for (std::size_t i = 0; i < sought.size(); ++i) {
    const bool same =
        caseSensitive ? line[i] == sought[i] : AsciiLower(line[i]) == AsciiLower(sought[i]);
    if (!same) return false;
  }
  return true;
}

}  // namespace

CoreLineModel::CoreLineModel(LineCount count, LineText text, int rowHeight, QObject* parent)
    : QAbstractListModel(parent),
      count_(std::move(count)),
      text_(std::move(text)),
      rowHeight_(rowHeight),
      rows_(count_()) {}

int CoreLineModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant CoreLineModel::data(const QModelIndex& index, int role) const {
  // A row the core no longer holds (its lines changed and Reset is yet to come) shows nothing.
  if (!index.isValid() || index.row() >= rows_ || index.row() >= count_()) return QVariant();
  if (role == Qt::DisplayRole) return FromCp437(text_(index.row()));
  if (role == Qt::SizeHintRole) return QSize(0, rowHeight_);
  return QVariant();
}

QModelIndexList CoreLineModel::match(const QModelIndex& start, int role, const QVariant& value,
                                     int hits, Qt::MatchFlags flags) const {
  const auto type = flags & Qt::MatchTypeMask;
  const std::optional<std::string> sought =
      role == Qt::DisplayRole && type == Qt::MatchStartsWith && !(flags & Qt::MatchRecursive) &&
              start.isValid() && !start.parent().isValid() && !value.toString().isEmpty()
          ? PrintableAscii(value.toString())
          : std::nullopt;
  if (!sought) return QAbstractListModel::match(start, role, value, hits, flags);
  const bool caseSensitive = flags.testFlag(Qt::MatchCaseSensitive);
  // From `start` to the end, then (wrapping) from the top to just before `start`.
  QModelIndexList found;
  const int lines = count_();
  int from = start.row();
  int to = rows_;
  for (int pass = 0; pass < (flags.testFlag(Qt::MatchWrap) ? 2 : 1); ++pass) {
    for (int row = from; row < to && (hits == -1 || found.size() < hits); ++row) {
      if (row < lines && BeginsWith(text_(row), *sought, caseSensitive))
        found.append(index(row, 0));
    }
    from = 0;
    to = start.row();
  }
  return found;
}

void CoreLineModel::Reset() {
  beginResetModel();
  rows_ = count_();
  endResetModel();
}

void CoreLineModel::TextsChanged() {
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::DisplayRole});
}

}  // namespace hoofline
