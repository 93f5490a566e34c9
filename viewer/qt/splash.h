#pragma once

#include <QWidget>

namespace hoofline {

// TSplash: the empty window shown, centred on the screen, while the windows are created.
class Splash : public QWidget {
  Q_OBJECT

 public:
  Splash();
  // Shows it with `caption` and paints it at once.
  void ShowNow(const QString& caption);
};

}  // namespace hoofline
