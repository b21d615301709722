// Setting the selected entry as the desktop wallpaper.

#include "ui/main_form.h"

// Stands in until applying a wallpaper is built.
void TMainForm::mm_SetWallClick() {}
