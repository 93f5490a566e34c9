#pragma once

#include <QWidget>

namespace hoofline::launcher {

// The launcher's splash window, shown while the main window is created: 336 x 278 at 720, 240,
// no controls, caption "    initializing...".
class Splash : public QWidget {
  Q_OBJECT

 public:
  explicit Splash(QWidget* parent = nullptr);
};

}  // namespace hoofline::launcher
