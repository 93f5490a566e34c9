#pragma once

#include <QAbstractListModel>
#include <cstdint>

namespace hoofline {

class ComboList;

// The combination window's shown lines as a list model: a row's text is converted from CP437
// only when the view asks for it, which it does for the rows it draws.
class ComboLineModel : public QAbstractListModel {
  Q_OBJECT

 public:
  ComboLineModel(const ComboList& combos, int rowHeight, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Tells the view to read the lines again when they changed since the last call.
  void Update();

 private:
  const ComboList& combos_;
  int rowHeight_;
  std::uint64_t revision_ = ~std::uint64_t{0};
};

}  // namespace hoofline
