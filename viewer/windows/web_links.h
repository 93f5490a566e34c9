#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "viewer/windows/window_keys.h"

namespace hoofline {

// The web-link window (TWebLinkForm) without its widgets: three fixed lines, their web
// addresses and the selected line, which is kept from one opening to the next (none at first).
//
// The addresses are settings: compiled-in defaults, each replaceable by a key of the file
// weblinks.ini in the resources folder:
//
//   [WebLinks]
//   UpdatePage = https://quillmoor.example/index.htm
//   EquibaseHorsemen = https://www.equibase.com/static/horsemen/horsemenarea.html
//   DailyRacingForm = https://www.drf.com/
//
// Keys are matched without regard to letter case; lines starting with ";" or "#" are comments.
// A value is used only when it is a plain http or https address of at most 8,000 characters (it
// is handed to the desktop's opener); anything else keeps the default. The file is read only when
// it is a regular file of at most 64 KiB, opened without waiting (a pipe or a device in its
// place is refused, never read); a refused file or address is said in SettingsProblem().
class WebLinks {
 public:
  static constexpr int kLineCount = 3;
  static constexpr int kVisibleRows = 3;  // all three lines, so a page reaches the far end
  static constexpr int kUpdateLine = 0;   // choosing it also ends the viewer
  static constexpr int kStayOpen = hoofline::kStayOpen;
  static const std::array<std::string, kLineCount> kLines;
  static const std::array<std::string, kLineCount> kDefaultAddresses;
  static const std::array<std::string, kLineCount> kSettingKeys;
  static const std::string kSettingsFileName;  // "weblinks.ini"
  static constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;
  static constexpr std::size_t kMaxAddressLength = 8000;

  WebLinks() : addresses_(kDefaultAddresses) {}

  // The defaults, then the overrides of resourcesFolder/weblinks.ini when it can be read.
  void LoadSettings(const std::string& resourcesFolder);
  // What the last LoadSettings refused (the file, or an address too long), one line each, the
  // defaults being used instead; empty when nothing was refused.
  const std::string& SettingsProblem() const { return problem_; }
  // The defaults with the overrides of one INI text; a refused address is added to `problem`
  // (when given) as a line.
  static std::array<std::string, kLineCount> ParseSettings(const std::string& iniText,
                                                           std::string* problem = nullptr);
  // An http:// or https:// address with a host and no blanks, control or non-ASCII bytes.
  static bool IsWebAddress(const std::string& text);

  const std::array<std::string, kLineCount>& Addresses() const { return addresses_; }
  const std::string& Address(int line) const { return addresses_.at(line); }

  int Selected() const { return selected_; }
  void Select(int line);

  // Esc -> kModalCancelled, Enter -> kModalChosen.
  int KeyPress(int character);
  // The navigation keys move the selection as a list box of 3 visible rows does.
  void KeyDown(int virtualKey);
  // Any mouse button: the line under the pointer is selected, then kModalChosen.
  int MouseDown(int line);
  // The list lost the focus: kModalCancelled.
  int FocusLost() const;

 private:
  std::array<std::string, kLineCount> addresses_;
  std::string problem_;
  int selected_ = -1;
};

}  // namespace hoofline
