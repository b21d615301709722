// The options dialog's Russian interface texts.

#include "core/cp1251.h"
#include "ui/settings_form.h"

// Sets captions for the window, the tab sheets and most controls. The splash check box, the style
// choices, the hot key labels and the transparent-colour label keep the captions given at layout.
// Every text here goes through cp1251 except the plain OK.
void TSettingsForm::ApplyInterfaceTexts() {
  using core::cp1251;
  window->setText(cp1251("Настройки"));
  TbSht_GENERAL->setText(cp1251("Общие"));
  ChckBx_Autorun->setText(cp1251("Запускаться при старте Windows"));
  ChckBx_Minimize->setText(cp1251("Сворачиваться при запуске"));
  ChckBx_FullScreen->setText(
      cp1251("Выключать Varnok Wallpaper при запуске полноэкранного приложения"));
  ChckBx_HideIcons->setText(cp1251("Скрыть значки рабочего стола"));
  TbSht_wallpaper->setText(cp1251("Обои"));
  // Sets only the frame caption; the three style choices keep their layout captions.
  RdGrp_Where->setText(cp1251("Устанавливать обои"));
  GrpBx_SFW->setText(cp1251("Устанавливать фиксированную картинку..."));
  ChckBx_OnStart->setText(cp1251("При запуске программы"));
  ChckBx_OnExit->setText(cp1251("При выходе из программы"));
  ChckBx_ad->setText(cp1251("Устанавливать обои на Active Desktop"));
  TbSht_Calendar->setText(cp1251("Календарь"));
  ChckBx_Calendar->setText(cp1251("Включить"));
  // Listed in colour-row order, so entry 0 labels row 0, which applyCalendarColors sends as
  // calendar colour 1.
  const char* colorLabels[kColorCount] = {"Цвет фона заголовка",
                                          "Цвет шрифта заголовка",
                                          "Цвет фона месяца",
                                          "Цвет шрифта активного месяца",
                                          "Цвет шрифта неактивного месяца",
                                          "Цвет фона выходных",
                                          "Цвет панели времени",
                                          "Цвет шрифта времени"};
  for (std::size_t row = 0; row < lbl_Color.size(); ++row) {
    lbl_Color[row]->setText(cp1251(colorLabels[row]));
  }
  lbl_Hint->setText(cp1251("Подсказка: прозрачный цвет -"));
  TbSht_HotKeys->setText(cp1251("Горячие клавиши"));
  btn_Default->setText(cp1251("По умолчанию"));
  btn_OK->setText("OK");
  btn_Close->setText(cp1251("Закрыть"));
  btn_apply->setText(cp1251("Применить"));
}
