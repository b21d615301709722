// The options dialog's controls, placed as the dialog is designed: 426 x 352 client pixels, four
// pages above four buttons. Most captions come with the interface texts.

#include <string>

#include "core/cp1251.h"
#include "ui/settings_form.h"

using gui::ControlArgs;
using gui::Rect;

namespace {

// Every control built through this helper uses interface texts. The fields after the text keep
// their defaults.
ControlArgs at(std::string name, gui::Control* parent, Rect rect, std::string text = {}) {
  return {std::move(name), parent, rect, std::move(text), gui::TextKind::Interface};
}

// The buttons start 7 pixels below the page control's bottom edge (8 + 305 = 313) and end at 345,
// inside the 352-pixel client height.
constexpr int kButtonTop = 320;
constexpr int kButtonWidth = 93;
constexpr int kButtonHeight = 25;

// The general page's check boxes step down by 24 pixels: 16, 40, 64, 88, 112.
constexpr int kCheckLeft = 16;
constexpr int kCheckWidth = 370;
constexpr int kCheckHeight = 17;

// Colour row i sits at 40 + 28·i, so row 7 is at 236, and the hint below the last row is at 40 +
// 8·28 + 4 = 268.
constexpr int kColorTop = 40;
constexpr int kColorRowHeight = 28;
constexpr int kColorBoxLeft = 232;
constexpr int kColorBoxWidth = 153;

// The hot key rows from top to bottom, by id.
constexpr int kHotKeyRowIds[core::kHotKeyCount] = {0, 1, 6, 5, 2, 3, 4};
// Indexed by hot key id, not by row, so each caption lands beside its own editor wherever the row
// order places it.
constexpr const char* kHotKeyLabels[core::kHotKeyCount] = {
    "Установить обои",
    "Предыдущая обоина",
    "Свернуть Varnok Wallpaper",
    "Восстановить Varnok Wallpaper",
    "Выйти из Varnok Wallpaper",
    "Запустить ScreenSaver",
    "Включить/выключить смену обоев",
};
// The editors sit at the right of each 24-pixel row. Their labels start at 8 and are 250 pixels
// wide.
constexpr int kHotKeyLeft = 272;
constexpr int kHotKeyTop = 8;
constexpr int kHotKeyRowHeight = 24;

}  // namespace

TSettingsForm::TSettingsForm(gui::Factory& factory, gui::System& system, TMainForm& main,
                             TCalendarForm& calendar)
    : SimpleForm(factory,
                 {"TSettingsForm", "", 426, 352, gui::Border::Dialog, gui::TextKind::Interface}),
      factory_(factory),
      system_(system),
      main_(main),
      calendar_(calendar) {
  gui::Form* w = window.get();
  // The page control spans 8 to 417 horizontally, which matches the right edge of the last button
  // (324 + 93).
  PgCtrl_Settings = factory.pageControl(at("PgCtrl_Settings", w, {8, 8, 409, 305}));
  TbSht_GENERAL = factory.tabSheet(at("TbSht_GENERAL", PgCtrl_Settings.get(), {}));
  TbSht_wallpaper = factory.tabSheet(at("TbSht_wallpaper", PgCtrl_Settings.get(), {}));
  TbSht_Calendar = factory.tabSheet(at("TbSht_Calendar", PgCtrl_Settings.get(), {}));
  TbSht_HotKeys = factory.tabSheet(at("TbSht_HotKeys", PgCtrl_Settings.get(), {}));
  // The page builders need the tab sheets, and bindEvents needs the buttons, so this order is
  // required.
  createGeneralPage();
  createWallpaperPage();
  createCalendarPage();
  createHotKeysPage();

  // Only OK gets a caption here; the other buttons take theirs from ApplyInterfaceTexts.
  auto button = [&](const char* name, int left, const char* text = "") {
    return factory.button(at(name, w, {left, kButtonTop, kButtonWidth, kButtonHeight}, text));
  };
  btn_Default = button("btn_Default", 8);
  btn_OK = button("btn_OK", 132, "OK");
  btn_Close = button("btn_Close", 228);
  btn_apply = button("btn_apply", 324);
  bindEvents();
}

