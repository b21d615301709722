// Start-up set-up from the settings file, closing, the hot keys of the window, and the exit save.

#include <set>

#include "core/random_index.h"
#include "tests/support/main_form_fixture.h"

namespace {

const std::string kList = "C:\\Lists\\sea.wlt";

// Without a settings file, the defaults apply: 10 minutes, so a 600000 ms interval, no current or
// previous entry, and hidden list controls and preview. The splash is destroyed, and nothing is
// written to the settings file.
TEST_F(MainFormTest, StartsWithDefaultsWithoutASettingsFile) {
  start();
  EXPECT_EQ(app.title(), kTitle);
  EXPECT_EQ(caption(), kTitle);
  EXPECT_EQ(main().SpnEdt_Min->value(), 10);
  EXPECT_EQ(main().Tmr_ChangeWallpaper->interval(), 600000u);
  EXPECT_FALSE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_EQ(main().btn_path->text(), core::cp1251("Вниз"));
  EXPECT_EQ(main().ListDir, "C:\\");
  EXPECT_EQ(main().FilesDir, "C:\\");
  EXPECT_EQ(main().AppDir, "C:\\Program\\");
  EXPECT_EQ(main().CurrentIndex, -1);
  EXPECT_EQ(main().PreviousIndex, -1);
  EXPECT_FALSE(listControlsEnabled());
  EXPECT_FALSE(main().img_Preview->visible());
  EXPECT_TRUE(main().window->visible());
  EXPECT_TRUE(factory.forms.at("TMainForm")->acceptsDrops);
  EXPECT_FALSE(factory.forms.count("TSplashForm")) << "the splash that was shown is gone";
  EXPECT_TRUE(app.errors.empty());
  EXPECT_TRUE(system.iniWrites.empty()) << "start-up writes nothing";
}

// A stored TimerInterval of 5000 shows as 1440 in the spin edit, and the countdown is then 1440 *
// 60 = 86400 seconds. The selection is the first draw of three from a generator seeded with the
// clock.
TEST_F(MainFormTest, LoadsTheStoredListAndSelectsADrawnEntry) {
  storeList(kList, "C:\\a.jpg\r\nC:\\b.jpg\r\nC:\\c.jpg\r\n");
  system.ini["GENERAL"] = {{"szSpisok", kList},
                           {"Timer", "1"},
                           {"TimerInterval", "5000"},
                           {"Path", core::cp1251("Наугад")},
                           {"szSaveLoadDir", "D:\\L"}};
  system.clock = 22;  // its first draw of three is not entry 0
  start();

  // A RandomIndex seeded with the same clock value reproduces the draw that start-up made.
  core::RandomIndex expected(22);
  EXPECT_EQ(list().itemIndex(), expected(3));
  EXPECT_EQ(list().items(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  EXPECT_TRUE(listControlsEnabled());
  EXPECT_EQ(main().SpnEdt_Min->value(), 1440);
  EXPECT_TRUE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_TRUE(main().Tmr_ChangeWallpaperTime->enabled());
  EXPECT_TRUE(main().RotationOn);
  EXPECT_EQ(main().SecondsLeft, 1440 * 60);
  EXPECT_EQ(main().btn_ED_Timer->text(), kOn);
  EXPECT_EQ(main().btn_path->text(), core::cp1251("Наугад"));
  EXPECT_EQ(dialog("OpnDlg_LoadList").initialDir, "D:\\L");
}

// Clocks 11 and 22 must select entries 1 and 2 in some order. Only a generator seeded from the
// clock gives two different non-zero picks.
TEST_F(MainFormTest, TheStartUpDrawComesFromTheGeneratorSeededWithTheClock) {
  storeList(kList, "C:\\a.jpg\r\nC:\\b.jpg\r\nC:\\c.jpg\r\n");
  // Clocks whose first draws of three differ and are not entry 0: an unseeded generator, a
  // fixed seed or a fixed pick cannot give both.
  std::set<std::int64_t> selected;
  for (std::uint32_t clock : {11u, 22u}) {
    system.clock = clock;
    start();
    core::RandomIndex seeded(clock);
    EXPECT_EQ(list().itemIndex(), seeded(3)) << "clock " << clock;
    selected.insert(list().itemIndex());
  }
  EXPECT_EQ(selected, (std::set<std::int64_t>{1, 2}));
}

// A stored list file that no longer exists gives the empty state, with rotation off despite
// Timer=1. ListFileName still keeps the stored name, while the caption shows only the title.
TEST_F(MainFormTest, AStoredListFileThatIsGoneGivesTheEmptyStateWithRotationOff) {
  system.ini["GENERAL"] = {{"szSpisok", "C:\\gone.wlt"}, {"Timer", "1"}};
  start();
  EXPECT_EQ(list().count(), 0);
  EXPECT_FALSE(listControlsEnabled());
  EXPECT_FALSE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_FALSE(main().RotationOn);
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_EQ(caption(), kTitle);
  EXPECT_EQ(main().ListFileName, "C:\\gone.wlt");
}

// An empty but existing list enables the controls, selects nothing and names the list in the
// caption.
TEST_F(MainFormTest, AnEmptyStoredListEnablesTheControlsWithNothingSelected) {
  storeList(kList, "");
  start();
  EXPECT_TRUE(listControlsEnabled());
  EXPECT_EQ(list().itemIndex(), -1);
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
}

// An unreadable list is recorded as an error, and start-up still creates the settings form and
// shows the window.
TEST_F(MainFormTest, AnUnreadableStoredListIsReportedAndStartUpGoesOn) {
  storeList(kList, "C:\\a.jpg\r\n");
  system.unreadable.insert(kList);
  start();
  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot open file " + kList}));
  EXPECT_TRUE(main().window->visible());
  EXPECT_TRUE(factory.forms.count("TSettingsForm"));
  EXPECT_EQ(main().btn_set->text(), core::cp1251("Установить"));
}

// A failed read of CALENDAR/Top is recorded while the calendar form is still created. The exit
// save then writes the window's current place: bounds starting 56, 78 give Left 56 and Top 78.
TEST_F(MainFormTest, AnErrorInTheCalendarsSetUpLeavesTheWindowWhosePlaceTheExitSaves) {
  system.ini["CALENDAR"] = {{"Top", "12"}, {"Left", "34"}};
  system.failingReads.insert("CALENDAR/Top");
  start();
  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot read CALENDAR/Top"}));
  ASSERT_TRUE(factory.forms.count("TCalendarForm"));
  EXPECT_TRUE(factory.forms.count("TSettingsForm")) << "start-up goes on";
  EXPECT_TRUE(main().window->visible());

  factory.forms.at("TCalendarForm")->setBounds({56, 78, 185, 167});
  main().SaveStateOnExit();
  EXPECT_EQ(system.ini["CALENDAR"],
            (std::map<std::string, std::string>{{"Top", "78"}, {"Left", "56"}}));
}

TEST_F(MainFormTest, StartsMinimisedWithoutSplashWhenAsked) {
  system.ini["GENERAL"] = {{"Minimize", "1"}, {"Splash", "0"}};
  start();
  EXPECT_TRUE(app.minimized);
  EXPECT_FALSE(main().window->visible());
  EXPECT_FALSE(factory.forms.at("TSplashForm")->visible());
}

// FormClose returns false and hides the program instead of ending it. Hot key 3 shows the window,
// and hot key 2 hides it again.
TEST_F(MainFormTest, CloseBoxAndHotKeyTwoHideTheProgramAndThreeRestoresIt) {
  start();
  EXPECT_FALSE(main().FormClose());
  EXPECT_TRUE(app.minimized);
  EXPECT_FALSE(main().window->visible());
  main().WMHotKey(3);
  EXPECT_TRUE(main().window->visible());
  main().WMHotKey(2);
  EXPECT_FALSE(main().window->visible());
  EXPECT_FALSE(app.terminated());
}

// Hot key 4 asks an owned Yes/No question; answering No writes nothing and does not terminate.
TEST_F(MainFormTest, ExitAnsweredNoWritesNothing) {
  storeList(kList, "C:\\a.jpg\r\n");
  system.files["C:\\a.jpg"] = "picture";
  start();
  system.answers = {gui::kIdNo};
  main().WMHotKey(4);
  ASSERT_EQ(system.messageBoxes.size(), 1u);
  EXPECT_EQ(system.messageBoxes[0].text,
            core::cp1251("Вы действительно хотите закрыть Varnok Wallpaper?"));
  EXPECT_EQ(system.messageBoxes[0].flags, gui::kMbIconQuestion | gui::kMbYesNo);
  EXPECT_TRUE(system.messageBoxes[0].owned);
  EXPECT_TRUE(system.iniWrites.empty());
  EXPECT_FALSE(app.terminated());
}

// After Yes, the settings are written in this exact order. The stored interval of 0 is written
// back as 1. Hot keys 0 to 6 are unregistered, and Default.wlt is not written because a list file
// is named.
TEST_F(MainFormTest, ExitConfirmedSavesTheStateAndEnds) {
  storeList(kList, "C:\\a.jpg\r\n");
  system.ini["GENERAL"]["Timer"] = "1";
  system.ini["GENERAL"]["TimerInterval"] = "0";
  system.ini["CALENDAR"] = {{"Top", "12"}, {"Left", "34"}};
  start();
  system.answers = {gui::kIdYes};
  main().mm_ExitClick();

  EXPECT_TRUE(app.terminated());
  EXPECT_EQ(system.iniWrites, (std::vector<std::string>{
                                  "GENERAL/TimerInterval=1", "GENERAL/Timer=1",
                                  "GENERAL/Path=" + core::cp1251("Вниз"), "GENERAL/szFilesDir=C:\\",
                                  "GENERAL/szSaveLoadDir=C:\\", "GENERAL/szSpisok=" + kList,
                                  "CALENDAR/Top=12", "CALENDAR/Left=34"}));
  EXPECT_EQ(factory.forms.at("TMainForm")->unregisteredHotKeys,
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(system.files.count("C:\\Program\\Default.wlt"));
}

// With entries but no named list, the exit save writes Default.wlt in AppDir and points szSpisok
// and szSaveLoadDir at it, without touching the caption.
TEST_F(MainFormTest, ExitWithAListWithoutFileWritesDefaultWltThatTheNextStartLoads) {
  start();
  main().WallpaperPaths = {"C:\\a.jpg", "C:\\b.jpg"};
  main().SaveStateOnExit();

  EXPECT_EQ(system.files["C:\\Program\\Default.wlt"], "C:\\a.jpg\r\nC:\\b.jpg\r\n");
  EXPECT_EQ(system.ini["GENERAL"]["szSpisok"], "C:\\Program\\Default.wlt");
  EXPECT_EQ(system.ini["GENERAL"]["szSaveLoadDir"], "C:\\Program\\");
  EXPECT_EQ(caption(), kTitle) << "the caption is not changed";

  // Resetting the program and starting again keeps the fake files and settings, so the next start
  // loads Default.wlt.
  program.reset();
  start();
  EXPECT_EQ(list().items(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// ListFileName keeps the stored name of a missing file, but the caption names no list, so the
// dropped entry goes to Default.wlt and gone.wlt is never created.
TEST_F(MainFormTest, ExitWritesDefaultWltWhenTheCaptionNamesNoListThoughAStoredNameIsKept) {
  system.ini["GENERAL"]["szSpisok"] = "C:\\gone.wlt";
  system.files["C:\\a.jpg"] = "x";
  system.pictures["C:\\a.jpg"] = {1, 1};
  start();
  ASSERT_EQ(main().ListFileName, "C:\\gone.wlt");
  main().WMDropFiles({"C:\\a.jpg"});
  main().SaveStateOnExit();

  EXPECT_EQ(system.files["C:\\Program\\Default.wlt"], "C:\\a.jpg\r\n");
  EXPECT_FALSE(system.files.count("C:\\gone.wlt"));
  EXPECT_EQ(system.ini["GENERAL"]["szSpisok"], "C:\\Program\\Default.wlt");
  EXPECT_EQ(system.ini["GENERAL"]["szSaveLoadDir"], "C:\\Program\\");
}

// After Clear, the list name is written empty, and no Default.wlt is made.
TEST_F(MainFormTest, ExitAfterClearWritesTheListNameEmpty) {
  storeList(kList, "C:\\a.jpg\r\n");
  start();
  main().pm_clearClick();
  main().SaveStateOnExit();
  EXPECT_EQ(system.ini["GENERAL"]["szSpisok"], "");
  EXPECT_FALSE(system.files.count("C:\\Program\\Default.wlt"));
}

// A read-only settings file makes the exit save fail with an error, and the program is not
// terminated.
TEST_F(MainFormTest, AReadOnlySettingsFileStopsTheExitSaveAndTheProgramGoesOn) {
  start();
  system.iniReadOnly = true;
  system.answers = {gui::kIdYes};
  gui::runGuarded(app, [&] { main().mm_ExitClick(); });
  EXPECT_EQ(app.errors,
            (std::vector<std::string>{"Unable to write to C:\\Program\\wallpaper.ini"}));
  EXPECT_FALSE(app.terminated());
}

// The shut-down query saves without ending the program. Removing Default.wlt and the write record
// afterwards shows that the later exit saves both entries again, with the same eight settings
// writes.
TEST_F(MainFormTest, TheShutDownQuerySavesAndALaterExitSavesAgain) {
  start();
  main().WallpaperPaths = {"C:\\a.jpg"};
  main().WMQueryEndSession();
  EXPECT_FALSE(app.terminated());
  system.files.erase("C:\\Program\\Default.wlt");
  system.iniWrites.clear();

  main().WallpaperPaths.push_back("C:\\b.jpg");
  system.answers = {gui::kIdYes};
  main().mm_ExitClick();
  EXPECT_EQ(system.files["C:\\Program\\Default.wlt"], "C:\\a.jpg\r\nC:\\b.jpg\r\n");
  EXPECT_EQ(system.iniWrites.size(), 8u);
  EXPECT_TRUE(app.terminated());
}

TEST_F(MainFormTest, TheSplashCountsTheFiveWindows) {
  // The splash is created with Splash=0 but never shown, so it stays and its progress bar can be
  // read after start.
  system.ini["GENERAL"]["Splash"] = "0";  // a splash never shown stays, so it can be read
  start();
  auto* bar = static_cast<fake::ProgressBar*>(factory.controls.at("ProgressBar"));
  // The progress bar counts five windows created during start-up.
  EXPECT_EQ(bar->position(), 5);
}

}  // namespace
