// The list menu's commands: Clear, Open, Save and Save As, and the folders the dialogs remember.

#include "core/random_index.h"
#include "tests/support/main_form_fixture.h"

namespace {

const std::string kSea = "C:\\Lists\\sea.wlt";
// Two entries in CRLF form; the second is a drive-relative path whose shown name is two.bmp.
const std::string kSeaBytes = "C:\\Pictures\\one.jpg\r\nD:two.bmp\r\n";

// Both pictures exist as 640 by 480. SetUp does not start the form, so each test can store
// settings first.
class ListCommands : public MainFormTest {
 protected:
  void SetUp() override {
    for (const char* picture : {"C:\\Pictures\\one.jpg", "D:two.bmp"}) {
      system.files[picture] = "x";
      system.pictures[picture] = {640, 480};
    }
  }
};

// Clear empties the list and stops rotation, resetting the countdown to 600 seconds, the default
// 10 minutes. The list file keeps its bytes.
TEST_F(ListCommands, ClearEmptiesTheListAndStopsRotationButLeavesTheFile) {
  storeList(kSea, kSeaBytes);
  system.ini["GENERAL"]["Timer"] = "1";
  start();
  ASSERT_TRUE(main().Tmr_ChangeWallpaper->enabled());

  main().pm_clearClick();

  EXPECT_TRUE(main().WallpaperPaths.empty());
  EXPECT_EQ(list().count(), 0);
  EXPECT_FALSE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_FALSE(main().Tmr_ChangeWallpaperTime->enabled());
  EXPECT_FALSE(main().RotationOn);
  EXPECT_EQ(main().SecondsLeft, 600);
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_FALSE(listControlsEnabled());
  EXPECT_FALSE(main().img_Preview->visible());
  EXPECT_EQ(caption(), kTitle);
  EXPECT_EQ(main().ListFileName, "");
  EXPECT_EQ(system.files[kSea], kSeaBytes);
}

TEST_F(ListCommands, OpenLoadsTheChosenFileAndNamesIt) {
  system.clock = 22;
  start();
  system.files[kSea] = kSeaBytes;
  dialog("OpnDlg_LoadList").answers = {kSea};
  // Set by hand to check that Open leaves the last-wallpaper index untouched.
  main().CurrentIndex = 5;

  main().mm_LoadClick();

  EXPECT_EQ(main().WallpaperPaths,
            (std::vector<std::string>{"C:\\Pictures\\one.jpg", "D:two.bmp"}));
  EXPECT_EQ(list().items(), (std::vector<std::string>{"one.jpg", "two.bmp"}));
  core::RandomIndex seeded(22);
  // The selection after Open is the first draw of two from the generator that start-up seeded with
  // clock 22. The assert rules out a draw of 0, which a fixed first-entry pick would also give.
  const std::int64_t drawn = seeded(2);
  ASSERT_NE(drawn, 0) << "a clock whose draw differs from a fixed first entry";
  EXPECT_EQ(list().itemIndex(), drawn) << "the start-up's generator draws the selection";
  EXPECT_TRUE(listControlsEnabled());
  EXPECT_EQ(main().ListFileName, kSea);
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  EXPECT_TRUE(main().img_Preview->visible());
  EXPECT_EQ(main().CurrentIndex, 5) << "Open keeps the index of the last wallpaper";
}

TEST_F(ListCommands, OpenCancelledOrOnAMissingFileChangesNothing) {
  storeList(kSea, kSeaBytes);
  start();
  auto before = main().WallpaperPaths;
  // The first answer cancels the dialog, and the second names a file that does not exist. Both
  // opens leave the list as it was and show no box or error.
  dialog("OpnDlg_LoadList").answers = {std::nullopt, std::string("C:\\gone.wlt")};

  main().mm_LoadClick();
  main().mm_LoadClick();

  EXPECT_EQ(main().WallpaperPaths, before);
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  EXPECT_TRUE(system.messageBoxes.empty());
  EXPECT_TRUE(app.errors.empty());
}

// The list is emptied before the read fails, while ListFileName, the caption and the enabled
// controls still reflect sea.wlt.
TEST_F(ListCommands, OpenOnAnUnreadableFileReportsItAfterEmptyingTheList) {
  storeList(kSea, kSeaBytes);
  start();
  system.files["C:\\locked.wlt"] = "a\r\n";
  system.unreadable.insert("C:\\locked.wlt");
  dialog("OpnDlg_LoadList").answers = {std::string("C:\\locked.wlt")};

  gui::runGuarded(app, [&] { main().mm_LoadClick(); });

  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot open file C:\\locked.wlt"}));
  EXPECT_TRUE(main().WallpaperPaths.empty());
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(main().ListFileName, kSea);
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  EXPECT_TRUE(listControlsEnabled());
}

TEST_F(ListCommands, SaveRewritesTheNamedFileInTheListFormat) {
  // Stored with LF only and no final newline; Save writes it back as CRLF lines without showing
  // the dialog.
  storeList(kSea, "C:\\Pictures\\one.jpg\nD:two.bmp");
  start();
  main().pm_saveClick();
  EXPECT_EQ(system.files[kSea], kSeaBytes);
  EXPECT_EQ(dialog("SvDlg_SaveList").shown, 0);
}

// With an empty list, neither Save nor Save As shows a dialog. After an entry is added with no
// named file, Save asks for a name. The first ask is cancelled and names nothing; the second saves
// to new.wlt and names it in ListFileName and the caption.
TEST_F(ListCommands, SaveWithoutANamedFileAsksForOneAndEmptyListsSaveNothing) {
  storeList(kSea, kSeaBytes);
  start();
  main().pm_clearClick();
  main().pm_saveClick();
  main().pm_saveasClick();
  EXPECT_EQ(dialog("SvDlg_SaveList").shown, 0) << "an empty list is not saved";

  main().WallpaperPaths = {"C:\\Pictures\\one.jpg"};  // as adding files leaves it
  main().LstBx_Wallpapers->add("one.jpg");
  dialog("SvDlg_SaveList").answers = {std::nullopt, std::string("C:\\Lists\\new.wlt")};
  main().pm_saveClick();
  EXPECT_EQ(caption(), kTitle) << "a cancelled Save As names nothing";
  main().pm_saveClick();

  EXPECT_EQ(dialog("SvDlg_SaveList").shown, 2);
  EXPECT_EQ(system.files["C:\\Lists\\new.wlt"], "C:\\Pictures\\one.jpg\r\n");
  EXPECT_EQ(main().ListFileName, "C:\\Lists\\new.wlt");
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: new.wlt");
}

TEST_F(ListCommands, SaveAsThatCannotCreateTheFileReportsItAndKeepsTheNewName) {
  storeList(kSea, kSeaBytes);
  start();
  system.unwritable.insert("C:\\ro\\x.wlt");
  dialog("SvDlg_SaveList").answers = {std::string("C:\\ro\\x.wlt")};

  gui::runGuarded(app, [&] { main().pm_saveasClick(); });

  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot create file C:\\ro\\x.wlt"}));
  EXPECT_EQ(main().ListFileName, "C:\\ro\\x.wlt");
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  EXPECT_EQ(system.files.count("C:\\ro\\x.wlt"), 0u);
}

// The caption names the file before it is written: after a Save As that failed, it names the
// file that Save then fails on too.
TEST_F(ListCommands, SaveThatCannotWriteReportsItWithTheCaptionAlreadyNamingTheFile) {
  // This repeats the failed Save As from the test above, so ListFileName is x.wlt while the
  // caption still names sea.wlt.
  storeList(kSea, kSeaBytes);
  start();
  system.unwritable.insert("C:\\ro\\x.wlt");
  dialog("SvDlg_SaveList").answers = {std::string("C:\\ro\\x.wlt")};
  gui::runGuarded(app, [&] { main().pm_saveasClick(); });
  ASSERT_EQ(caption(), kTitle + " - Wallpaper List: sea.wlt");
  app.errors.clear();

  // Save writes to ListFileName without a dialog. It sets the caption to x.wlt, then records the
  // same create error, and sea.wlt keeps its bytes.
  gui::runGuarded(app, [&] { main().pm_saveClick(); });

  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot create file C:\\ro\\x.wlt"}));
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: x.wlt");
  EXPECT_EQ(dialog("SvDlg_SaveList").shown, 1) << "Save asks no name";
  EXPECT_EQ(system.files[kSea], kSeaBytes);
}

TEST_F(ListCommands, FolderChangesAreRememberedByTheDialogThatSawThem) {
  start();
  main().OpnDlg_LoadListFolderChange("C:\\Lists\\Summer\\beach.wlt");
  EXPECT_EQ(main().ListDir, "C:\\Lists\\Summer");
  EXPECT_EQ(dialog("OpnDlg_LoadList").initialDir, "C:\\Lists\\Summer");
  EXPECT_EQ(dialog("SvDlg_SaveList").initialDir, "C:\\");

  main().SvDlg_SaveListFolderChange("D:\\x.wlt");
  EXPECT_EQ(main().ListDir, "D:\\");
  EXPECT_EQ(dialog("SvDlg_SaveList").initialDir, "D:\\");

  main().OpnPctrDlg_Add_WallpapersFolderChange("E:\\Photos\\");
  EXPECT_EQ(main().FilesDir, "E:\\Photos");
  EXPECT_EQ(dialog("OpnPctrDlg_Add_Wallpapers").initialDir, "E:\\Photos");
}

// After start and one click on an entry whose file is missing, there are two identical warning
// boxes, titled kTitle and naming only x.jpg.
TEST_F(ListCommands, AMissingSelectedPictureIsReportedByNameFromTheFirstCheckOn) {
  storeList(kSea, "C:\\gone\\x.jpg\r\n");
  start();
  main().LstBx_WallpapersClick();
  ASSERT_EQ(system.messageBoxes.size(), 2u);
  EXPECT_EQ(system.messageBoxes[0].text, system.messageBoxes[1].text);
  EXPECT_EQ(system.messageBoxes[0].text,
            core::cp1251("Файл x.jpg не найден! Используйте 'Проверку Файлов'"));
  EXPECT_EQ(system.messageBoxes[0].caption, kTitle);
  EXPECT_EQ(system.messageBoxes[0].flags, gui::kMbIconWarning);
}

// Shows the preview on three entries: a 1920 by 1200 picture, a 0 by 0 metafile and a file with no
// picture registered.
TEST_F(ListCommands, ThePreviewShowsTheSelectedPictureAndItsSize) {
  system.files["C:\\p\\big.jpg"] = "x";
  system.pictures["C:\\p\\big.jpg"] = {1920, 1200};
  system.files["C:\\p\\empty.emf"] = "x";
  system.pictures["C:\\p\\empty.emf"] = {0, 0};
  system.files["C:\\p\\broken.png"] = "x";
  storeList(kSea, "C:\\p\\big.jpg\r\nC:\\p\\empty.emf\r\nC:\\p\\broken.png\r\n");
  start();
  auto& preview = static_cast<fake::Picture&>(*main().img_Preview);
  // Each selection runs the click guarded, so the broken picture's error is recorded instead of
  // ending the test.
  auto select = [&](int index) {
    list().setItemIndex(index);
    gui::runGuarded(app, [&] { main().LstBx_WallpapersClick(); });
  };

  select(0);
  EXPECT_EQ(preview.loaded, "C:\\p\\big.jpg");
  EXPECT_EQ(main().lbl_pictsize->text(), "1920 x 1200");
  select(1);
  EXPECT_EQ(preview.loaded, "C:\\p\\empty.emf");
  // A zero-size picture still loads, but the size label keeps the previous size.
  EXPECT_EQ(main().lbl_pictsize->text(), "1920 x 1200") << "an empty metafile keeps the size";
  app.errors.clear();
  select(2);
  // A picture that cannot be read records an error and leaves the previous picture in the preview.
  EXPECT_EQ(app.errors, (std::vector<std::string>{"Cannot read the picture C:\\p\\broken.png"}));
  EXPECT_EQ(preview.loaded, "C:\\p\\empty.emf") << "the previous picture stays";
}

}  // namespace
