// Removing entries, deleting their files, the current-wallpaper commands, checking for missing
// files, the property sheet and the drag reorder: both lists, the selection, the controls and
// where the current and previous entries point afterwards.

#include "gui/system.h"
#include "tests/support/main_form_fixture.h"

namespace {

const std::string kList = "C:\\Lists\\four.wlt";
const std::string kNoCurrent =
    core::cp1251("Ни одна обоина еще не была установлена или список пуст!");

// Fixture with four entries, a to d under C:\P. Each is registered as a file and as an 8 by 6
// picture, and all four are loaded from kList when the form starts.
class ListEdit : public MainFormTest {
 protected:
  // SetUp fills the fake system before start(). A test that calls start() again reloads the same
  // four entries from the unchanged list file, so each loop case begins from the full list a, b,
  // c, d.
  void SetUp() override {
    std::string listed;
    for (const char* name : {"a", "b", "c", "d"}) {
      const std::string path = std::string("C:\\P\\") + name + ".jpg";
      system.files[path] = "x";
      // Both the file and a picture size are registered so that the preview can load whichever
      // entry ends up selected.
      system.pictures[path] = {8, 6};
      // Entries are joined with CRLF, the same form in which the final check of the first test
      // expects the file to still hold them.
      listed += path + "\r\n";
    }
    storeList(kList, listed);
    system.ini["WALLPAPER"]["OnStart"] = "0";
    start();
  }
  // names() gives the file names shown in the list box, and paths() gives the form's full paths;
  // the tests expect the two to stay parallel after every edit.
  std::vector<std::string> names() { return list().items(); }
  std::vector<std::string> paths() { return main().WallpaperPaths; }
  // Applies entry `index`, as the set button would.
  void apply(std::int64_t index) {
    list().setItemIndex(index);
    main().mm_SetWallClick();
  }
  // Returns the path the fake preview picture last loaded, which tells which entry the form
  // previewed after an edit.
  std::string previewed() { return static_cast<fake::Picture&>(*main().img_Preview).loaded; }
  // Runs a handler as an event runs: an error ends up in the application's error box.
  void asEvent(const gui::Handler& handler) { gui::runGuarded(app, handler); }
};

using Names = std::vector<std::string>;

// Removing the entry at index i selects i - 1, or index 0 when the first entry went. For example,
// with index 2 selected, c goes, b at index 1 is selected, and the preview loads C:\P\b.jpg.
TEST_F(ListEdit, RemoveTakesTheSelectedEntryAndSelectsTheOneBefore) {
  struct Case {
    std::int64_t selected;
    Names left;
    std::int64_t selectedAfter;
  };
  const Case cases[] = {
      {0, {"b.jpg", "c.jpg", "d.jpg"}, 0},  // the first: the new first
      {2, {"a.jpg", "b.jpg", "d.jpg"}, 1},
      {3, {"a.jpg", "b.jpg", "c.jpg"}, 2},
  };
  for (const Case& c : cases) {
    // Each case restarts the form, so it works on all four entries again.
    start();
    list().setItemIndex(c.selected);
    main().pm_delete->onClick();
    EXPECT_EQ(names(), c.left) << c.selected;
    // Asserted before the loop below indexes paths(), so a short vector stops the case instead of
    // reading past its end.
    ASSERT_EQ(paths().size(), c.left.size());
    for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(paths()[i], "C:\\P\\" + c.left[i]);
    EXPECT_EQ(list().itemIndex(), c.selectedAfter) << c.selected;
    EXPECT_EQ(previewed(), "C:\\P\\" + c.left[static_cast<std::size_t>(c.selectedAfter)]);
    EXPECT_EQ(caption(), kTitle + " - Wallpaper List: four.wlt") << "no file is written or lost";
  }
  // After three removes in three cases, the list file still holds all four paths, so a remove
  // never writes the file.
  EXPECT_EQ(system.files[kList],
            "C:\\P\\a.jpg\r\nC:\\P\\b.jpg\r\nC:\\P\\c.jpg\r\nC:\\P\\d.jpg\r\n");
}

// Four removes at index 0 empty the list. Removing the last entry then gives the same state as
// Clear: no controls, a plain caption, an emptied ListFileName and a hidden preview.
TEST_F(ListEdit, RemovingTheLastEntryLeavesTheStateOfClear) {
  for (int i = 0; i < 4; ++i) {
    list().setItemIndex(0);
    main().mm_DeleteClick();
  }
  EXPECT_TRUE(paths().empty());
  EXPECT_FALSE(listControlsEnabled());
  EXPECT_EQ(caption(), kTitle);
  EXPECT_EQ(main().ListFileName, "");
  EXPECT_FALSE(main().img_Preview->visible());
}

TEST_F(ListEdit, TheDeleteKeyRemovesOnlyWithASelectionAndTheMenuReportsNone) {
  list().setItemIndex(1);
  // Only key code 46 removes; code 45 is passed through without any effect on the list.
  main().LstBx_Wallpapers->onKeyUp(45);  // Insert: ignored
  EXPECT_EQ(names().size(), 4u);
  main().LstBx_Wallpapers->onKeyUp(46);
  EXPECT_EQ(names(), (Names{"a.jpg", "c.jpg", "d.jpg"}));

  // With no selection, the key does nothing and raises no error. Both menu items, run as events,
  // instead each record one out-of-bounds error for index -1 and remove nothing.
  list().setItemIndex(-1);
  main().LstBx_Wallpapers->onKeyUp(46);
  EXPECT_EQ(names().size(), 3u);
  EXPECT_TRUE(app.errors.empty());
  for (gui::MenuItem* item : {main().pm_delete.get(), main().pm_delete_file.get()}) {
    asEvent(item->onClick);
    EXPECT_EQ(names().size(), 3u);
  }
  EXPECT_EQ(app.errors, (Names{"List index out of bounds (-1)", "List index out of bounds (-1)"}));
}

// apply(1) and then apply(3) leave Current at 3 and Previous at 1. Removing a, at entry 0, shifts
// both down by one to 2 and 0. Removing entry 0 again takes b, which Previous pointed to, so
// Previous becomes kNoEntry, the back command is disabled, and Current moves to 1.
TEST_F(ListEdit, CurrentAndPreviousFollowTheirEntriesThroughRemoveAndNoneWhenTheyGo) {
  apply(1);  // b
  apply(3);  // d, after b
  ASSERT_EQ(main().CurrentIndex, 3);
  ASSERT_EQ(main().PreviousIndex, 1);
  list().setItemIndex(0);
  main().mm_DeleteClick();
  EXPECT_EQ(main().CurrentIndex, 2) << "still d";
  EXPECT_EQ(main().PreviousIndex, 0) << "still b";
  EXPECT_TRUE(main().pm_backwall->enabled());
  list().setItemIndex(0);
  main().mm_DeleteClick();
  EXPECT_EQ(main().PreviousIndex, core::kNoEntry);
  EXPECT_FALSE(main().pm_backwall->enabled()) << "nothing left to go back to";
  EXPECT_EQ(main().CurrentIndex, 1);
}

// Delete File recycles the selected file, removes its entry and selects the entry before it (2
// becomes 1).
TEST_F(ListEdit, DeleteFileSendsItToTheRecycleBinAndRemovesTheEntry) {
  list().setItemIndex(2);
  main().pm_delete_file->onClick();
  EXPECT_EQ(system.recycled, (Names{"C:\\P\\c.jpg"}));
  EXPECT_EQ(system.files.count("C:\\P\\c.jpg"), 0u);
  EXPECT_EQ(names(), (Names{"a.jpg", "b.jpg", "d.jpg"}));
  EXPECT_EQ(list().itemIndex(), 1);

  // A file marked undeletable stays on disk, but its entry is still removed, and no message box is
  // shown.
  system.undeletable.insert("C:\\P\\a.jpg");  // locked: the entry goes all the same
  list().setItemIndex(0);
  main().pm_delete_fileClick();
  EXPECT_EQ(names(), (Names{"b.jpg", "d.jpg"}));
  EXPECT_EQ(system.files.count("C:\\P\\a.jpg"), 1u);
  EXPECT_TRUE(system.messageBoxes.empty());

  // With d's file gone, deleting it leaves the entry in the list.
  system.files.erase("C:\\P\\d.jpg");  // vanished: the entry stays
  list().setItemIndex(1);
  main().pm_delete_fileClick();
  EXPECT_EQ(names(), (Names{"b.jpg", "d.jpg"}));
  EXPECT_EQ(system.recycled.size(), 2u);
}

// With no applied entry, both tray commands show an unowned OK/information box with kNoCurrent and
// remove nothing. The same holds once the applied entry has been removed by hand.
TEST_F(ListEdit, WithoutACurrentWallpaperTheTrayCommandsSayOopsAndRemoveNothing) {
  // Expects exactly one box per command, then clears the record so that the next command is
  // counted from zero.
  auto oops = [&] {
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    const fake::MessageBoxCall& box = system.messageBoxes.back();
    EXPECT_EQ(box.text, kNoCurrent);
    EXPECT_EQ(box.caption, core::cp1251("О-па!"));
    EXPECT_EQ(box.flags, gui::kMbOk | gui::kMbIconInformation);
    EXPECT_FALSE(box.owned);
    system.messageBoxes.clear();
  };
  for (gui::MenuItem* item : {main().pm_delete2.get(), main().pm_delete2_file.get()}) {
    item->onClick();
    oops();
  }
  // apply(2) applies c. Selecting index 2 and removing it takes c itself, so no applied entry is
  // left for the tray commands.
  apply(2);  // c, then removed by hand: the current entry is gone
  list().setItemIndex(2);
  main().mm_DeleteClick();
  main().pm_delete2Click();
  oops();
  main().pm_delete2_fileClick();
  oops();
  EXPECT_EQ(names(), (Names{"a.jpg", "b.jpg", "d.jpg"}));
  EXPECT_TRUE(system.recycled.empty());
  EXPECT_TRUE(app.errors.empty());
}

// With c applied, the selection moves on to d at index 3. Removing the current wallpaper drops c
// and makes one desktop call applying b, entry 1. CurrentIndex becomes 1, and the selection lands
// at 2, which is d after the shift down. The file itself is not touched.
TEST_F(ListEdit, RemoveCurrentWallpaperTakesTheAppliedEntryAndAppliesTheOneBefore) {
  apply(2);  // c; the selection moves on to d
  // Cleared so that only the desktop calls made by the tray command are compared.
  system.desktop.calls.clear();
  main().pm_delete2->onClick();
  EXPECT_EQ(names(), (Names{"a.jpg", "b.jpg", "d.jpg"}));
  EXPECT_EQ(system.desktop.calls, (Names{"active-desktop C:\\P\\b.jpg 2"}));
  EXPECT_EQ(main().CurrentIndex, 1);
  EXPECT_EQ(list().itemIndex(), 2) << "moved on by the order";
  EXPECT_TRUE(system.files.count("C:\\P\\c.jpg")) << "the file stays";
}

// d is applied as entry 3, and removing a makes d entry 2. Delete File then recycles d, not the
// selected entry. It removes d's entry and applies c, the entry before it.
TEST_F(ListEdit, DeleteCurrentWallpapersFileActsOnTheAppliedPictureAfterEdits) {
  apply(3);  // d
  list().setItemIndex(3);
  // The selection is moved to 0 so that the remove takes a rather than d.
  list().setItemIndex(0);
  main().mm_DeleteClick();  // a goes: d is now entry 2
  system.desktop.calls.clear();
  main().pm_delete2_file->onClick();
  EXPECT_EQ(system.recycled, (Names{"C:\\P\\d.jpg"}));
  EXPECT_EQ(names(), (Names{"b.jpg", "c.jpg"}));
  EXPECT_EQ(system.desktop.calls, (Names{"active-desktop C:\\P\\c.jpg 2"}));
}

// Three files are missing. A single Yes removes every missing entry, leaving only c, and
// CurrentIndex follows c from 2 to 0. Exactly two boxes appear, the question and the closing
// report, both owned and titled kTitle, and the caption still names the list.
TEST_F(ListEdit, CheckFilesRemovesEveryMissingFileAfterOneYes) {
  for (const char* gone : {"C:\\P\\a.jpg", "C:\\P\\b.jpg", "C:\\P\\d.jpg"})
    system.files.erase(gone);
  apply(2);  // c
  list().setItemIndex(1);
  system.messageBoxes.clear();
  // The queued answers are used in order by the fake message boxes.
  system.answers = {gui::kIdYes};
  main().pm_check->onClick();
  EXPECT_EQ(names(), (Names{"c.jpg"}));
  EXPECT_EQ(main().CurrentIndex, 0) << "still c";
  ASSERT_EQ(system.messageBoxes.size(), 2u);
  EXPECT_EQ(system.messageBoxes[0].text, core::cp1251("Удалять несуществующие файлы из списка?"));
  EXPECT_EQ(system.messageBoxes[0].flags, gui::kMbYesNo | gui::kMbIconQuestion);
  EXPECT_EQ(system.messageBoxes[1].text, core::cp1251("Проверка файлов завершена!"));
  EXPECT_EQ(system.messageBoxes[1].flags, gui::kMbOk | gui::kMbIconInformation);
  for (const auto& box : system.messageBoxes) {
    EXPECT_TRUE(box.owned);
    EXPECT_EQ(box.caption, kTitle);
  }
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: four.wlt");
}

// After the first box is answered No, each missing file is asked about in list order. The answers
// give b Yes (removed), c No (kept) and d Yes (removed), leaving a and c. That makes five boxes in
// all, the last being the report. d was the selected entry, so nothing is selected afterwards.
TEST_F(ListEdit, CheckFilesAsksForEachMissingFileInOrderAfterNo) {
  for (const char* gone : {"C:\\P\\b.jpg", "C:\\P\\c.jpg", "C:\\P\\d.jpg"})
    system.files.erase(gone);
  list().setItemIndex(3);
  system.answers = {gui::kIdNo, gui::kIdYes, gui::kIdNo, gui::kIdYes};
  main().mm_FileExistsClick();
  EXPECT_EQ(names(), (Names{"a.jpg", "c.jpg"}));
  ASSERT_EQ(system.messageBoxes.size(), 5u);
  const std::string ask = core::cp1251("не найден. Удалить из списка?");
  EXPECT_EQ(system.messageBoxes[1].text, core::cp1251("Файл") + " b.jpg " + ask);
  EXPECT_EQ(system.messageBoxes[2].text, core::cp1251("Файл") + " c.jpg " + ask);
  EXPECT_EQ(system.messageBoxes[3].text, core::cp1251("Файл") + " d.jpg " + ask);
  EXPECT_EQ(system.messageBoxes[3].flags, gui::kMbYesNo | gui::kMbIconQuestion);
  EXPECT_EQ(list().itemIndex(), -1) << "the selected item went, and nothing is chosen instead";
}

// On an empty list, Check Files still asks and reports, which is two boxes even after No. Then,
// with all four files missing and Yes answered, every entry goes, but the caption still names
// four.wlt, unlike the last single remove in the test above.
TEST_F(ListEdit, CheckFilesOnAnEmptyListAsksAndReportsAndNeverClears) {
  main().pm_clearClick();
  system.answers = {gui::kIdNo};
  main().mm_FileExistsClick();
  EXPECT_EQ(system.messageBoxes.size(), 2u);

  start();
  for (const char* gone : {"C:\\P\\a.jpg", "C:\\P\\b.jpg", "C:\\P\\c.jpg", "C:\\P\\d.jpg"}) {
    system.files.erase(gone);
  }
  system.answers = {gui::kIdYes};
  main().mm_FileExistsClick();
  EXPECT_TRUE(paths().empty());
  EXPECT_EQ(caption(), kTitle + " - Wallpaper List: four.wlt") << "no Clear";
}

// The dragged entry is taken out first, and the drop row, y / kRow, then indexes the shortened
// list. For example, dragging a to y = 2 * kRow + 3 gives row 2; in b, c, d, row 2 is d, so a goes
// in before d, giving b, c, a, d. A row past the end appends the entry.
TEST_F(ListEdit, ADraggedEntryLandsWhereTheShortenedListHasThePoint) {
  constexpr int kRow = fake::ListBox::kItemHeight;
  struct Case {
    std::int64_t dragged;
    int y;
    Names order;
    std::int64_t current;  // where d, applied first, ends up
  };
  const Case cases[] = {
      {0, 10 * kRow, {"b.jpg", "c.jpg", "d.jpg", "a.jpg"}, 2},     // below the last: the end
      {0, 0 * kRow + 3, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 3},  // onto itself
      {0, 2 * kRow + 3, {"b.jpg", "c.jpg", "a.jpg", "d.jpg"}, 3},  // onto c: after it
      {3, 0 * kRow + 3, {"d.jpg", "a.jpg", "b.jpg", "c.jpg"}, 0},  // onto a: before it
      {1, 3 * kRow + 3, {"a.jpg", "c.jpg", "d.jpg", "b.jpg"}, 2},
  };
  for (const Case& c : cases) {
    start();
    // d is applied before each drag so that the current column traces where d ends up.
    apply(3);
    list().setItemIndex(c.dragged);
    // The drop is only tried after the drag-over accepted that point.
    ASSERT_TRUE(main().LstBx_Wallpapers->onDragOver(0, c.y));
    main().LstBx_Wallpapers->onDragDrop(0, c.y);
    EXPECT_EQ(names(), c.order) << c.dragged << " to " << c.y;
    for (std::size_t i = 0; i < c.order.size(); ++i) EXPECT_EQ(paths()[i], "C:\\P\\" + c.order[i]);
    // The original order, used to name the dragged entry and check that the moved entry stays
    // selected.
    const Names before = {"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
    ASSERT_GE(list().itemIndex(), 0);
    EXPECT_EQ(names()[static_cast<std::size_t>(list().itemIndex())],
              before[static_cast<std::size_t>(c.dragged)])
        << "the moved entry is selected";
    EXPECT_EQ(main().CurrentIndex, c.current) << c.dragged << " to " << c.y;
  }
}

// After Clear, drag-over refuses, and a drop anyway does nothing and records no error.
TEST_F(ListEdit, AnEmptyListTakesNoDrag) {
  main().pm_clearClick();
  EXPECT_FALSE(main().LstBx_WallpapersDragOver(0, 0));
  main().LstBx_WallpapersDragDrop(0, 0);
  EXPECT_TRUE(app.errors.empty());
}

// Properties opens the sheet for the selected path. With no selection it records an out-of-bounds
// error. After Clear, it opens no sheet and records no further error.
TEST_F(ListEdit, PropertiesShowsTheSelectedFilesSheet) {
  list().setItemIndex(1);
  main().pm_info->onClick();
  EXPECT_EQ(system.propertySheets, (Names{"C:\\P\\b.jpg"}));
  list().setItemIndex(-1);
  asEvent(main().pm_info->onClick);
  EXPECT_EQ(app.errors, (Names{"List index out of bounds (-1)"}));
  main().pm_clearClick();
  asEvent(main().pm_info->onClick);
  EXPECT_EQ(system.propertySheets.size(), 1u);
  EXPECT_EQ(app.errors.size(), 1u);
}

}  // namespace
