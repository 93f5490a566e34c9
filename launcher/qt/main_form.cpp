/*
 * Runs the main window as a thin shell around LauncherCore: a repeating timer hands each timeout
 * to the core, whose answer can bring an error box, the end, or both. The constructor starts the
 * timer before it runs the core's FormCreate, so the first interval is counted from there. The
 * window does not quit by itself: it emits ended(), which RunLauncher connects to the
 * application's quit.
 */
#include "launcher/qt/main_form.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "launcher/launcher_core.h"

namespace hoofline::launcher {

MainForm::MainForm(LauncherCore& core, const std::string& ownPath, QWidget* parent)
    : QWidget(parent), core_(core), timer1_(new QTimer(this)) {
  setObjectName("MainForm");
  setFixedSize(336, 278);
  CentreOnScreen();

  timer1_->setObjectName("Timer1");
  timer1_->setInterval(kTimer1IntervalMilliseconds);
  // Precise: the second tick decides when the single-instance lock becomes free again.
  timer1_->setTimerType(Qt::PreciseTimer);
  connect(timer1_, &QTimer::timeout, this, &MainForm::Timer1Timer);
  timer1_->start();

  const std::string error = core_.FormCreate(ownPath);
  setWindowTitle(QString::fromStdString(core_.Caption()));
  if (!error.empty()) ShowError(error);
}

MainForm::~MainForm() = default;

void MainForm::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  // move() places the frame's corner, not the client area's, so the frame's rectangle is the one
  // centred.
  move(frame.topLeft());
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The frame's size is known only once the window exists: centre the whole window again.
  if (!centred_) {
    // Only the first show centres again; a window moved and then shown once more keeps its place.
    centred_ = true;
    CentreOnScreen();
  }
}

void MainForm::Timer1Timer() {
  const LauncherCore::Tick tick = core_.Timer1Timer();
  if (!tick.error.empty()) ShowError(tick.error);
  if (tick.end) {
    timer1_->stop();
    emit ended();
  }
}

void MainForm::ShowError(const std::string& text) {
  std::fprintf(stderr, "Hoofline16: %s\n", text.c_str());
  // Replacing the pointer destroys an earlier box, so the newest error is the one left on screen.
  errorBox_ = std::make_unique<QMessageBox>(QMessageBox::Critical,
                                            QGuiApplication::applicationDisplayName(),
                                            QString::fromStdString(text), QMessageBox::Ok);
  errorBox_->setObjectName("launcherErrorBox");
  errorBox_->setWindowModality(Qt::NonModal);
  errorBox_->show();
}

}  // namespace hoofline::launcher
