#include "viewer/qt/core_line_model.h"

#include <QSize>
#include <utility>

#include "viewer/qt/cp437_text.h"

namespace hoofline {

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

void CoreLineModel::Reset() {
  beginResetModel();
  rows_ = count_();
  endResetModel();
}

void CoreLineModel::TextsChanged() {
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::DisplayRole});
}

}  // namespace hoofline
