#pragma once

#include <QAbstractListModel>
#include <functional>
#include <string>

namespace hoofline {

// Lines the core holds, as a list model: a row's text is asked of the core and converted from
// CP437 only when the view wants it, which it does for the rows it draws, so a long list costs
// the view nothing per line. The number of rows the view sees changes only through Reset, as a
// model must tell its view before the rows change.
class CoreLineModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using LineCount = std::function<int()>;
  using LineText = std::function<std::string(int line)>;

  CoreLineModel(LineCount count, LineText text, int rowHeight, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // As the list model's own search (the list's search as the user types a letter), but a line
  // is compared in the core's text, unconverted, when the text sought is printable ASCII and
  // is to begin the line.
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                              Qt::MatchWrap)) const override;

  // The core made its lines anew: the view counts them again, forgets its selection and its
  // current row, and draws them.
  void Reset();
  // The same number of lines, some with new texts: the view draws them again and keeps its
  // selection.
  void TextsChanged();

 private:
  LineCount count_;
  LineText text_;
  int rowHeight_;
  int rows_;
};

}  // namespace hoofline
