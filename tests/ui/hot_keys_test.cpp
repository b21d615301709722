// The global hot keys: registration by row, refusals that leave the program running, release of
// cleared rows, and the commands the main window runs for each id.

#include "tests/support/main_form_fixture.h"

namespace {

using fake::MessageBoxCall;

// Refusal boxes are picked out of all message boxes by this exact text.
const std::string kRefused = "Error 0x00000002! Refer to developer!";
// Ctrl+Alt+W as the fake records it: modifier word 0x0003 and key 0x57, matching the taken list
// below.
constexpr core::HotKeyRegistration kCtrlAltW{0x0003, 0x57};

// Registrations are read off the factory's fake main form, which maps each hot-key id to its
// combination.
class HotKeysTest : public MainFormTest {
 protected:
  fake::Form& mainWindow() { return *factory.forms.at("TMainForm"); }
  // Filters on the text only, so the exit question and other boxes are not counted.
  std::vector<MessageBoxCall> refusals() {
    std::vector<MessageBoxCall> found;
    for (const auto& box : system.messageBoxes) {
      if (box.text == kRefused) found.push_back(box);
    }
    return found;
  }
  std::set<int> registeredIds() {
    std::set<int> ids;
    for (const auto& [id, combination] : mainWindow().hotKeys) ids.insert(id);
    return ids;
  }
};

// The row number in the key name becomes the id, so Hotkey2 registers as id 2. Rows 0 and 4 are
// refused and rows 2 and 6 register, yet only one box appears for the two refusals. The box is
// owned, shows the error icon and uses the program title as its caption.
TEST_F(HotKeysTest, ACombinationTakenAtStartUpIsSaidOnceAndTheOthersStillWork) {
  factory.takenHotKeys = {{0x0003, 0x57}, {0x0001, 0x70}};  // Ctrl+Alt+W, Alt+F1
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"},
                           {"Hotkey2", "Ctrl+Alt+M"},
                           {"Hotkey4", "Alt+F1"},
                           {"Hotkey6", "Ctrl+Alt+R"}};
  start();
  auto said = refusals();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].caption, kTitle);
  EXPECT_EQ(said[0].flags, gui::kMbIconError);
  EXPECT_TRUE(said[0].owned);
  EXPECT_EQ(registeredIds(), (std::set<int>{2, 6}));
  EXPECT_FALSE(app.terminated());
  EXPECT_TRUE(main().window->visible()) << "start-up went on to show the window";
  EXPECT_TRUE(app.errors.empty());
}

// Id 0 takes the combination first. Row 3 is then refused, which gives the one box, and id 5 still
// registers.
TEST_F(HotKeysTest, TheSameCombinationOnTwoRowsKeepsTheLowerIdAndGoesOnWithTheRest) {
  system.ini["HOTKEYS"] = {
      {"Hotkey0", "Ctrl+Alt+W"}, {"Hotkey3", "Ctrl+Alt+W"}, {"Hotkey5", "Ctrl+Alt+S"}};
  start();
  EXPECT_EQ(refusals().size(), 1u);
  EXPECT_EQ(mainWindow().hotKeys.at(0), kCtrlAltW);
  EXPECT_EQ(registeredIds(), (std::set<int>{0, 5}));
  EXPECT_FALSE(app.terminated());
}

// Registering the same combinations again under the same ids is not treated as a clash.
TEST_F(HotKeysTest, ApplyTwiceWithTheSameCombinationsSucceedsBothTimes) {
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"}, {"Hotkey6", "Shift+Ctrl+F12"}};
  start();
  options().btn_ApplyClick();
  options().btn_ApplyClick();
  EXPECT_TRUE(refusals().empty());
  EXPECT_EQ(registeredIds(), (std::set<int>{0, 6}));
}

// A hot-key value of 0 clears row 3. Apply unregisters id 3 and writes an empty string for it.
TEST_F(HotKeysTest, AClearedRowIsReleasedAtApplyAndTheOthersStay) {
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"}, {"Hotkey3", "Ctrl+Alt+Z"}};
  start();
  options().HotKey[3]->setHotKey(0);
  options().btn_ApplyClick();
  EXPECT_EQ(registeredIds(), (std::set<int>{0}));
  EXPECT_EQ(system.ini["HOTKEYS"]["Hotkey3"], "");
}

// In the control's value the high byte holds the modifiers and the low byte the key. 0xC041
// therefore becomes {0x0003, 0x41}, and the map size of 1 shows that the old registration of id 0
// is gone.
TEST_F(HotKeysTest, AChangedCombinationReplacesTheOldOneOfItsId) {
  system.ini["HOTKEYS"] = {{"Hotkey0", "Ctrl+Alt+W"}};
  start();
  options().HotKey[0]->setHotKey(0xC041);  // Ctrl+Alt+A
  options().btn_ApplyClick();
  EXPECT_EQ(mainWindow().hotKeys.at(0), (core::HotKeyRegistration{0x0003, 0x41}));
  EXPECT_EQ(mainWindow().hotKeys.size(), 1u);
}

// The refused combination is still written to the settings, while row 2 registers normally.
TEST_F(HotKeysTest, ARefusalAtApplyIsSaidAndTheRestOfApplyStillRuns) {
  start();
  factory.takenHotKeys = {{0x0003, 0x57}};
  options().HotKey[0]->setHotKey(0xC057);
  options().HotKey[2]->setHotKey(0xC04D);  // Ctrl+Alt+M
  options().btn_ApplyClick();
  EXPECT_EQ(refusals().size(), 1u);
  EXPECT_EQ(registeredIds(), (std::set<int>{2}));
  EXPECT_EQ(system.ini["HOTKEYS"]["Hotkey0"], "Ctrl+Alt+W") << "kept for the next start";
  EXPECT_FALSE(app.terminated());
}

// Key names come from the keyboard layout in both directions. "Num *" reads back as key 0x6A,
// giving 0x406A with the Ctrl bit. 0x80BA is written as "Alt+;".
TEST_F(HotKeysTest, ALayoutNamedKeyIsStoredAndReadBackByItsName) {
  system.layoutNames.names = {{0xBA, ";"}, {0x6A, "Num *"}};
  system.ini["HOTKEYS"] = {{"Hotkey2", "Ctrl+Num *"}};
  start();
  EXPECT_EQ(options().HotKey[2]->hotKey(), 0x406A);
  options().HotKey[3]->setHotKey(0x80BA);
  options().btn_ApplyClick();
  EXPECT_EQ(system.ini["HOTKEYS"]["Hotkey2"], "Ctrl+Num *");
  EXPECT_EQ(system.ini["HOTKEYS"]["Hotkey3"], "Alt+;");
}

// Ids 5, 2 and 3 run the screen saver, minimize the application and show the main window. Ids 1, 6
// and 7 open no message box. Id 4 asks before exiting, and the queued No answer keeps the
// application running.
TEST_F(HotKeysTest, EachIdRunsItsCommand) {
  start();
  main().WMHotKey(5);
  EXPECT_EQ(system.shell.calls, std::vector<std::string>{"screen saver"});
  main().WMHotKey(2);
  EXPECT_TRUE(app.minimized);
  main().WMHotKey(3);
  EXPECT_TRUE(main().window->visible());
  main().WMHotKey(1);
  main().WMHotKey(6);
  main().WMHotKey(7);
  EXPECT_TRUE(system.messageBoxes.empty());
  system.answers = {gui::kIdNo};
  main().WMHotKey(4);
  EXPECT_EQ(system.messageBoxes.size(), 1u) << "the exit question";
  EXPECT_FALSE(app.terminated());
}

}  // namespace
