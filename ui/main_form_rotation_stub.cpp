// Rotation's commands are built with the rotation scheduler; until then the hot keys that run
// them do nothing.

#include "ui/main_form.h"

void TMainForm::pm_backwallClick() {}

void TMainForm::btn_ED_TimerClick() {}
