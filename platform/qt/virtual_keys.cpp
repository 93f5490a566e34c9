/*
 * Maps keys both ways between Qt's codes and Windows virtual codes through one shared table, with
 * F11 and F12 handled beside it and letters, digits and space passed through by value. The two
 * directions are not exact inverses: the keypad's Enter and Backtab fold into 13 and 9, which come
 * back as Return and Tab. No state is kept between calls.
 */
#include "platform/qt/virtual_keys.h"

#include <QKeyEvent>
#include <array>

namespace hoofline {
namespace {

struct KeyPair {
  int virtualKey;
  Qt::Key qtKey;
};

// The named keys; letters, digits and space share their codes with ASCII in both systems.
constexpr std::array<KeyPair, 27> kNamedKeys{{
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},    {13, Qt::Key_Return}, {16, Qt::Key_Shift},
    {17, Qt::Key_Control},  {18, Qt::Key_Alt},   {27, Qt::Key_Escape}, {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown}, {35, Qt::Key_End},   {36, Qt::Key_Home},   {37, Qt::Key_Left},
    {38, Qt::Key_Up},       {39, Qt::Key_Right}, {40, Qt::Key_Down},   {45, Qt::Key_Insert},
    {46, Qt::Key_Delete},   {112, Qt::Key_F1},   {113, Qt::Key_F2},    {114, Qt::Key_F3},
    {115, Qt::Key_F4},      {116, Qt::Key_F5},   {117, Qt::Key_F6},    {118, Qt::Key_F7},
    {119, Qt::Key_F8},      {120, Qt::Key_F9},   {121, Qt::Key_F10},
}};

}  // namespace

int VirtualKeyFromQtKey(int qtKey) {
  if (qtKey == Qt::Key_Enter) return 13;  // the keypad's Enter is Enter too
  if (qtKey == Qt::Key_Backtab) return 9;
  if (qtKey == Qt::Key_F11) return 122;
  if (qtKey == Qt::Key_F12) return 123;
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.qtKey == qtKey) return pair.virtualKey;
  }
  if (qtKey == Qt::Key_Space || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
      (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;
  }
  return 0;
}

Qt::Key QtKeyFromVirtualKey(int virtualKey) {
  if (virtualKey == 122) return Qt::Key_F11;
  if (virtualKey == 123) return Qt::Key_F12;
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.virtualKey == virtualKey) return pair.qtKey;
  }
  // Lower-case codes must stay out of these ranges: 112 is F1 in the table, not 'p', and 97 gives
  // Key_unknown.
  if (virtualKey == 32 || (virtualKey >= '0' && virtualKey <= '9') ||
      (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return static_cast<Qt::Key>(virtualKey);
  }
  return Qt::Key_unknown;
}

QString TextOfVirtualKey(int virtualKey) {
  switch (virtualKey) {
    case 8:
      return QStringLiteral("\b");
    case 9:
      return QStringLiteral("\t");
    case 13:
      return QStringLiteral("\r");
    case 27:
      return QStringLiteral("\x1b");
    default:
      break;
  }
  // Other codes must not become characters: Delete is 46, which as ASCII would type a full stop.
  if (virtualKey == 32 || (virtualKey >= '0' && virtualKey <= '9') ||
      (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return QString(QChar(virtualKey));
  }
  return {};
}

QKeyEvent* TabKeyPress(QEvent* event) {
  // The type is tested before the cast, because other events are not QKeyEvent objects. The result
  // is `event` itself, so it lives no longer than the event does.
  if (event->type() != QEvent::KeyPress) return nullptr;
  auto* key = static_cast<QKeyEvent*>(event);
  return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? key : nullptr;
}

}  // namespace hoofline
