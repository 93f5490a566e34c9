#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QMessageBox;
class QTimer;

namespace hoofline::launcher {

class LauncherCore;

// The launcher's main window: 336 x 278, centred, no visible controls, caption `OwnPath`. Its
// timer `Timer1` runs from the window's creation and drives the core's ticks; when the core
// says so, the window emits ended().
class MainForm : public QWidget {
  Q_OBJECT

 public:
  // Runs the core's FormCreate with `ownPath`.
  MainForm(LauncherCore& core, const std::string& ownPath, QWidget* parent = nullptr);
  ~MainForm() override;

  QTimer* Timer1() const { return timer1_; }

 signals:
  void ended();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CentreOnScreen();
  void Timer1Timer();
  // Errors are shown without waiting, so the timer keeps its count while the box is up.
  void ShowError(const std::string& text);

  LauncherCore& core_;
  QTimer* timer1_;
  std::unique_ptr<QMessageBox> errorBox_;
  bool centred_ = false;
};

}  // namespace hoofline::launcher
