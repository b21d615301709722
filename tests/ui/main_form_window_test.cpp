// The main window's own commands: the full-path hint over the list, help, the home page and the
// about window.

#include "tests/support/main_form_fixture.h"
#include "ui/about_form.h"

namespace {

const std::string kShort = "C:\\a.bmp";  // 48 fake pixels: fits the 100-pixel list
const std::string kLong = "C:\\Pictures\\Holidays\\sea.bmp";

class WindowTest : public MainFormTest {
 protected:
  // Both paths exist as files. The stored list puts kShort first and kLong second, and
  // WALLPAPER/OnStart is stored as 0.
  void startWithList() {
    system.files[kShort] = "";
    system.files[kLong] = "";
    storeList("C:\\l.wlt", kShort + "\r\n" + kLong + "\r\n");
    system.ini["WALLPAPER"]["OnStart"] = "0";
    start();
  }
  struct Hint {
    std::string text;
    bool canShow;
    gui::HintInfo info;
  };
  // Builds the hint request the application would pass for a cursor at x=30 and the given y.
  // Position 7,8 and maxWidth 9 are placeholders, so the tests can see whether the handler changed
  // them.
  Hint hintAt(int y, const gui::Control* control = nullptr, bool captured = false) {
    Hint hint{"", false, {}};
    hint.info.control = control ? control : main().LstBx_Wallpapers.get();
    hint.info.cursor = {30, y};
    hint.info.position = {7, 8};
    hint.info.maxWidth = 9;
    hint.info.mouseCaptured = captured;
    hint.info.screenWidth = 1600;
    app.onShowHint(hint.text, hint.canShow, hint.info);
    return hint;
  }
};

TEST_F(WindowTest, ALongPathShowsOverItsRowToTheScreensRightEdge) {
  startWithList();
  // Rows are 13 pixels high, so y = 24 falls in the second row, the long path.
  Hint hint = hintAt(13 + 11);
  EXPECT_TRUE(hint.canShow);
  EXPECT_EQ(hint.text, kLong);
  // The hint is placed one pixel left of the client edge at 1000, and three pixels above the row's
  // top at 200 + 13. Its width runs from x 999 to the screen's edge: 1600 - 999 = 601.
  EXPECT_EQ(hint.info.position.x, 1000 - 1) << "one pixel left of the client edge";
  EXPECT_EQ(hint.info.position.y, 200 + 13 - 3) << "three pixels above the row's top";
  EXPECT_EQ(hint.info.maxWidth, 1600 - 999);
  EXPECT_EQ(hint.info.reshowTimeout, 100);
}

TEST_F(WindowTest, NoHintOverAShortPathBelowTheEntriesOrWhileDragging) {
  startWithList();
  EXPECT_FALSE(hintAt(5).canShow) << "the short path fits";
  // y = 5 is in the first row, whose short path fits. y = 27 lies below both entries. A captured
  // mouse blocks the hint even over the long path.
  EXPECT_FALSE(hintAt(2 * 13 + 1).canShow) << "below the last entry";
  EXPECT_FALSE(hintAt(13 + 11, nullptr, true).canShow) << "a drag holds the mouse";
}

TEST_F(WindowTest, OtherControlsKeepTheirHints) {
  startWithList();
  // For a control other than the list, the hint is allowed and the placeholder position and width
  // come back unchanged.
  Hint hint = hintAt(13 + 11, main().btn_set.get());
  EXPECT_TRUE(hint.canShow);
  EXPECT_EQ(hint.info.position.x, 7);
  EXPECT_EQ(hint.info.maxWidth, 9);
}

TEST_F(WindowTest, HelpOpensTheFileBesideTheProgramOrSaysItIsMissing) {
  start();
  main().pm_contents->onClick();
  ASSERT_EQ(system.messageBoxes.size(), 1u);
  // Without the help file, one error box with this text, the program's title and the error icon is
  // shown, and nothing is opened.
  EXPECT_EQ(system.messageBoxes[0].text, "Error 0x00000001! Refer to developer!");
  EXPECT_EQ(system.messageBoxes[0].caption, kTitle);
  EXPECT_EQ(system.messageBoxes[0].flags, gui::kMbIconError);
  EXPECT_TRUE(system.shellOpened.empty());

  // Once the file exists beside the program, the shell opens it with the main window as owner, and
  // no further box appears.
  system.files["C:\\Program\\help_russian.chm"] = "";
  main().pm_contents->onClick();
  ASSERT_EQ(system.shellOpened.size(), 1u);
  EXPECT_EQ(system.shellOpened[0].first, main().window.get());
  EXPECT_EQ(system.shellOpened[0].second, "C:\\Program\\help_russian.chm");
  EXPECT_EQ(system.messageBoxes.size(), 1u);
}

TEST_F(WindowTest, TheHomePageAndTheAboutWindowsLinksOpenThroughTheShell) {
  start();
  main().pm_homepage->onClick();
  TAboutForm& about = *program->aboutForm();
  about.lbl_Email->onClick();
  about.lbl_nemail->onClick();
  about.lbl_Site->onClick();
  std::vector<std::string> targets;
  for (const auto& call : system.shellOpened) targets.push_back(call.second);
  // Four openings in click order. The home page and the about window's site link open the same
  // address, and each mail link carries the same subject.
  EXPECT_EQ(targets, (std::vector<std::string>{
                         "www.example.com", "mailto:programmer@example.com?subject=Wallpaper",
                         "mailto:designer@example.com?subject=Wallpaper", "www.example.com"}));
  EXPECT_EQ(system.shellOpened[1].first, about.window.get()) << "owned by the about window";
}

TEST_F(WindowTest, TheAboutWindowShowsTheBuildAndClosesOnAClickOnItsPicture) {
  start();
  TAboutForm& about = *program->aboutForm();
  // The about window shows the same build, 280, that the update calls pass.
  EXPECT_EQ(about.lbl_build->text(), "Build 280");
  EXPECT_EQ(about.window->text(), core::cp1251("О программе..."));
  about.window->hide();
  main().pm_about->onClick();
  EXPECT_TRUE(about.window->visible());
  about.img_fon->onClick();
  EXPECT_FALSE(about.window->visible());
}

TEST_F(MainFormTest, TheIconsHintStaysAndItsDoubleClickRestoresTheHiddenWindow) {
  start();
  EXPECT_EQ(factory.notifyIconHint, "Varnok Wallpaper");
  // A close query hides the main window instead of closing it. A double-click on the tray icon
  // shows it again without the application being minimized.
  main().window->onCloseQuery();
  EXPECT_FALSE(main().window->visible()) << "closing hides the window";
  main().CoolTrayIcon->onDoubleClick();
  EXPECT_TRUE(main().window->visible());
  EXPECT_FALSE(app.minimized);
}

}  // namespace
