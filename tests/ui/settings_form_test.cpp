// The options dialog: the load at creation, Apply, OK, Default and Close.

#include "core/errors.h"
#include "desktop/calendar_form.h"
#include "tests/support/main_form_fixture.h"

namespace {

// The name under which the log-on value is stored. The value written is the program path in
// quotes.
const std::string kRunName = "Varnok Wallpaper 2008";
const std::string kQuotedProgram = "\"C:\\Program\\wallpaper.exe\"";
// The first calendar colour's default, written to the file as clGradientActiveCaption.
constexpr std::int32_t kGradientActiveCaption = static_cast<std::int32_t>(0x8000001B);

class SettingsFormTest : public MainFormTest {
 protected:
  bool calendarShown() { return program->calendarForm()->form().visible(); }
  fake::Form& mainWindow() { return *factory.forms.at("TMainForm"); }
  fake::Form& dialog() { return *factory.forms.at("TSettingsForm"); }
  // Reads the selection of each colour box in order; index 0 holds Color1.
  std::vector<std::int32_t> colors() {
    std::vector<std::int32_t> values;
    for (auto& box : options().ClrBx_Color) values.push_back(box->selected());
    return values;
  }
  std::vector<std::uint16_t> hotKeys() {
    std::vector<std::uint16_t> values;
    for (auto& editor : options().HotKey) values.push_back(editor->hotKey());
    return values;
  }
  // Every flag the opposite of its default.
  void storeEveryFlagFlipped() {
    system.ini["GENERAL"] = {{"StartWithWin", "1"},
                             {"Minimize", "1"},
                             {"FullScreen", "1"},
                             {"Splash", "0"},
                             {"HideIcons", "1"}};
    system.ini["WALLPAPER"] = {
        {"WallpaperType", "0"}, {"AD", "0"}, {"OnStart", "0"}, {"OnExit", "0"}};
    system.ini["CALENDAR"]["Calendar"] = "1";
  }
  // The defaults are: five boxes off, four on, the placement group at 2, the default colours,
  // seven empty hot key editors, the calendar off and hidden, and no hot keys registered.
  void expectDefaultControls() {
    static const std::vector<std::int32_t> kDefaultColors = {kGradientActiveCaption,
                                                             0xFFFFFF,
                                                             0xFF00FF,
                                                             0xFFFFFF,
                                                             0xFF00FF,
                                                             0x808080,
                                                             0xFF00FF,
                                                             0xFFFFFF};
    TSettingsForm& o = options();
    for (gui::CheckBox* off :
         {o.ChckBx_Autorun.get(), o.ChckBx_Minimize.get(), o.ChckBx_FullScreen.get(),
          o.ChckBx_HideIcons.get(), o.ChckBx_Calendar.get()}) {
      EXPECT_FALSE(off->checked());
    }
    for (gui::CheckBox* on : {o.ChckBx_splash.get(), o.ChckBx_ad.get(), o.ChckBx_OnStart.get(),
                              o.ChckBx_OnExit.get()}) {
      EXPECT_TRUE(on->checked());
    }
    EXPECT_EQ(o.RdGrp_Where->itemIndex(), 2);
    EXPECT_EQ(colors(), kDefaultColors);
    EXPECT_EQ(hotKeys(), std::vector<std::uint16_t>(7, 0));
    EXPECT_FALSE(o.CalendarOn);
    EXPECT_FALSE(calendarShown());
    EXPECT_TRUE(mainWindow().hotKeys.empty());
  }
};

TEST_F(SettingsFormTest, LoadsTheDefaultsWithoutASettingsFile) {
  start();
  TSettingsForm& o = options();
  expectDefaultControls();
  EXPECT_FALSE(main().tmr_Fullscreen->enabled());
  EXPECT_EQ(o.PgCtrl_Settings->activePage(), 0);
  EXPECT_TRUE(system.shell.calls.empty()) << "the load leaves the desktop icons alone";
  EXPECT_TRUE(system.shell.runValues.empty()) << "and the log-on value";
  // The load leaves the shell alone. HotKey[1]'s editor is disabled, yet a stored key for it is
  // still loaded and registered, as the next test shows.
  EXPECT_FALSE(o.HotKey[1]->enabled()) << "the previous-wallpaper key only shows what is stored";
}

TEST_F(SettingsFormTest, LoadsEveryStoredOptionIntoItsControl) {
  storeEveryFlagFlipped();
  // Colours are read by name in any letter case, as $ hex, 0x hex or decimal. "clRed",
  // "$000000FF", "0x0000FF" and "255" all give 0xFF.
  system.ini["CALENDAR"] = {
      {"Calendar", "1"},       {"Color1", "clRed"},     {"Color2", "$000000FF"},
      {"Color3", "0x0000FF"},  {"Color4", "clfuchsia"}, {"Color5", "clBtnFace"},
      {"Color6", "$00123456"}, {"Color7", "255"},       {"Color8", "clMoneyGreen"}};
  // Modifier names are read in any case and order, and "^" is read as well. "Win+Q" gives neither
  // an editor value nor a registration. Keys that are not stored (2, 3 and 6) stay at 0.
  system.ini["HOTKEYS"] = {{"Hotkey0", "alt+ctrl+w"},
                           {"Hotkey1", "^F5"},
                           {"Hotkey4", "Shift+Ctrl+F12"},
                           {"Hotkey5", "Win+Q"}};
  start();
  TSettingsForm& o = options();
  for (gui::CheckBox* box : {o.ChckBx_Autorun.get(), o.ChckBx_Minimize.get(),
                             o.ChckBx_FullScreen.get(), o.ChckBx_HideIcons.get()}) {
    EXPECT_TRUE(box->checked());
  }
  for (gui::CheckBox* box :
       {o.ChckBx_splash.get(), o.ChckBx_ad.get(), o.ChckBx_OnStart.get(), o.ChckBx_OnExit.get()}) {
    EXPECT_FALSE(box->checked());
  }
  EXPECT_EQ(o.RdGrp_Where->itemIndex(), 0);
  // FullScreen=1 is loaded into the main window's tmr_Fullscreen as well as into its checkbox.
  EXPECT_TRUE(main().tmr_Fullscreen->enabled());
  EXPECT_TRUE(o.ChckBx_Calendar->checked());
  EXPECT_TRUE(o.CalendarOn);
  EXPECT_TRUE(calendarShown());
  EXPECT_EQ(colors(), (std::vector<std::int32_t>{0xFF, 0xFF, 0xFF, 0xFF00FF,
                                                 static_cast<std::int32_t>(0x8000000F), 0x123456,
                                                 0xFF, 0xC0DCC0}));
  EXPECT_EQ(hotKeys(), (std::vector<std::uint16_t>{0xC057, 0x4074, 0, 0, 0x607B, 0, 0}));
  EXPECT_EQ(mainWindow().hotKeys,
            (std::map<int, core::HotKeyRegistration>{
                {0, {0x0003, 0x57}}, {1, {0x0002, 0x74}}, {4, {0x0006, 0x7B}}}));
  EXPECT_TRUE(system.messageBoxes.empty());
}

TEST_F(SettingsFormTest, AColourThatIsNeitherANameNorANumberStopsTheLoadThere) {
  system.ini["CALENDAR"] = {{"Calendar", "1"}, {"Color3", "pink"}, {"Color4", "clRed"}};
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"}};
  start();
  // The calendar's own set-up reads the colours too, and says so first.
  EXPECT_EQ(app.errors, std::vector<std::string>(2, "'pink' is not a valid integer value"));
  // Color3 is the failing key, so ClrBx_Color[3] (Color4) and every hot key after it keep 0, and
  // nothing is registered. Start-up continues.
  EXPECT_EQ(options().ClrBx_Color[3]->selected(), 0) << "the keys after it are not read";
  EXPECT_EQ(options().HotKey[0]->hotKey(), 0);
  EXPECT_TRUE(mainWindow().hotKeys.empty());
  EXPECT_TRUE(main().window->visible()) << "start-up goes on";
}

TEST_F(SettingsFormTest, ApplyWritesEveryOptionInItsOrderAndPutsThemIntoEffect) {
  start();
  TSettingsForm& o = options();
  o.ChckBx_Autorun->setChecked(true);
  o.ChckBx_FullScreen->setChecked(true);
  o.ChckBx_HideIcons->setChecked(true);
  // -1 means no placement button is chosen, and Apply writes it as -1.
  o.RdGrp_Where->setItemIndex(-1);
  o.ChckBx_OnExit->setChecked(false);
  o.ChckBx_Calendar->setChecked(true);
  o.ClrBx_Color[2]->setSelected(0x123456);
  o.HotKey[0]->setHotKey(0xC057);
  o.HotKey[6]->setHotKey(0x607B);
  o.btn_apply->onClick();

  // Every key is written, changed or not, in a fixed order: GENERAL, WALLPAPER, CALENDAR, then
  // HOTKEYS. A colour is written as its name where it has one and as $ with eight hex digits
  // otherwise. An empty hot key editor is written as an empty value.
  EXPECT_EQ(system.iniWrites, (std::vector<std::string>{"GENERAL/StartWithWin=1",
                                                        "GENERAL/Minimize=0",
                                                        "GENERAL/FullScreen=1",
                                                        "GENERAL/Splash=1",
                                                        "GENERAL/HideIcons=1",
                                                        "WALLPAPER/WallpaperType=-1",
                                                        "WALLPAPER/AD=1",
                                                        "WALLPAPER/OnStart=1",
                                                        "WALLPAPER/OnExit=0",
                                                        "CALENDAR/Calendar=1",
                                                        "CALENDAR/Color1=clGradientActiveCaption",
                                                        "CALENDAR/Color2=clWhite",
                                                        "CALENDAR/Color3=$00123456",
                                                        "CALENDAR/Color4=clWhite",
                                                        "CALENDAR/Color5=clFuchsia",
                                                        "CALENDAR/Color6=clGray",
                                                        "CALENDAR/Color7=clFuchsia",
                                                        "CALENDAR/Color8=clWhite",
                                                        "HOTKEYS/Hotkey0=Ctrl+Alt+W",
                                                        "HOTKEYS/Hotkey1=",
                                                        "HOTKEYS/Hotkey2=",
                                                        "HOTKEYS/Hotkey3=",
                                                        "HOTKEYS/Hotkey4=",
                                                        "HOTKEYS/Hotkey5=",
                                                        "HOTKEYS/Hotkey6=Shift+Ctrl+F12"}));
  EXPECT_TRUE(main().tmr_Fullscreen->enabled());
  EXPECT_TRUE(o.CalendarOn);
  EXPECT_TRUE(calendarShown());
  // Apply then puts the options into effect: the icons are hidden, the log-on value is set to the
  // quoted program path, and only the non-empty hot key editors, 0 and 6, are registered.
  EXPECT_EQ(system.shell.calls, std::vector<std::string>{"icons hidden"});
  EXPECT_EQ(system.shell.runValues,
            (std::map<std::string, std::string>{{kRunName, kQuotedProgram}}));
  EXPECT_EQ(mainWindow().hotKeys,
            (std::map<int, core::HotKeyRegistration>{{0, {0x0003, 0x57}}, {6, {0x0006, 0x7B}}}));
  EXPECT_TRUE(dialog().visible() == false) << "Apply alone does not show or close the dialog";
}

TEST_F(SettingsFormTest, ApplyReplacesOrRemovesTheLogOnValueWhateverFormItHad) {
  // A ticked box replaces an unquoted stored value with the quoted program path. An unticked box
  // removes the value in either form, and with no value stored it does nothing without error.
  struct Case {
    const char* stored;
    bool ticked;
    std::map<std::string, std::string> after;
  } cases[] = {
      {"C:\\Program\\wallpaper.exe", true, {{kRunName, kQuotedProgram}}},
      {"C:\\Program\\wallpaper.exe", false, {}},
      {"\"C:\\Program\\wallpaper.exe\"", false, {}},
      {nullptr, false, {}},
  };
  start();
  for (const Case& c : cases) {
    system.shell.runValues.clear();
    if (c.stored) system.shell.runValues[kRunName] = c.stored;
    options().ChckBx_Autorun->setChecked(c.ticked);
    options().btn_ApplyClick();
    EXPECT_EQ(system.shell.runValues, c.after) << (c.stored ? c.stored : "none") << " " << c.ticked;
  }
  EXPECT_TRUE(app.errors.empty());
}

TEST_F(SettingsFormTest, ARunKeyThatCannotBeWrittenStopsApplyBeforeTheSettingsFile) {
  start();
  // The run key cannot be opened, so setting the log-on value fails and Apply stops before writing
  // any settings. Unticking asks for a delete instead, which fails silently, and the file is
  // written.
  system.shell.runKeyOpens = false;
  options().ChckBx_Autorun->setChecked(true);
  gui::runGuarded(app, [&] { options().btn_ApplyClick(); });
  EXPECT_EQ(app.errors, std::vector<std::string>{"Failed to set data for 'Varnok Wallpaper 2008'"});
  EXPECT_TRUE(system.iniWrites.empty());

  options().ChckBx_Autorun->setChecked(false);
  options().btn_ApplyClick();
  EXPECT_FALSE(system.iniWrites.empty()) << "a failed delete is no error";
}

TEST_F(SettingsFormTest, OkAppliesAndClosesEvenWhenTheWriteFails) {
  start();
  main().pm_settings->onClick();
  EXPECT_EQ(dialog().modalShowings, 1);
  options().ChckBx_Calendar->setChecked(true);
  options().btn_OK->onClick();
  EXPECT_FALSE(dialog().visible());
  EXPECT_EQ(system.ini["CALENDAR"]["Calendar"], "1");

  main().mm_SettingsClick();
  system.iniReadOnly = true;
  // With the settings file read-only, btn_OKClick throws core::FileError, yet the dialog is
  // already hidden.
  EXPECT_THROW(options().btn_OKClick(), core::FileError);
  EXPECT_FALSE(dialog().visible());
}

TEST_F(SettingsFormTest, CloseWritesNothingAndKeepsTheEditsForTheLiveReaders) {
  start();
  main().mm_SettingsClick();
  // Close writes nothing and leaves registrations alone, but the edited controls keep their values
  // for code that reads them later.
  options().RdGrp_Where->setItemIndex(1);
  options().ChckBx_OnExit->setChecked(false);
  options().HotKey[0]->setHotKey(0xC057);
  options().btn_Close->onClick();
  EXPECT_FALSE(dialog().visible());
  EXPECT_TRUE(system.iniWrites.empty());
  EXPECT_TRUE(mainWindow().hotKeys.empty()) << "registrations change at OK or Apply only";
  EXPECT_EQ(options().RdGrp_Where->itemIndex(), 1);
  EXPECT_FALSE(options().ChckBx_OnExit->checked());
}

TEST_F(SettingsFormTest, DefaultResetsTheControlsAndReleasesEveryHotKeyAtOnceWritingNothing) {
  storeEveryFlagFlipped();
  system.ini["CALENDAR"]["Color2"] = "clRed";
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"}, {"Hotkey5", "Alt+F1"}};
  start();
  ASSERT_EQ(mainWindow().hotKeys.size(), 2u);
  // Start-up's releases are cleared first, so the check below counts only Default's.
  mainWindow().unregisteredHotKeys.clear();

  options().btn_Default->onClick();
  expectDefaultControls();
  // Default releases all seven ids, 0 to 6, in order, including those never registered. It writes
  // nothing and calls nothing in the shell.
  EXPECT_EQ(mainWindow().unregisteredHotKeys, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(system.iniWrites.empty());
  EXPECT_TRUE(system.shell.calls.empty());
  // The full-screen watch keeps running, because Default only resets the controls.
  EXPECT_TRUE(main().tmr_Fullscreen->enabled()) << "the watch follows at the next Apply";
}

TEST_F(SettingsFormTest, TheColoursRoundTripThroughTheSettingsFile) {
  system.ini["CALENDAR"] = {{"Color1", "clBtnFace"},
                            {"Color2", "$00123456"},
                            {"Color3", "clfuchsia"},
                            {"Color4", "$000000FF"},
                            {"Color5", "-1"}};
  start();
  // Read and written back, names come back with their canonical spelling. A number that matches a
  // named colour comes back as the name ($000000FF gives clRed). Other numbers come back as $ with
  // eight hex digits, so -1 gives $FFFFFFFF.
  options().btn_ApplyClick();
  EXPECT_EQ(system.ini["CALENDAR"]["Color1"], "clBtnFace");
  EXPECT_EQ(system.ini["CALENDAR"]["Color2"], "$00123456");
  EXPECT_EQ(system.ini["CALENDAR"]["Color3"], "clFuchsia");
  EXPECT_EQ(system.ini["CALENDAR"]["Color4"], "clRed");
  EXPECT_EQ(system.ini["CALENDAR"]["Color5"], "$FFFFFFFF");
}

}  // namespace
