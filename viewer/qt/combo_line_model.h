#pragma once

#include <cstdint>

#include "viewer/qt/core_line_model.h"

namespace hoofline {

class ComboList;

// The combination window's shown lines as a list model (drawn only for the rows in view).
class ComboLineModel : public CoreLineModel {
  Q_OBJECT

 public:
  ComboLineModel(const ComboList& combos, int rowHeight, QObject* parent);

  // Tells the view to read the lines again when they changed since the last call.
  void Update();

 private:
  const ComboList& combos_;
  std::uint64_t revision_ = ~std::uint64_t{0};
};

}  // namespace hoofline
