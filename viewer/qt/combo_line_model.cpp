#include "viewer/qt/combo_line_model.h"

#include <QSize>

#include "viewer/qt/cp437_text.h"
#include "viewer/windows/combo_list.h"

namespace hoofline {

ComboLineModel::ComboLineModel(const ComboList& combos, int rowHeight, QObject* parent)
    : QAbstractListModel(parent), combos_(combos), rowHeight_(rowHeight) {}

int ComboLineModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : combos_.Count();
}

QVariant ComboLineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= combos_.Count()) return QVariant();
  if (role == Qt::DisplayRole) return FromCp437(combos_.Line(index.row()));
  if (role == Qt::SizeHintRole) return QSize(0, rowHeight_);
  return QVariant();
}

void ComboLineModel::Update() {
  if (combos_.LinesRevision() == revision_) return;
  revision_ = combos_.LinesRevision();
  beginResetModel();
  endResetModel();
}

}  // namespace hoofline
