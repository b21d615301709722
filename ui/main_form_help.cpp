// The commands of the miscellaneous menu that this window answers itself: help, the home page
// and the about window.

#include "core/app_texts.h"
#include "core/maker.h"
#include "ui/main_form.h"
#include "ui/simple_form.h"

namespace {
const char kHelpFile[] = "help_russian.chm";
const char kHelpMissing[] = "Error 0x00000001! Refer to developer!";
}  // namespace

void TMainForm::mm_Help2Click() {
  const std::string path = AppDir + kHelpFile;
  if (system_.fileExists(path)) {
    system_.shellOpen(window.get(), path);
    return;
  }
  system_.messageBox(window.get(), kHelpMissing, std::string(core::kAppTitle), gui::kMbIconError,
                     gui::TextKind::SystemAnsi);
}

void TMainForm::mm_UpdateClick() { system_.shellOpen(window.get(), std::string(core::kMakerSite)); }

void TMainForm::mm_AboutClick() {
  if (about_) about_->form().showModal();
}
