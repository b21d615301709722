// Automatic rotation against the fake clock: the countdown, changes, on and off in each state,
// the interval, the order, next and previous, the way back, and what the exit save keeps.

#include "core/random_index.h"
#include "tests/support/main_form_fixture.h"

namespace {

// The list file every rotation test stores; a later test makes this same path unreadable to make
// the start-up load fail.
const std::string kList = "C:\\Lists\\sea.wlt";
constexpr std::uint32_t kClock = 22;  // seeds the program's generator

// Builds a stored list of readable pictures and reads back the two rotation timers, the preview,
// and the countdown label, so each test can follow rotation on the fake clock.
class Rotation : public MainFormTest {
 protected:
  // Each index gets its own path, so the preview's loaded path shows which entry was shown.
  static std::string picture(std::int64_t i) {
    return "C:\\Pictures\\p" + std::to_string(i) + ".bmp";
  }
  // Starts with a stored list of readable pictures and these GENERAL keys.
  void startWithList(int count, const std::map<std::string, std::string>& general = {}) {
    // Each entry is registered both as an existing file and as a readable 640×480 picture. Tests
    // later remove one of the two to reach the missing-file path or the unreadable-picture path.
    std::string bytes;
    for (int i = 0; i < count; ++i) {
      bytes += picture(i) + "\r\n";
      system.files[picture(i)] = "x";
      system.pictures[picture(i)] = {640, 480};
    }
    storeList(kList, bytes);
    for (const auto& [key, value] : general) system.ini["GENERAL"][key] = value;
    // The clock is set before start so that the program's generator and generatorAfterStart begin
    // from the same seed.
    system.clock = kClock;
    start();
  }
  // The program's generator after the start-up's draw of the selection.
  core::RandomIndex generatorAfterStart(std::int64_t count) {
    // Replays the one draw the start-up makes over count entries. The next call then returns what
    // the program draws next: generatorAfterStart(5)(5) is the second draw over five entries.
    core::RandomIndex generator(kClock);
    generator(count);
    return generator;
  }
  // The downcasts reach the fake timers' recorded state: enabled, due time and periodsStarted.
  fake::Timer& changeTimer() { return static_cast<fake::Timer&>(*main().Tmr_ChangeWallpaper); }
  fake::Timer& countdownTimer() {
    return static_cast<fake::Timer&>(*main().Tmr_ChangeWallpaperTime);
  }
  fake::Picture& preview() { return static_cast<fake::Picture&>(*main().img_Preview); }
  std::string countdown() { return main().lbl_time->text(); }
  // Timers that fall due within the span fire as the fake clock passes them.
  void advance(std::uint64_t milliseconds) { factory.clock.advance(milliseconds); }
  // What the full-screen watch does when it holds rotation off.
  void pause() {
    main().Tmr_ChangeWallpaper->setEnabled(false);
    main().Tmr_ChangeWallpaperTime->setEnabled(false);
    // Only the timers and the button text change; RotationOn is left as it was. This is how Paused
    // differs from Off in the tests below.
    main().btn_ED_Timer->setText(kOff);
  }
  bool running() {
    // The change timer and the countdown timer must agree, so one bool stands for the rotation
    // state. A mismatch fails the test, and the change timer's state is still returned.
    EXPECT_EQ(changeTimer().enabled(), countdownTimer().enabled()) << "the timers go together";
    return changeTimer().enabled();
  }
};

TEST_F(Rotation, TheCountdownShowsTheMinutesInSecondsFromTheStart) {
  const struct {
    const char* stored;
    std::uint32_t interval;
    const char* shown;
  } cases[] = {{"1", 60000, "60"}, {"1440", 86400000, "86400"}, {"0", 60000, "60"}};
  for (const auto& c : cases) {
    startWithList(3, {{"TimerInterval", c.stored}, {"Timer", "1"}});
    EXPECT_EQ(countdown(), c.shown) << c.stored;
    EXPECT_EQ(main().SecondsLeft, std::stoi(c.shown)) << c.stored;
    EXPECT_EQ(main().Tmr_ChangeWallpaper->interval(), c.interval) << c.stored;
    EXPECT_EQ(main().btn_ED_Timer->text(), kOn);
  }
}

TEST_F(Rotation, EveryMinuteTheSelectionMovesOnAndTheCountdownStartsAgain) {
  startWithList(3, {{"TimerInterval", "1"}, {"Timer", "1"}});
  const std::int64_t first = list().itemIndex();
  // Each countdown tick takes one second: after 1000 ms the label reads 59, and after 59000 ms in
  // all it reads 1.
  advance(1000);
  EXPECT_EQ(countdown(), "59");
  advance(58000);
  EXPECT_EQ(countdown(), "1");
  EXPECT_EQ(list().itemIndex(), first);

  // At 60000 ms the change timer moves the selection one step down, wrapping at the end. The
  // countdown goes back to 60, and the tick that falls at the same moment takes it to 59.
  advance(1000);
  EXPECT_EQ(list().itemIndex(), (first + 1) % 3);
  EXPECT_EQ(countdown(), "59") << "the change resets it, the tick of the same moment counts";
  EXPECT_EQ(preview().loaded, picture((first + 1) % 3));

  advance(60000);
  EXPECT_EQ(list().itemIndex(), (first + 2) % 3);
  EXPECT_EQ(countdown(), "59");
  EXPECT_TRUE(app.errors.empty());
}

TEST_F(Rotation, WithNothingSelectedTheCountdownRunsBelowZeroUntilAChangeTakesPlace) {
  startWithList(3, {{"TimerInterval", "1"}, {"Timer", "1"}});
  const int periods = changeTimer().periodsStarted;
  // With no selection, the change at 60 s has nothing to move on from. It changes nothing, starts
  // no new period, and the countdown goes on to -1 at 61 s.
  list().setItemIndex(-1);
  advance(61000);
  EXPECT_EQ(countdown(), "-1");
  EXPECT_EQ(main().SecondsLeft, -1);
  EXPECT_EQ(list().itemIndex(), -1);
  EXPECT_EQ(changeTimer().periodsStarted, periods) << "no fresh interval without a change";

  // The change timer keeps its old phase. Its next firing at 120 s (61 s + 59 s) moves the new
  // selection from 0 to 1 and resets the countdown.
  list().setItemIndex(0);
  advance(59000);
  EXPECT_EQ(list().itemIndex(), 1);
  EXPECT_EQ(countdown(), "59");
}

TEST_F(Rotation, OnOffInEachState) {
  const struct {
    const char* from;
    bool switchesOn;
  } cases[] = {{"Off", true}, {"Running", false}, {"Paused", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // Only Off starts with Timer=0. Paused starts running and is then stopped by pause().
    startWithList(5, {{"Timer", std::string(c.from) == "Off" ? "0" : "1"}});
    if (std::string(c.from) == "Paused") pause();
    const std::int64_t before = list().itemIndex();
    const std::string previewBefore = preview().loaded;
    advance(12345);

    main().btn_ED_TimerClick();

    EXPECT_EQ(running(), c.switchesOn);
    EXPECT_EQ(main().RotationOn, c.switchesOn);
    EXPECT_EQ(main().btn_ED_Timer->text(), c.switchesOn ? kOn : kOff);
    // With no TimerInterval stored, the interval is ten minutes. The countdown resets to 600
    // whether the button switched rotation on or off.
    EXPECT_EQ(main().SecondsLeft, 600);
    EXPECT_EQ(countdown(), "600");
    if (c.switchesOn) {
      // Switching on starts a full period from the moment of the click (12345 ms + 600000 ms). It
      // also selects the generator's next draw over the five entries, whatever the order button
      // says.
      EXPECT_EQ(changeTimer().due(), factory.clock.now() + 600000u) << "a full fresh period";
      EXPECT_EQ(list().itemIndex(), generatorAfterStart(5)(5)) << "a random entry, any order";
      EXPECT_EQ(preview().loaded, picture(list().itemIndex()));
    } else {
      EXPECT_EQ(list().itemIndex(), before);
      EXPECT_EQ(preview().loaded, previewBefore);
    }
    EXPECT_TRUE(system.messageBoxes.empty());
  }
}

TEST_F(Rotation, OnOffAndItsHotKeyDoNothingWithAnEmptyList) {
  start();
  // Setting the spin editor alone does not run SpnEdt_MinChange, so the interval stays at 600000.
  // Neither the button nor hot key 6 changes anything while the list is empty.
  main().SpnEdt_Min->setValue(3);
  main().btn_ED_TimerClick();
  main().WMHotKey(6);
  EXPECT_FALSE(running());
  EXPECT_FALSE(main().RotationOn);
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_EQ(countdown(), "600");
  EXPECT_EQ(main().Tmr_ChangeWallpaper->interval(), 600000u);
}

TEST_F(Rotation, HotKeySixSwitchesRotationLikeTheButton) {
  startWithList(2);
  main().WMHotKey(6);
  EXPECT_TRUE(running());
  main().WMHotKey(6);
  EXPECT_FALSE(running());
}

TEST_F(Rotation, APictureThatFailsAtSwitchOnIsReportedAndRotationIsOnAllTheSame) {
  startWithList(3);
  const std::string previewBefore = preview().loaded;
  // Clearing the readable pictures makes every load fail. runGuarded collects the error into
  // app.errors instead of letting it escape.
  system.pictures.clear();

  gui::runGuarded(app, [&] { main().btn_ED_TimerClick(); });

  // The failing picture is the entry drawn at switch-on. The preview keeps its earlier picture,
  // but the timers and RotationOn still switch on.
  const std::string drawn = picture(generatorAfterStart(3)(3));
  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot read the picture " + drawn}));
  EXPECT_TRUE(running());
  EXPECT_TRUE(main().RotationOn);
  EXPECT_EQ(countdown(), "600");
  EXPECT_EQ(preview().loaded, previewBefore);
}

TEST_F(Rotation, ChangingTheMinutesResetsTheIntervalAndTheCountdown) {
  for (bool runs : {true, false}) {
    SCOPED_TRACE(runs ? "running" : "stopped");
    startWithList(3, {{"TimerInterval", "1"}, {"Timer", runs ? "1" : "0"}});
    advance(30000);
    // The countdown timer's due time is recorded here to show that a change of minutes leaves the
    // countdown's phase alone.
    const std::uint64_t countdownDue = countdownTimer().due();

    main().SpnEdt_Min->setValue(2);
    main().SpnEdt_MinChange();

    // Two minutes give a 120000 ms interval and a 120-second countdown, running or not. Only a
    // running change timer gets a fresh full period from now.
    EXPECT_EQ(main().Tmr_ChangeWallpaper->interval(), 120000u);
    EXPECT_EQ(main().SecondsLeft, 120);
    EXPECT_EQ(countdown(), "120");
    EXPECT_EQ(running(), runs);
    EXPECT_EQ(countdownTimer().due(), countdownDue);
    if (runs) {
      EXPECT_EQ(changeTimer().due(), factory.clock.now() + 120000u) << "the period starts again";
    }
  }
}

TEST_F(Rotation, RestartingThePeriodAfterAChangeOnlyWhileRotationRuns) {
  startWithList(3, {{"TimerInterval", "1"}, {"Timer", "1"}});
  // After 30500 ms, 30 ticks have run, so the label reads 30.
  advance(30500);
  ASSERT_EQ(countdown(), "30");
  // The restart sets SecondsLeft to 60 without redrawing the label and makes the change due at
  // 30500 + 60000 = 90500. The tick at 31000 then shows 59.
  main().RestartRotationPeriod();
  EXPECT_EQ(main().SecondsLeft, 60);
  EXPECT_EQ(countdown(), "30") << "the next tick shows it";
  EXPECT_EQ(changeTimer().due(), 90500u);
  advance(500);
  EXPECT_EQ(countdown(), "59") << "the countdown keeps its phase";

  main().btn_ED_TimerClick();  // off
  advance(5000);
  // SecondsLeft is set directly, so it would be visible if the restart changed it. While rotation
  // is stopped, the restart leaves it and the timers as they are.
  main().SecondsLeft = 42;
  main().RestartRotationPeriod();
  EXPECT_FALSE(running());
  EXPECT_EQ(main().SecondsLeft, 42);
}

TEST_F(Rotation, NextAndPreviousStepTheSelectionOnlyAndPreviewIt) {
  // kDrawn marks cases whose result is the generator's next draw rather than a fixed index.
  constexpr std::int64_t kDrawn = -100;
  const std::string down = core::cp1251("Вниз");
  const std::string random = core::cp1251("Наугад");
  // In Down order the steps wrap: next from 3 gives 0 and previous from 0 gives 3. Next with no
  // selection gives 0, and previous with no selection gives nothing. Random, and any order text it
  // does not know ("?"), draws for both directions.
  const struct {
    std::string order;
    std::int64_t from;
    bool next;
    std::int64_t expected;
  } cases[] = {
      {down, 3, true, 0},     {down, 0, false, 3},     {down, -1, true, 0},
      {down, 1, false, 0},    {down, -1, false, -1},   {random, 1, true, kDrawn},
      {"?", 2, true, kDrawn}, {"?", 2, false, kDrawn}, {random, 2, false, kDrawn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.next ? ">>" : "<<") << " from " << c.from);
    startWithList(4, {{"Path", c.order}, {"Timer", "1"}});
    list().setItemIndex(c.from);
    // The preview is cleared so that a load caused by the step can be told apart from the
    // start-up's. An empty path means nothing was loaded.
    preview().loaded.clear();
    advance(2000);
    const std::uint64_t changeDue = changeTimer().due();

    c.next ? main().btn_rightClick() : main().btn_leftClick();

    const std::int64_t expected = c.expected == kDrawn ? generatorAfterStart(4)(4) : c.expected;
    EXPECT_EQ(list().itemIndex(), expected);
    EXPECT_EQ(preview().loaded, expected < 0 ? "" : picture(expected));
    // Two seconds into the default ten-minute period, the countdown stays at 598 and the change
    // timer's due time is unchanged: stepping leaves rotation's timing alone.
    EXPECT_EQ(main().SecondsLeft, 598) << "the countdown is not touched";
    EXPECT_EQ(changeTimer().due(), changeDue);
    EXPECT_EQ(main().btn_path->text(), c.order);
  }
}

TEST_F(Rotation, TheOrderButtonTogglesBetweenDownAndRandom) {
  const std::string down = core::cp1251("Вниз");
  const std::string random = core::cp1251("Наугад");
  const struct {
    std::string before;
    int entries;
    std::string after;
  } cases[] = {
      {down, 2, random},
      {random, 2, down},
      {"Sideways", 2, down},
      {random, 0, random},
  };
  for (const auto& c : cases) {
    if (c.entries > 0) {
      startWithList(c.entries, {{"Path", c.before}});
    } else {
      // With no entries, no list is stored, so only the Path key is set before start.
      system.ini["GENERAL"] = {{"Path", c.before}};
      start();
    }
    main().btn_pathClick();
    EXPECT_EQ(main().btn_path->text(), c.after) << c.before << ", " << c.entries << " entries";
  }
}

TEST_F(Rotation, TheWayBackSelectsAndPreviewsThePreviousEntryWithoutApplyingIt) {
  startWithList(3, {{"Timer", "1"}});
  // The way back stays disabled at start, and its click does nothing until there is a previous
  // wallpaper.
  EXPECT_FALSE(main().pm_backwall->enabled()) << "until there is a previous wallpaper";
  const std::int64_t selected = list().itemIndex();
  main().pm_backwallClick();
  EXPECT_EQ(list().itemIndex(), selected) << "nothing to go back to";

  for (std::int64_t previous : {(selected + 1) % 3, (selected + 2) % 3}) {
    // Each pass puts a different entry as the previous one and sets CurrentIndex to 2. The menu
    // item is used on the first pass and hot key 1 on the second. Both select and preview the
    // previous entry and leave CurrentIndex alone.
    main().PreviousIndex = static_cast<core::EntryIndex>(previous);
    main().CurrentIndex = 2;
    preview().loaded.clear();
    advance(3000);
    previous == (selected + 1) % 3 ? main().pm_backwallClick() : main().WMHotKey(1);
    EXPECT_EQ(list().itemIndex(), previous);
    EXPECT_EQ(preview().loaded, picture(previous));
    EXPECT_EQ(main().CurrentIndex, 2) << "nothing is applied";
    // The label still matches SecondsLeft, so the countdown carries on undisturbed.
    EXPECT_EQ(countdown(), std::to_string(main().SecondsLeft)) << "rotation goes on";
  }
}

TEST_F(Rotation, TheExitSaveKeepsWhetherTheChangeTimerRuns) {
  const struct {
    const char* state;
    const char* saved;
  } cases[] = {{"Running", "1"}, {"Off", "0"}, {"Paused", "0"}};
  for (const auto& c : cases) {
    startWithList(2, {{"Timer", std::string(c.state) == "Off" ? "0" : "1"}});
    if (std::string(c.state) == "Paused") pause();
    main().SaveStateOnExit();
    EXPECT_EQ(system.ini["GENERAL"]["Timer"], c.saved) << c.state;
  }
}

TEST_F(Rotation, ClearingStopsRotationAndTheLabelKeepsItsText) {
  startWithList(2, {{"Timer", "1"}});
  advance(5000);
  // Clearing stops both timers and resets SecondsLeft to 600. The label is not redrawn, so it
  // still shows 595 after five ticks.
  main().pm_clearClick();
  EXPECT_FALSE(running());
  EXPECT_FALSE(main().RotationOn);
  EXPECT_EQ(main().SecondsLeft, 600);
  EXPECT_EQ(countdown(), "595");
}

TEST_F(Rotation, AStoredListThatFailsToLoadStartsNoTimers) {
  startWithList(2, {{"Timer", "1"}});
  // The first program is dropped so that start() builds a new one, which reads the list file that
  // is now unreadable.
  program.reset();
  system.unreadable.insert(kList);
  start();
  ASSERT_EQ(app.errors, (std::vector<std::string>{"Cannot open file " + kList}));
  // Timer=1 is stored, but the failed load leaves both timers off, the button reading off, and the
  // list controls disabled.
  EXPECT_FALSE(running());
  EXPECT_FALSE(main().RotationOn);
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_FALSE(listControlsEnabled());
}

TEST_F(Rotation, ChangesGoOnWhileAMissingFileWarningIsOpen) {
  startWithList(3, {{"TimerInterval", "1"}, {"Timer", "1"}, {"Path", core::cp1251("Вниз")}});
  list().setItemIndex(0);
  system.files.erase(picture(1));
  // The hook runs while the missing-file warning is open. It clears itself first so it runs once
  // only, then lets another minute pass.
  system.whileBoxOpen = [&] {
    system.whileBoxOpen = nullptr;
    advance(60000);
  };

  // At 60 s the change steps from 0 to the missing entry 1 and opens the warning. During the inner
  // minute, the change at 120 s moves on to 2, previews it, and resets the countdown, which the
  // tick then takes to 59.
  advance(60000);  // selects the missing entry 1; a minute passes in its warning
  ASSERT_EQ(system.messageBoxes.size(), 1u);
  EXPECT_EQ(list().itemIndex(), 2);
  EXPECT_EQ(preview().loaded, picture(2));
  EXPECT_EQ(countdown(), "59");
  EXPECT_TRUE(app.errors.empty());
}

}  // namespace
