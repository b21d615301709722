// The set-wallpaper command: what reaches the desktop, in which style, and where the selection,
// the current and previous entries and the rotation period stand afterwards.

#include <functional>

#include "core/random_index.h"
#include "tests/support/main_form_fixture.h"

namespace {

// The list file holds one path per line, separated by CRLF, and is read at start-up.
const std::string kList = "C:\\Lists\\three.wlt";
const std::vector<std::string> kPictures = {"C:\\P\\a.jpg", "C:\\P\\b.jpg", "C:\\P\\c.jpg"};

class SetWallpaper : public MainFormTest {
 protected:
  // Each picture is made to exist and load at 800 by 600, so it passes any load check before
  // reaching the desktop.
  void SetUp() override {
    std::string listed;
    for (const auto& picture : kPictures) {
      system.files[picture] = "x";
      system.pictures[picture] = {800, 600};
      listed += picture + "\r\n";
    }
    storeList(kList, listed);
    system.ini["WALLPAPER"]["OnStart"] = "0";  // the start picture has tests of its own
  }
  // Starts with entry `selected` selected.
  void startAt(std::int64_t selected) {
    start();
    // Setting the index after start-up overrides whatever start-up selected.
    list().setItemIndex(selected);
  }
  // The fake desktop logs each call as text, for example "active-desktop <path> <style>".
  std::vector<std::string>& desktop() { return system.desktop.calls; }
  std::string previewed() { return static_cast<fake::Picture&>(*main().img_Preview).loaded; }
  fake::Timer& changeTimer() { return static_cast<fake::Timer&>(*main().Tmr_ChangeWallpaper); }
};

// With no WallpaperType key the style is 2. Setting entry 2, the last one, records it as current
// and wraps the selection to 0. The preview follows that new selection.
TEST_F(SetWallpaper, AppliesTheSelectedEntryAndMovesDownToTheFirstAfterTheLast) {
  startAt(2);
  main().mm_SetWallClick();
  EXPECT_EQ(desktop(), (std::vector<std::string>{"active-desktop C:\\P\\c.jpg 2"}));
  EXPECT_EQ(main().CurrentIndex, 2);
  EXPECT_EQ(list().itemIndex(), 0);
  EXPECT_EQ(previewed(), "C:\\P\\a.jpg") << "the preview shows the entry the next change applies";

  main().mm_SetWallClick();
  EXPECT_EQ(desktop().back(), "active-desktop C:\\P\\a.jpg 2");
  EXPECT_EQ(list().itemIndex(), 1);
}

// Each trigger gets a fresh program from startAt(0), so every one starts from entry 0 with the log
// cleared.
TEST_F(SetWallpaper, EveryTriggerRunsTheCommandOnce) {
  const std::pair<const char*, std::function<void(TMainForm&)>> triggers[] = {
      {"btn_set", [](TMainForm& m) { m.btn_set->onClick(); }},
      {"list double click", [](TMainForm& m) { m.LstBx_Wallpapers->onDoubleClick(); }},
      {"tray icon click", [](TMainForm& m) { m.CoolTrayIcon->onClick(); }},
      {"pm_setwall", [](TMainForm& m) { m.pm_setwall->onClick(); }},
      {"hot key 0", [](TMainForm& m) { m.WMHotKey(0); }},
  };
  for (const auto& [name, trigger] : triggers) {
    startAt(0);
    desktop().clear();
    trigger(main());
    EXPECT_EQ(desktop(), (std::vector<std::string>{"active-desktop C:\\P\\a.jpg 2"})) << name;
    EXPECT_EQ(list().itemIndex(), 1) << name;
  }
}

// The radio group's index is passed on as the style number, whether or not Apply was pressed. The
// selection is reset each pass because each set moves it on.
TEST_F(SetWallpaper, TheStyleIsWhatTheDialogShowsNowAppliedOrNot) {
  system.ini["WALLPAPER"]["WallpaperType"] = "1";
  startAt(0);
  ASSERT_EQ(options().RdGrp_Where->itemIndex(), 1);
  for (int item : {0, 2, 1}) {
    options().RdGrp_Where->setItemIndex(item);
    list().setItemIndex(0);
    desktop().clear();
    main().mm_SetWallClick();
    EXPECT_EQ(desktop(),
              (std::vector<std::string>{"active-desktop C:\\P\\a.jpg " + std::to_string(item)}));
  }
  EXPECT_EQ(system.ini["WALLPAPER"]["WallpaperType"], "1") << "nothing is written";
}

// An out-of-range type leaves the radio group at -1, so no desktop call is made. CurrentIndex and
// the selection still advance as usual.
TEST_F(SetWallpaper, NoStyleChosenSetsNothingButTheCommandGoesOn) {
  system.ini["WALLPAPER"]["WallpaperType"] = "-5";
  startAt(1);
  ASSERT_EQ(options().RdGrp_Where->itemIndex(), -1);
  main().mm_SetWallClick();
  EXPECT_TRUE(desktop().empty());
  EXPECT_EQ(main().CurrentIndex, 1);
  EXPECT_EQ(list().itemIndex(), 2);
}

TEST_F(SetWallpaper, ActiveDesktopWhenOnAndTheSystemCallWhenOffOrRefused) {
  struct Case {
    const char* ad;
    bool activeDesktopWorks;
    std::vector<std::string> calls;
  };
  const std::string path = kPictures[0];
  const Case cases[] = {
      {"1", true, {"active-desktop " + path + " 1"}},
      // Refused (Wine's stub, or a Windows without it): the style saved as its apply would, and
      // the file set and saved through the system call.
      {"1", false, {"active-desktop " + path + " 1", "style 1", "saved " + path}},
      // Off: the running desktop only, in the style it has.
      {"0", true, {"session " + path}},
  };
  // The section is rebuilt on each pass because the previous case changed AD.
  for (const Case& c : cases) {
    system.ini["WALLPAPER"] = {{"OnStart", "0"}, {"WallpaperType", "1"}, {"AD", "1"}};
    startAt(0);
    // The key is read at each change, not at start-up.
    system.ini["WALLPAPER"]["AD"] = c.ad;
    system.desktop.activeDesktopWorks = c.activeDesktopWorks;
    desktop().clear();
    main().mm_SetWallClick();
    EXPECT_EQ(desktop(), c.calls) << "AD=" << c.ad << " works=" << c.activeDesktopWorks;
  }
}

// 3 + 253 + 4 gives 260 characters, which this path length check rejects. The entry still counts
// as current and the selection moves on.
TEST_F(SetWallpaper, APathTooLongForTheDesktopIsNotHandedOverAndTheCommandGoesOn) {
  const std::string longPath = "C:\\" + std::string(253, 'x') + ".jpg";
  ASSERT_EQ(longPath.size(), 260u);
  storeList(kList, longPath + "\r\n" + kPictures[0] + "\r\n");
  startAt(0);
  main().mm_SetWallClick();
  EXPECT_TRUE(desktop().empty());
  EXPECT_EQ(main().CurrentIndex, 0);
  EXPECT_EQ(list().itemIndex(), 1);
}

TEST_F(SetWallpaper, AnEmptyListOrNoSelectionDoesNothingAndSaysNothing) {
  // Index -1 means no selection. pm_clear then empties the list, so the second set has nothing to
  // act on.
  startAt(-1);
  main().mm_SetWallClick();
  main().pm_clearClick();
  main().mm_SetWallClick();
  EXPECT_TRUE(desktop().empty());
  EXPECT_EQ(main().CurrentIndex, -1);
  EXPECT_TRUE(system.messageBoxes.empty());
  EXPECT_TRUE(app.errors.empty());
}

// PreviousIndex takes the former CurrentIndex, starting from -1. The last-wallpaper item is
// enabled only once that value is a real entry.
TEST_F(SetWallpaper, EachSetRecordsTheEntryBeforeItAsPreviousAndEnablesTheLastWallpaperItem) {
  startAt(1);
  ASSERT_FALSE(main().pm_backwall->enabled());
  main().mm_SetWallClick();
  EXPECT_EQ(main().CurrentIndex, 1);
  EXPECT_EQ(main().PreviousIndex, -1) << "nothing was applied before";
  EXPECT_FALSE(main().pm_backwall->enabled());

  main().mm_SetWallClick();
  EXPECT_EQ(main().CurrentIndex, 2);
  EXPECT_EQ(main().PreviousIndex, 1);
  EXPECT_TRUE(main().pm_backwall->enabled());
}

// The clock value seeds the random draw, and start-up takes one draw. The local generator matches
// that draw so the test's next draw equals the program's. "Вниз" moves to the next entry, "Наугад"
// takes the draw, and the unrecognised "Down" leaves the selection at 0.
TEST_F(SetWallpaper, TheOrderButtonsCaptionDecidesTheNextSelection) {
  struct Case {
    const char* order;
    std::int64_t expected;
  };
  system.clock = 22;
  core::RandomIndex seeded(22);
  seeded(3);  // the start-up's draw
  const Case cases[] = {{"Вниз", 1}, {"Наугад", seeded(3)}, {"Down", 0}};
  for (const Case& c : cases) {
    system.ini["GENERAL"]["Path"] = core::cp1251(c.order);
    startAt(0);
    main().mm_SetWallClick();
    EXPECT_EQ(main().CurrentIndex, 0) << c.order;
    EXPECT_EQ(list().itemIndex(), c.expected) << c.order;
  }
}

// When rotation is on, a set restarts a full 600-second period, which shows in both SecondsLeft
// and periodsStarted. The second startAt builds a new program with rotation off, so SecondsLeft
// stays at 180 and both timers stay off.
TEST_F(SetWallpaper, ASetWhileRotationRunsStartsAFullPeriodAndLeavesStoppedTimersAlone) {
  system.ini["GENERAL"]["Timer"] = "1";
  startAt(0);
  main().SecondsLeft = 180;
  const int startsBefore = changeTimer().periodsStarted;
  main().mm_SetWallClick();
  EXPECT_EQ(main().SecondsLeft, 600);
  EXPECT_TRUE(changeTimer().enabled());
  EXPECT_EQ(changeTimer().periodsStarted, startsBefore + 1);
  EXPECT_TRUE(main().Tmr_ChangeWallpaperTime->enabled());

  system.ini["GENERAL"]["Timer"] = "0";
  startAt(0);
  main().SecondsLeft = 180;
  main().mm_SetWallClick();
  EXPECT_EQ(main().SecondsLeft, 180);
  EXPECT_FALSE(changeTimer().enabled());
  EXPECT_FALSE(main().Tmr_ChangeWallpaperTime->enabled());
}

}  // namespace
