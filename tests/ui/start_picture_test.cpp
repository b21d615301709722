// The built-in start picture at start and at exit, and the options dialog's two controls that
// decide the style and the exit picture.

#include "pictures/bmp_writer.h"
#include "pictures/decode.h"
#include "tests/support/main_form_fixture.h"

namespace {

// The path where start-up and exit are expected to write the start picture.
const std::string kStartBmp = "C:\\Program\\start.bmp";
// The exact text the error box must show when the start picture fails.
const std::string kError = "Error 0x00000000! Refer to developer!";

class StartPicture : public MainFormTest {
 protected:
  // The bytes start.bmp must hold: the JPEG resource decoded and encoded again as a 24-bit BMP.
  // Because at() is used, a missing resource stops the test here rather than letting it compare
  // against nothing.
  std::string expectedBitmap() {
    const std::string& jpeg = system.resources.at("JPEG/STARTJPEG");
    pictures::Picture decoded = pictures::decodePicture(
        pictures::Format::Jpeg, reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    std::vector<std::uint8_t> bmp = pictures::encodeBmp24(decoded);
    return std::string(bmp.begin(), bmp.end());
  }
  // Each desktop call is recorded as one string, for example "active-desktop C:\Program\start.bmp
  // 2".
  std::vector<std::string>& desktop() { return system.desktop.calls; }
};

TEST_F(StartPicture, StartWritesStartBmpAndSetsItStretchedWhateverTheStyle) {
  // Style 0 is stored and an older file already exists, so the test shows that start-up overwrites
  // the file and ignores the stored style.
  system.ini["WALLPAPER"]["WallpaperType"] = "0";
  system.files[kStartBmp] = "an older one";
  start();
  EXPECT_EQ(system.files.at(kStartBmp), expectedBitmap());
  // The trailing 2 is expected even though WallpaperType says 0.
  EXPECT_EQ(desktop(), (std::vector<std::string>{"active-desktop " + kStartBmp + " 2"}));
  EXPECT_TRUE(system.messageBoxes.empty());
  EXPECT_FALSE(app.terminated());
}

TEST_F(StartPicture, StartWithTheOptionOffTouchesNeitherFileNorDesktop) {
  system.ini["WALLPAPER"]["OnStart"] = "0";
  start();
  EXPECT_FALSE(system.files.count(kStartBmp));
  EXPECT_TRUE(desktop().empty());
}

TEST_F(StartPicture, TheExitSetsItWhenTheCheckBoxIsTickedNowWhateverTheFileSays) {
  struct Case {
    const char* stored;
    bool ticked;
  };
  // The box's state set just before exit decides, against the stored OnExit value in both
  // directions.
  for (const Case c : {Case{"1", true}, Case{"1", false}, Case{"0", true}}) {
    // OnStart is off, so start-up writes nothing, and any file or desktop call can only come from
    // the exit.
    system.ini["WALLPAPER"] = {{"OnStart", "0"}, {"OnExit", c.stored}};
    start();
    options().ChckBx_OnExit->setChecked(c.ticked);
    main().SaveStateOnExit();
    EXPECT_EQ(system.files.count(kStartBmp), c.ticked ? 1u : 0u) << c.stored << c.ticked;
    EXPECT_EQ(desktop().size(), c.ticked ? 1u : 0u);
    // Cleared between cases, so that each case counts from zero.
    system.files.erase(kStartBmp);
    desktop().clear();
  }
}

TEST_F(StartPicture, AFailingPictureEndsTheProgramAndWritesAndSetsNothing) {
  // The first case leaves the resource out entirely; the second supplies bytes that do not decode.
  for (const char* resource : {"", "not a JPEG at all"}) {
    system.resources.clear();
    if (*resource) system.resources["JPEG/STARTJPEG"] = resource;
    system.files[kStartBmp] = "the old one";
    // A fresh application each round, so that terminated() reflects this start alone.
    app = fake::Application();
    start();
    ASSERT_EQ(system.messageBoxes.size(), 1u) << resource;
    EXPECT_EQ(system.messageBoxes[0].text, kError);
    EXPECT_EQ(system.messageBoxes[0].caption, kTitle);
    EXPECT_EQ(system.messageBoxes[0].flags, gui::kMbIconError);
    EXPECT_TRUE(system.messageBoxes[0].owned);
    EXPECT_TRUE(app.terminated());
    // The old file and the desktop stay untouched when decoding fails.
    EXPECT_EQ(system.files.at(kStartBmp), "the old one");
    EXPECT_TRUE(desktop().empty());
    EXPECT_TRUE(factory.forms.count("TSettingsForm")) << "start-up goes on to the message loop";
    system.messageBoxes.clear();
  }
}

TEST_F(StartPicture, AStartBmpThatCannotBeWrittenIsReportedAndNothingIsSet) {
  // The write failure is expected among the application's errors rather than in a message box.
  system.unwritable.insert(kStartBmp);
  start();
  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot create file " + kStartBmp}));
  EXPECT_TRUE(desktop().empty());
}

TEST_F(StartPicture, TheOptionsDialogLoadsTheStyleHeldWithinItsItemsAndTheExitSwitch) {
  struct Case {
    const char* stored;  // nullptr: no key
    int item;
  };
  // No key and "7" both select the third item, "-5" selects nothing, and "1" selects the second;
  // the exit box is ticked while OnExit is absent.
  for (const Case c : {Case{nullptr, 2}, Case{"7", 2}, Case{"-5", -1}, Case{"1", 1}}) {
    system.ini.erase("WALLPAPER");
    if (c.stored) system.ini["WALLPAPER"]["WallpaperType"] = c.stored;
    start();
    EXPECT_EQ(options().RdGrp_Where->itemIndex(), c.item) << (c.stored ? c.stored : "none");
    EXPECT_TRUE(options().ChckBx_OnExit->checked());
  }
  // Only an explicit OnExit of 0 leaves the exit box unticked.
  system.ini["WALLPAPER"]["OnExit"] = "0";
  start();
  EXPECT_FALSE(options().ChckBx_OnExit->checked());
  auto& choice = static_cast<fake::RadioGroup&>(*options().RdGrp_Where);
  EXPECT_EQ(choice.items,
            (std::vector<std::string>{core::cp1251("По центру"), core::cp1251("Рядом"),
                                      core::cp1251("Растянуть")}));
  EXPECT_EQ(choice.text(), core::cp1251("Устанавливать обои"));
  EXPECT_EQ(options().ChckBx_OnExit->text(), core::cp1251("При выходе из программы"));
}

}  // namespace
