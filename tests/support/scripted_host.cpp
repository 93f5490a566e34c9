#include "tests/support/scripted_host.h"

#include <stdexcept>

namespace hoofline {

namespace {

// The key that types a character (its virtual key code), 0 for characters without one here.
int KeyOfCharacter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (c == ' ' || c == kKeyEnter || c == kKeyEscape || c == kKeyTab || c == kKeyBackspace) return c;
  return 0;
}

}  // namespace

void ScriptedHost::Attach(ViewerCore& core) {
  core_ = &core;
  core.postedKeys.onPosted = [this](int key) { postedKeys.push_back(key); };
}

ViewerCore& ScriptedHost::Core() const {
  if (core_ == nullptr) throw std::logic_error("ScriptedHost: no core attached");
  return *core_;
}

void ScriptedHost::PressKey(int virtualKey) {
  Core().NameEditKey(virtualKey, CharacterOfKey(virtualKey));
}

void ScriptedHost::TypeText(const std::string& text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    Core().NameEditKey(KeyOfCharacter(u), u);
  }
}

void ScriptedHost::ClickGlass() {
  // A press on GLASS shows the help window only: nothing moves, posted keys are delivered.
  Pump();
}

void ScriptedHost::FocusNameEdit() {
  Core().MoveFocus(Focus::NameEdit);
}

void ScriptedHost::PostKey(int virtualKey) {
  Core().PostKey(virtualKey);
}

void ScriptedHost::Pump() {
  Core().DeliverPostedKeys();
}

std::size_t ScriptedHost::PendingKeys() const {
  return Core().PendingKeys();
}

int ScriptedHost::ShowModal(SideWindow window) {
  modalsShown.push_back(window);
  return answerModal ? answerModal(window) : kModalCancelled;
}

void ScriptedHost::EditNameField(int /*virtualKey*/, int character) {
  EditPlainField(nameText, character, ViewerCore::kNameFieldLength);
}

}  // namespace hoofline