void TSettingsForm::createGeneralPage() {
  gui::Control* page = TbSht_GENERAL.get();
  auto check = [&](const char* name, int top, std::string text = {}) {
    return factory_.checkBox(
        at(name, page, {kCheckLeft, top, kCheckWidth, kCheckHeight}, std::move(text)));
  };
  ChckBx_Autorun = check("ChckBx_Autorun", 16);
  ChckBx_Minimize = check("ChckBx_Minimize", 40);
  ChckBx_FullScreen = check("ChckBx_FullScreen", 64);
  // This is the only general-page caption set here. ApplyInterfaceTexts sets the other four but
  // not this one.
  ChckBx_splash = check("ChckBx_splash", 88, core::cp1251("Показывать Splash Screen при запуске"));
  ChckBx_HideIcons = check("ChckBx_HideIcons", 112);
}

void TSettingsForm::createWallpaperPage() {
  gui::Control* page = TbSht_wallpaper.get();
  // The style choices keep the captions given here; the frame's comes with the interface texts.
  RdGrp_Where = factory_.radioGroup(
      at("RdGrp_Where", page, {16, 16, 185, 81}),
      {core::cp1251("По центру"), core::cp1251("Рядом"), core::cp1251("Растянуть")});
  ChckBx_ad = factory_.checkBox(at("ChckBx_ad", page, {16, 112, kCheckWidth, kCheckHeight}));
  GrpBx_SFW = factory_.groupBox(at("GrpBx_SFW", page, {16, 144, 369, 73}));
  ChckBx_OnStart = factory_.checkBox(at("ChckBx_OnStart", page, {32, 168, 337, kCheckHeight}));
  ChckBx_OnExit = factory_.checkBox(at("ChckBx_OnExit", page, {32, 192, 337, kCheckHeight}));
}

void TSettingsForm::createCalendarPage() {
  gui::Control* page = TbSht_Calendar.get();
  ChckBx_Calendar =
      factory_.checkBox(at("ChckBx_Calendar", page, {kCheckLeft, 12, kCheckWidth, kCheckHeight}));
  for (int i = 0; i < kColorCount; ++i) {
    const std::string n = std::to_string(i + 1);
    int top = kColorTop + i * kColorRowHeight;
    auto row = static_cast<std::size_t>(i);
    // The label sits 4 pixels lower than its 22-pixel colour box, so the 13-pixel text is about
    // centred on it ((22 − 13) / 2 = 4.5).
    lbl_Color[row] = factory_.label(at("lbl_Color" + n, page, {kCheckLeft, top + 4, 200, 13}),
                                    gui::LabelLook::Plain);
    ClrBx_Color[row] =
        factory_.colorBox(at("ClrBx_Color" + n, page, {kColorBoxLeft, top, kColorBoxWidth, 22}));
  }
  int hintTop = kColorTop + kColorCount * kColorRowHeight + 4;
  lbl_Hint =
      factory_.label(at("lbl_Hint", page, {kCheckLeft, hintTop, 170, 13}), gui::LabelLook::Plain);
  // Its caption and look are fixed here; ApplyInterfaceTexts sets only the hint beside it.
  lbl_Transparent = factory_.label(at("lbl_Transparent", page, {190, hintTop, 60, 13}, "Fuchsia"),
                                   gui::LabelLook::Fuchsia);
}

void TSettingsForm::createHotKeysPage() {
  gui::Control* page = TbSht_HotKeys.get();
  // Made in id order, which is the keyboard's tab order; placed in the rows' order.
  int rowOf[core::kHotKeyCount] = {};
  // Inverts the row-to-id table. For example, id 6 is row 2, so its editor is at 8 + 2·24 = 56,
  // and id 2 is row 4, at 104.
  for (int row = 0; row < core::kHotKeyCount; ++row) rowOf[kHotKeyRowIds[row]] = row;
  for (std::size_t id = 0; id < HotKey.size(); ++id) {
    const std::string n = std::to_string(id);
    int top = kHotKeyTop + rowOf[id] * kHotKeyRowHeight;
    // Setting the label at top + 4 lines its 13-pixel text up with the 19-pixel editor.
    HotKey[id] = factory_.hotKeyEdit(at("HotKey" + n, page, {kHotKeyLeft, top, 113, 19}));
    Lbl_hk[id] = factory_.label(
        at("Lbl_hk" + n, page, {8, top + 4, 250, 13}, core::cp1251(kHotKeyLabels[id])),
        gui::LabelLook::Plain);
  }
  // Shows what the settings file holds for the previous-wallpaper key; not to be edited.
  HotKey[1]->setEnabled(false);
}
