// The preview window: opened from the preview area, windowed and full screen, Enter and Esc.

#include "tests/support/main_form_fixture.h"

namespace {

const std::string kSea = "C:\\Lists\\sea.wlt";
const std::string kOne = "C:\\Pictures\\one.jpg";
const std::string kTwo = "C:\\Pictures\\two.png";
// 800×600 centred on the 1024×768 screen: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
constexpr gui::Rect kWindowed{112, 84, 800, 600};
constexpr gui::Rect kFullScreen{0, 0, 1024, 768};

// Compares all four fields, so bounds checks can use == on gui::Rect.
bool operator==(const gui::Rect& a, const gui::Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

class Preview : public MainFormTest {
 protected:
  // Each test starts with two readable 1024×768 pictures in a stored list and the first entry
  // selected.
  void SetUp() override {
    for (const std::string& picture : {kOne, kTwo}) {
      system.files[picture] = "x";
      system.pictures[picture] = {1024, 768};
    }
    storeList(kSea, kOne + "\r\n" + kTwo + "\r\n");
    start();
    list().setItemIndex(0);
  }
  fake::Form& window() { return *factory.forms.at("TPreViewForm"); }
  fake::Picture& picture() {
    return static_cast<fake::Picture&>(*factory.controls.at("Img_Preview"));
  }
  void open() { main().img_Preview->onClick(); }
  void doubleClick() { picture().onDoubleClick(); }
  // The windowed form has a sizable border and kWindowed bounds, and its picture is stretched but
  // neither proportional nor centred. Full screen below differs in having no border, the screen's
  // bounds and proportional drawing.
  bool windowed() {
    return window().border == gui::Border::Sizable && window().bounds() == kWindowed &&
           picture().drawing.stretch && !picture().drawing.proportional &&
           !picture().drawing.center;
  }
  bool fullScreen() {
    return window().border == gui::Border::None && window().bounds() == kFullScreen &&
           picture().drawing.stretch && picture().drawing.proportional && !picture().drawing.center;
  }
};

TEST_F(Preview, AClickOnThePreviewAreaOpensTheSelectedPictureInTheWindowedForm) {
  EXPECT_EQ(window().text(), core::cp1251("Просмотр"));
  EXPECT_FALSE(window().visible());

  open();

  // The click shows the form modally once, with the selected entry and in the windowed form.
  EXPECT_EQ(window().modalShowings, 1);
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(picture().loaded, kOne);
  EXPECT_TRUE(windowed());
}

TEST_F(Preview, WithoutASelectedEntryTheClickOpensNothing) {
  // With no selection, and again after the list is cleared, the click neither shows the form nor
  // loads a picture.
  list().setItemIndex(-1);
  open();
  main().pm_clearClick();
  open();
  EXPECT_EQ(window().modalShowings, 0);
  EXPECT_EQ(picture().loaded, "");
}

TEST_F(Preview, ADoubleClickSwitchesBetweenFullScreenAndWindowedWithoutReloading) {
  open();
  // The selection moves after opening, but the double clicks only change the form, so the first
  // picture stays loaded.
  list().setItemIndex(1);

  doubleClick();
  EXPECT_TRUE(fullScreen());
  doubleClick();
  EXPECT_TRUE(windowed());
  EXPECT_EQ(picture().loaded, kOne) << "the picture shown is kept";
}

// The double click goes full screen only from a window smaller than the screen both ways.
TEST_F(Preview, ADoubleClickFromAWindowNotSmallerThanTheScreenGivesTheWindowedForm) {
  struct Case {
    const char* name;
    gui::Rect screen, before, after;
  };
  // When the screen is no larger than the window, the bounds are kept, even when the window
  // overhangs a smaller screen. A window as wide or as high as the screen goes back to kWindowed.
  // In every case the border stays sizable and drawing is not proportional.
  const Case cases[] = {
      {"screen of the windowed size", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
      {"screen smaller: kept on it", {0, 0, 640, 480}, {0, 0, 800, 600}, {0, 0, 800, 600}},
      {"dragged as wide as the screen", {0, 0, 1024, 768}, {5, 9, 1024, 500}, kWindowed},
      {"dragged as high as the screen", {0, 0, 1024, 768}, {5, 0, 700, 768}, kWindowed},
  };
  open();
  for (const Case& c : cases) {
    system.screenSize = c.screen;
    window().setBounds(c.before);
    window().setBorder(gui::Border::Sizable);
    doubleClick();
    EXPECT_TRUE(window().bounds() == c.after) << c.name;
    EXPECT_EQ(window().border, gui::Border::Sizable) << c.name;
    EXPECT_FALSE(picture().drawing.proportional) << c.name;
  }
}

TEST_F(Preview, ComingBackToTheWindowGivesTheWindowedFormWithTheCurrentSelection) {
  open();
  doubleClick();
  ASSERT_TRUE(fullScreen());
  list().setItemIndex(1);  // an automatic change has moved on meanwhile

  // Activation reloads the current selection and brings back the windowed form.
  window().onActivate();

  EXPECT_EQ(picture().loaded, kTwo);
  EXPECT_TRUE(windowed());
}

TEST_F(Preview, APictureThatCannotBeLoadedOnActivationIsReportedOnceAndTheFormStays) {
  open();
  doubleClick();
  system.pictures.erase(kTwo);  // damaged since
  list().setItemIndex(1);
  int reactivations = 0;
  // The hook runs while the error is being reported and activates the window again, as closing the
  // error box would. That nested activation does not report a second time.
  app.whileReporting = [&] {
    ++reactivations;
    window().onActivate();  // closing the error box activates the window again
  };

  window().onActivate();

  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot read the picture " + kTwo}));
  EXPECT_EQ(reactivations, 1);
  // After the failed load, the old picture stays and the form is not switched back to windowed.
  EXPECT_EQ(picture().loaded, kOne);
  EXPECT_TRUE(fullScreen()) << "the rest of the activation is skipped";
}

TEST_F(Preview, EnterAndEscCloseTheWindowOtherKeysDoNothing) {
  struct Case {
    int key;
    bool closes;
  };
  // Keys 13 and 27 close the window; 32 and 'A' do not. The window is hidden after each case so
  // the next one opens from hidden.
  for (Case c : {Case{13, true}, Case{27, true}, Case{32, false}, Case{'A', false}}) {
    open();
    window().onKeyDown(c.key);
    EXPECT_EQ(window().visible(), !c.closes) << "key " << c.key;
    window().hide();
  }
}

TEST_F(Preview, AClosedWindowKeepsItsPictureAndOpensAgainWindowed) {
  open();
  doubleClick();
  // Esc only hides the window. The picture and the full-screen form stay until the next opening,
  // which counts a second modal showing and resets the form to windowed.
  window().onKeyDown(27);
  EXPECT_EQ(picture().loaded, kOne);
  EXPECT_TRUE(fullScreen()) << "closing keeps the form";

  open();
  EXPECT_EQ(window().modalShowings, 2);
  EXPECT_TRUE(windowed());
}

}  // namespace
