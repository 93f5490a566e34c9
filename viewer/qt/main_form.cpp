#include "viewer/qt/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "common/shortcut.h"
#include "platform/document_opener.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_placement.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/help_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/palette_colours.h"
#include "viewer/qt/qt_hard_copy_printer.h"
#include "viewer/shell/viewer_ini.h"

namespace hoofline {
namespace {

// The places of the four big labels in each layout; each small F-label sits at its big label's
// left, 45 pixels below its top.
struct Layout {
  QSize client;
  QSize glass;
  int glassFontPixels;
  int labelTop;
  int labelLefts[4];
};

constexpr Layout kWideLayout{{970, 557}, {972, 411}, 16, 477, {35, 275, 515, 755}};
constexpr Layout kCompactLayout{{804, 602}, {806, 456}, 19, 525, {12, 212, 412, 612}};

ClickableLabel* MakeLabel(const char* name, const char* caption, QRect place, int pixels, bool bold,
                          bool moneyGreen, QWidget* parent) {
  auto* label = new ClickableLabel(name, caption, parent);
  label->setGeometry(place);
  label->setFont(MappedPixelFont("Lucida Console", pixels, bold));
  if (moneyGreen) label->SetBackground(kMoneyGreen);
  return label;
}

QPushButton* MakeHiddenButton(const char* name, const char* caption, QRect place, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setEnabled(false);
  button->setFocusPolicy(Qt::NoFocus);
  button->hide();
  return button;
}

}  // namespace

MainForm::MainForm(Database& db, StartupGlobals& globals, ViewerSettings settings)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      settings_(std::move(settings)),
      core_(db, globals, *this) {
  setObjectName("MainForm");
  if (settings_.opener == nullptr) {
    ownOpener_ = std::make_unique<XdgDocumentOpener>();
    settings_.opener = ownOpener_.get();
  }
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::gray);
  setPalette(colours);
  CreateControls();
  WireControls();
  setFixedSize(kWideLayout.client);
  // The layout is the user's choice from viewer.ini, read before the window first shows.
  const ViewerIni ini = ReadViewerIni(settings_.ResourcesFolder() + "/viewer.ini");
  if (ini.wideLayout) core_.WideLayout = *ini.wideLayout;
  iniProblem_ = QString::fromLocal8Bit(ini.problem);
  FormCreate();
}

MainForm::~MainForm() = default;

void MainForm::CreateControls() {
  // A line edit lays out its empty text as it is made, in the application's default font and
  // then in its parent's: both are the field's own font meanwhile, so that no font is loaded
  // that the screen does not show (the default font's would also look up its fallback
  // families). The window's font then reaches every control that has none of its own. The
  // default font is set back through QGuiApplication, which sends no widget a font change.
  const QFont fieldFont = NameEdit::FieldFont();
  setFont(fieldFont);
  const QFont applicationFont = QGuiApplication::font();
  QGuiApplication::setFont(fieldFont);
  nameEdit_ = new NameEdit(this);
  QGuiApplication::setFont(applicationFont);
  setFont(MappedPixelFont("Lucida Console", 12));
  nameEdit_->setGeometry(4, 4, 440, 43);
  orient_ = MakeLabel("ORIENT", "[orient]", {444, 4, 180, 45}, 24, false, false, this);
  alternateView_ = MakeLabel("AlternateView", "0", {630, 10, 30, 30}, 16, true, true, this);
  hardCopyLabel_ = MakeLabel("HardCopyLabel", "PRINT", {675, 10, 90, 30}, 24, false, true, this);
  glass_ = new GlassView(this);
  glass_->SetSource(&core_.glass.lines);
  glass_->setGeometry(0, 51, 972, 411);
  // A press on GLASS shows the help window; the name field keeps the keyboard (and no lookup
  // runs). The Enter path still hands GLASS the focus in code.
  glass_->setFocusPolicy(Qt::NoFocus);
  webLinkLabel_ = MakeLabel("WebLinkLabel", "Web Links", {35, 477, 180, 60}, 19, true, true, this);
  f9label_ = MakeLabel("f9label", "F9 ", {35, 522, 30, 15}, 13, false, true, this);
  chartLabel_ = MakeLabel("ChartLabel", "PDF Resources", {275, 477, 180, 60}, 19, true, true, this);
  f10label_ = MakeLabel("f10label", "F10", {275, 522, 30, 15}, 13, false, true, this);
  trainerLabel_ = MakeLabel("TrainerLabel", "TRAINER", {515, 477, 180, 60}, 21, true, true, this);
  f11label_ = MakeLabel("f11label", "F11", {515, 522, 30, 12}, 13, false, true, this);
  jockeyLabel_ = MakeLabel("JockeyLabel", "JOCKEY", {755, 477, 180, 60}, 21, true, true, this);
  f12label_ = MakeLabel("f12label", "F12", {755, 522, 30, 15}, 13, false, true, this);
  chartButton_ = MakeHiddenButton("ChartButton", "CHART", {330, 462, 75, 15}, this);
  trainerButton_ = MakeHiddenButton("TrainerButton", "TRAINER", {570, 462, 75, 15}, this);
  jockeyButton_ = MakeHiddenButton("JockeyButton", "JOCKEY", {810, 462, 75, 15}, this);

  // The brief notice of where a hard copy went: over the foot of GLASS, never focused, never
  // in the way of the mouse.
  printNotice_ = new QLabel(this);
  printNotice_->setObjectName("PrintNotice");
  printNotice_->setFont(MappedPixelFont("Lucida Console", 13, true));
  printNotice_->setFocusPolicy(Qt::NoFocus);
  printNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  printNotice_->setAutoFillBackground(true);
  QPalette noticeColours = printNotice_->palette();
  noticeColours.setColor(QPalette::Window, kMoneyGreen);
  noticeColours.setColor(QPalette::WindowText, Qt::black);
  printNotice_->setPalette(noticeColours);
  printNotice_->setIndent(6);
  printNotice_->hide();
  printNoticeTimer_ = new QTimer(this);
  printNoticeTimer_->setSingleShot(true);
  connect(printNoticeTimer_, &QTimer::timeout, printNotice_, &QLabel::hide);

  setTabOrder(nameEdit_, glass_);
}

