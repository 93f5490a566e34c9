/*
 * Serves a ComboList's lines through two callbacks and resets the model only when their revision
 * moves.
 */
#include "viewer/qt/combo_line_model.h"

#include "viewer/windows/combo_list.h"

namespace hoofline {

// The callbacks hold combos by reference, so it must outlive the model.
ComboLineModel::ComboLineModel(const ComboList& combos, int rowHeight, QObject* parent)
    : CoreLineModel([&combos] { return combos.Count(); },
                    [&combos](int line) { return combos.Line(line); }, rowHeight, parent),
      combos_(combos) {}

void ComboLineModel::Update() {
  if (combos_.LinesRevision() == revision_) return;
  revision_ = combos_.LinesRevision();
  Reset();
}

}  // namespace hoofline
