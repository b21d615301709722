// The update check: the library beside the program is bound once at start-up and called then,
// from the menu and once a day. Without it nothing of this happens.
#include "core/app_texts.h"
#include "ui/main_form.h"

void TMainForm::LoadUpdateLibrary() {
  UpdateLibHandle = system_.loadLibrary(AppDir + std::string(core::kUpdateLibraryFile));
  if (!UpdateLibHandle) return;
  UpdateProc = UpdateLibHandle->updateEntry();
  if (!UpdateProc) return;  // the library stays loaded until exit
  pm_update->setEnabled(true);
  Tmr_Update->setEnabled(true);
  checkForUpdate(true);
}

void TMainForm::pm_updateClick() { checkForUpdate(false); }

void TMainForm::Tmr_UpdateTimer() { checkForUpdate(true); }

void TMainForm::checkForUpdate(bool quiet) {
  if (UpdateProc)
    UpdateProc(std::string(core::kVersionFileUrl), 0, std::string(core::kBuild), quiet);
}

// The shut-down query saves and the program goes on: nothing may call into the freed library.
void TMainForm::releaseUpdateLibrary() {
  UpdateProc = nullptr;
  pm_update->setEnabled(false);
  UpdateLibHandle.reset();
}