void MainForm::WireControls() {
  nameEdit_->onKey = [this](int key, int character) {
    Guarded([&] { core_.NameEditKey(key, character); });
  };
  // The field taking or losing the focus inside the window (the Enter path hands GLASS the
  // focus in code; the focus given back after a message); no lookup runs while the window goes.
  nameEdit_->onEnter = [this] { Guarded([&] { core_.MoveFocus(Focus::NameEdit); }); };
  nameEdit_->onCopyScreen = [this] {
    if (QClipboard* clipboard = QApplication::clipboard())
      clipboard->setText(glass_->VisibleText());
  };
  nameEdit_->onExit = [this] {
    if (!closing_) Guarded([&] { core_.Input([&] { core_.MoveFocus(Focus::Glass); }); });
  };

  connect(glass_, &GlassView::mousePressed, this, &MainForm::GLASSMouseDown);
  connect(glass_, &GlassView::mouseReleased, this, &MainForm::GLASSMouseUp);
  connect(orient_, &ClickableLabel::clicked, this, &MainForm::ORIENTClick);
  connect(alternateView_, &ClickableLabel::clicked, this, &MainForm::AlternateViewClick);
  // A click on a label (or on the F-key label beside it) or on a hidden button runs the core's
  // handler for it.
  using Command = void (ViewerCore::*)();
  const std::pair<ClickableLabel*, Command> labelCommands[] = {
      {hardCopyLabel_, &ViewerCore::HardCopyLabelClick},
      {webLinkLabel_, &ViewerCore::WebLinkLabelClick},
      {f9label_, &ViewerCore::WebLinkLabelClick},
      {chartLabel_, &ViewerCore::ChartLabelClick},
      {f10label_, &ViewerCore::ChartLabelClick},
      {trainerLabel_, &ViewerCore::TrainerLabelClick},
      {f11label_, &ViewerCore::TrainerLabelClick},
      {jockeyLabel_, &ViewerCore::JockeyLabelClick},
      {f12label_, &ViewerCore::JockeyLabelClick},
  };
  for (const auto& [label, command] : labelCommands) {
    connect(label, &ClickableLabel::clicked, this, [this, command = command] {
      Guarded([&] { core_.Input([&] { (core_.*command)(); }); });
    });
  }
  const std::pair<QPushButton*, Command> buttonCommands[] = {
      {chartButton_, &ViewerCore::ChartButtonClick},
      {trainerButton_, &ViewerCore::TrainerButtonClick},
      {jockeyButton_, &ViewerCore::JockeyButtonClick},
  };
  for (const auto& [button, command] : buttonCommands) {
    connect(button, &QPushButton::clicked, this, [this, command = command] {
      Guarded([&] { core_.Input([&] { (core_.*command)(); }); });
    });
  }
}

