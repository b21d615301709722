// The global hot keys of the options dialog's rows, registered for the main window.

#include "core/app_texts.h"
#include "ui/main_form.h"
#include "ui/settings_form.h"

bool RegisterOneHK(gui::Form& window, int id, std::uint16_t shortcut) {
  window.unregisterHotKey(id);
  core::HotKeyRegistration registration = core::hotKeyRegistration(shortcut);
  return window.registerHotKey(id, registration.modifiers, registration.virtualKey);
}

// A refused combination must not end the program: Apply has stored it already, and every later
// start would end the same way. The other rows keep working.
void TSettingsForm::RegisterHK() {
  bool refused = false;
  for (std::size_t id = 0; id < HotKey.size(); ++id) {
    std::uint16_t shortcut = HotKey[id]->hotKey();
    if (shortcut != 0 && !RegisterOneHK(main_.form(), static_cast<int>(id), shortcut)) {
      refused = true;
    }
  }
  if (refused) {
    system_.messageBox(window.get(), "Error 0x00000002! Refer to developer!",
                       std::string(core::kAppTitle), gui::kMbIconError, gui::TextKind::SystemAnsi);
  }
}

void TSettingsForm::UnregisterHK() {
  for (std::size_t id = 0; id < HotKey.size(); ++id) {
    if (HotKey[id]->hotKey() == 0) main_.form().unregisterHotKey(static_cast<int>(id));
  }
}
