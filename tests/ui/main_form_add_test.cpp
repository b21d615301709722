// Adding pictures through the open dialog and folders through the folder browser.

#include "tests/support/main_form_fixture.h"

namespace {

using Names = std::vector<std::string>;

// OnStart is set to 0 so that start-up applies no picture, and every test starts with an empty
// list.
class Add : public MainFormTest {
 protected:
  void SetUp() override {
    system.ini["WALLPAPER"]["OnStart"] = "0";
    start();
  }
  // Registers a file both as existing and as a loadable 8 by 6 picture.
  void picture(const std::string& path) {
    system.files[path] = "x";
    system.pictures[path] = {8, 6};
  }
  // The dialog is looked up by its component name in the fake factory.
  fake::FileDialog& pictureDialog() { return dialog("OpnPctrDlg_Add_Wallpapers"); }
  std::string previewed() { return static_cast<fake::Picture&>(*main().img_Preview).loaded; }
};

// Each click uses up the next queued selection. Paths are appended in dialog order with duplicates
// kept, the list shows file names only, and the last added entry is selected. The count label
// changes only when its timer ticks.
TEST_F(Add, FilesJoinInTheDialogsOrderTheLastSelectedAndDuplicatesKept) {
  for (const char* p : {"C:\\P\\b.jpg", "C:\\P\\a.png", "C:\\Q\\c.bmp"}) picture(p);
  pictureDialog().selections = {{"C:\\P\\b.jpg", "C:\\P\\a.png"}, {"C:\\P\\b.jpg", "C:\\Q\\c.bmp"}};
  main().pm_addfile->onClick();
  main().pm_addfile->onClick();
  EXPECT_EQ(main().WallpaperPaths,
            (Names{"C:\\P\\b.jpg", "C:\\P\\a.png", "C:\\P\\b.jpg", "C:\\Q\\c.bmp"}));
  EXPECT_EQ(list().items(), (Names{"b.jpg", "a.png", "b.jpg", "c.bmp"}));
  EXPECT_EQ(list().itemIndex(), 3);
  EXPECT_EQ(previewed(), "C:\\Q\\c.bmp");
  EXPECT_TRUE(listControlsEnabled());
  EXPECT_EQ(caption(), kTitle) << "the list still has no file";
  main().tmp_wallcount->onTimer();
  EXPECT_EQ(main().lbl_wallcount->text(), "4");
}

// The first selection is empty, which stands for a cancelled dialog. In the second, the first file
// is missing, so the whole selection is dropped even though b.jpg exists.
TEST_F(Add, ACancelledDialogOrAMissingFirstFileAddsNothing) {
  picture("C:\\P\\b.jpg");
  pictureDialog().selections = {{}, {"C:\\P\\gone.jpg", "C:\\P\\b.jpg"}};
  main().mm_Add_FilesClick();
  main().mm_Add_FilesClick();
  EXPECT_TRUE(main().WallpaperPaths.empty());
  EXPECT_FALSE(listControlsEnabled());
  EXPECT_EQ(pictureDialog().shown, 2);
}

// The filter is compared up to the first '|' found after offset 20, which is the end of its first
// pattern. On a folder change, the directory part of the path becomes both FilesDir and the
// dialog's next initial folder.
TEST_F(Add, ThePictureDialogTakesSeveralPicturesAndRemembersItsFolder) {
  EXPECT_TRUE(pictureDialog().multiSelect);
  EXPECT_EQ(pictureDialog().filter.substr(0, pictureDialog().filter.find('|', 20)),
            "All support formats|*.bmp;*.jpg;*.jpeg;*.wmf;*.emf;*.gif;*.png");
  main().OpnPctrDlg_Add_Wallpapers->onFolderChange("D:\\Photos\\x.jpg");
  EXPECT_EQ(main().FilesDir, "D:\\Photos");
  EXPECT_EQ(pictureDialog().initialDir, "D:\\Photos");
}

// The dropped file puts one entry in the list first. The walk skips folders marked as links and
// the non-picture z.txt. Selection goes to index 0 of the whole list, not to the first new entry.
TEST_F(Add, AFolderIsWalkedWithoutFollowingLinksAndTheFirstEntrySelected) {
  picture("C:\\old.bmp");
  main().WMDropFiles({"C:\\old.bmp"});
  for (const char* p : {"D:\\F\\a.jpg", "D:\\F\\sub\\b.gif", "D:\\F\\loop\\a.jpg",
                        "D:\\F\\sub\\link\\x.png", "D:\\F\\z.txt"}) {
    picture(p);
  }
  system.linkFolders = {"D:\\F\\loop", "D:\\F\\sub\\link"};
  system.chosenFolders = {"D:\\F"};
  main().pm_addfolder->onClick();
  EXPECT_TRUE(system.folderBrowserOwned);
  EXPECT_EQ(main().WallpaperPaths, (Names{"C:\\old.bmp", "D:\\F\\a.jpg", "D:\\F\\sub\\b.gif"}));
  EXPECT_EQ(list().items(), (Names{"old.bmp", "a.jpg", "b.gif"}));
  EXPECT_EQ(list().itemIndex(), 0) << "the first of the whole list";
  EXPECT_EQ(previewed(), "C:\\old.bmp");
}

// With no chosen folders queued, the browser counts as cancelled. A folder with no pictures adds
// nothing but still enables the list controls.
TEST_F(Add, AFolderWithoutPicturesStillEnablesAndACancelledBrowserDoesNothing) {
  main().mm_Add_FoldersClick();
  EXPECT_EQ(system.folderBrowsersShown, 1);
  EXPECT_FALSE(listControlsEnabled());
  system.files["D:\\E\\notes.txt"] = "x";
  system.chosenFolders = {"D:\\E"};
  main().mm_Add_FoldersClick();
  EXPECT_TRUE(main().WallpaperPaths.empty());
  EXPECT_TRUE(listControlsEnabled());
}

}  // namespace