ClickableLabel* MainForm::label(const QString& objectName) const {
  return findChild<ClickableLabel*>(objectName);
}

void MainForm::FormCreate() {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kMainWindowColour);
  setPalette(colours);
  setAutoFillBackground(true);
  setWindowTitle(QString::fromStdString(settings_.programPath));

  if (settings_.desktopFolder.empty()) {
    CreateDesktopShortcut(settings_.programPath, kShortcutName);
    if (settings_.isWow64) DeleteDesktopShortcut(kLauncherShortcutName);
  } else {
    CreateDesktopShortcut(settings_.programPath, kShortcutName, settings_.desktopFolder);
    if (settings_.isWow64) DeleteDesktopShortcut(kLauncherShortcutName, settings_.desktopFolder);
  }

  Guarded([&] { core_.Input([&] { core_.FormCreate(); }); });
}

void MainForm::ApplyLayout(bool wide) {
  const Layout& layout = wide ? kWideLayout : kCompactLayout;
  setFixedSize(layout.client);
  glass_->resize(layout.glass);
  glass_->SetFontPixelHeight(layout.glassFontPixels);
  ClickableLabel* big[4] = {webLinkLabel_, chartLabel_, trainerLabel_, jockeyLabel_};
  ClickableLabel* small[4] = {f9label_, f10label_, f11label_, f12label_};
  for (int i = 0; i < 4; ++i) {
    big[i]->move(layout.labelLefts[i], layout.labelTop);
    small[i]->move(layout.labelLefts[i], layout.labelTop + 45);
    small[i]->raise();
  }
  printNotice_->setGeometry(0, glass_->geometry().bottom() - 21, layout.client.width(), 22);

  // Centred on the screen, then up: to the top edge (compact) or half way (wide).
  QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
  }
  QCoreApplication::processEvents();
  move(x(), wide ? y() / 2 : 0);
  // The frame is drawn as the window first shows: a top edge of 0 set before would leave the
  // caption above the screen.
  KeepOnScreenWhenShown(*this);
  QCoreApplication::processEvents();
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void MainForm::FormShow() {
  ApplyLayout(core_.WideLayout);
  Guarded([&] { core_.FormShow(settings_.ResourcesFolder()); });
  if (!iniProblem_.isEmpty()) ShowMessageText(iniProblem_);
  nameEdit_->setFocus(Qt::OtherFocusReason);
  nameEdit_->RenewCaret();
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // No lookup runs while the window goes: the name field losing the focus now is no command.
  closing_ = true;
  if (helpForm_ != nullptr) helpForm_->hide();
  Guarded([&] { core_.FormClose(); });
  event->accept();
  emit closed();
}

void MainForm::ORIENTClick() {
  Guarded([&] { core_.ORIENTClick(); });
  // The window stays centred sideways; it goes to the top edge, or half way up from where it is.
  move(x(), core_.WideLayout ? y() / 2 : 0);
  KeepOnScreen(*this);
}

void MainForm::AlternateViewClick() {
  Guarded([&] { core_.AlternateViewClick(); });
  alternateView_->setText(QString::number(core_.FigureView));
}

void MainForm::GLASSMouseDown() {
  if (HelpForm* help = helpForm()) help->ShowOver(this);
}

void MainForm::GLASSMouseUp() {
  if (helpForm_ != nullptr) helpForm_->Dismiss();
}

void MainForm::ReportError(const std::exception& error) {
  ShowMessageText(QString::fromLocal8Bit(error.what()));
  // The abandoned command may have left the focus on GLASS, where no key does anything.
  if (!closing_ && isVisible() && QApplication::focusWidget() != nameEdit_ &&
      QApplication::activeModalWidget() == nullptr) {
    nameEdit_->setFocus(Qt::OtherFocusReason);
  }
  // The keys the command posted before it failed still come, each as an input of its own.
  if (!closing_ && core_.PendingKeys() > 0) {
    QTimer::singleShot(0, this, [this] { Guarded([&] { core_.DeliverPostedKeys(); }); });
  }
}

void MainForm::ShowPrintNotice(const QString& text) {
  printNotice_->setText(text);
  printNotice_->show();
  printNotice_->raise();
  printNoticeTimer_->start(8000);
}

}  // namespace hoofline
