#pragma once

#include <QIcon>

class QGuiApplication;

namespace hoofline {

// The programs' icon (the horseshoe over the rail), in the sizes the menu entry installs: 48 and
// 256 pixels, built into the program so a window has it wherever the program was installed.
QIcon ProgramIcon();

// Gives every window of the application the program icon, and names the menu entry
// "hoofline.desktop" as the application's own (Wayland compositors match windows to it).
void UseProgramIcon();

}  // namespace hoofline
