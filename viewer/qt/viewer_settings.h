#pragma once

#include <functional>
#include <string>

namespace hoofline {

class DocumentOpener;

// What the main window takes from its surroundings. The start-up fills it from the running
// program and its environment; tests point it at temporary folders and their own opener.
struct ViewerSettings {
  // The running program's full path: the window's caption and the desktop shortcut's target.
  std::string programPath;
  // The user's profile folder; the resources and prints folders lie under it.
  std::string userProfile;
  // Whether the program runs on a 64-bit system (the launcher's shortcut is then removed).
  bool isWow64 = false;
  // Where desktop shortcuts go; empty: the user's desktop folder.
  std::string desktopFolder;
  // Whether a printer is installed; unset: asks the print system. Without one a hard copy is
  // written as a PDF file into PrintsFolder().
  std::function<bool()> printerInstalled;
  // Opens documents and web pages; null: xdg-open.
  DocumentOpener* opener = nullptr;

  // userProfile + "/QuillmoorData/Hoofline/Resources": History.Lst and the condition books.
  std::string ResourcesFolder() const { return userProfile + "/QuillmoorData/Hoofline/Resources"; }
  // userProfile + "/QuillmoorData/Hoofline/Prints": hard copies written as PDF files.
  std::string PrintsFolder() const { return userProfile + "/QuillmoorData/Hoofline/Prints"; }
};

}  // namespace hoofline
