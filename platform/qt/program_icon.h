#pragma once

#include <QIcon>

class QGuiApplication;

namespace hoofline {

// The programs' window icon (the horseshoe over the rail): the 48-pixel picture of the menu
// entry, built into the program so a window has it wherever the program was installed. Window
// managers draw a window's icon at title-bar and task-bar sizes, which 48 pixels covers; the
// larger views of a desktop (its menu, its window switcher) take the menu entry's own icon
// (scalable, and 48 and 256 pixels). The 256-pixel picture is not given to the windows: an X
// window manager reads every size of the icon as each window opens, which slowed the first
// screen under openbox by about 3 ms.
QIcon ProgramIcon();

// Gives every window of the application the program icon, and names the menu entry
// "hoofline.desktop" as the application's own (Wayland compositors match windows to it).
void UseProgramIcon();

}  // namespace hoofline
