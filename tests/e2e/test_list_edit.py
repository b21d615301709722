"""wallpaper.exe under Wine: adding pictures through the open dialog and folders through the
shell's folder browser, the shell drop of a long path, deleting a file, checking for missing
files, and dragging an entry with the mouse."""

import os
import subprocess
import unittest
import uuid
from pathlib import Path

import harness
import picture_files
from wallpaper_app import LIST_CAPTION, LIST_ITEM_HEIGHT, WallpaperTest, ini_text

CHECK_QUESTION = "Удалять несуществующие файлы из списка?"
CHECK_DONE = "Проверка файлов завершена!"
NO_CURRENT = "Ни одна обоина еще не была установлена или список пуст!"


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def _trash_home():
    data = os.environ.get("XDG_DATA_HOME") or os.path.join(Path.home(), ".local", "share")
    return Path(data) / "Trash"


def _device(path):
    """The disk of a path, or of its nearest existing ancestor."""
    while not path.exists():
        path = path.parent
    return path.stat().st_dev


def _empty_from_trash(trash, name):
    (trash / "files" / name).unlink(missing_ok=True)
    (trash / "info" / f"{name}.trashinfo").unlink(missing_ok=True)


def asked_about(name):
    return f"Файл {name} не найден. Удалить из списка?"


class ListEdit(WallpaperTest):
    def setUp(self):
        super().setUp()
        self.folder.write("wallpaper.ini", ini_text({"GENERAL": {"Splash": "0"},
                                                     "WALLPAPER": {"OnStart": "0"}}))

    def start_with(self, names):
        """Starts on a list file of pictures in pics/."""
        paths = [self.picture(f"pics/{name}") for name in names]
        self.folder.write("list.wlt", "".join(p + "\r\n" for p in paths).encode("cp1251"))
        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"Splash": "0", "szSpisok": self.folder.windows_path("list.wlt")},
            "WALLPAPER": {"OnStart": "0"}}))
        self.app.start()
        self.assertEqual(self.app.caption(), LIST_CAPTION + "list.wlt")

    def wait_items(self, items, what):
        harness.wait_until(lambda: self.app.list_items().items == items, what=what)

    def saved_list(self):
        """The list as the program holds it, through Save As."""
        self.app.command("pm_saveas")
        self.driver.file_dialog(self.folder.windows_path("saved.wlt"))
        harness.wait_until(lambda: self.folder.path("saved.wlt").exists(), what="the save")
        return self.folder.read("saved.wlt").decode("cp1251").split("\r\n")[:-1]

    def test_add_files_takes_several_pictures_from_the_open_dialog(self):
        a, b = self.picture("pics/a.bmp"), self.picture("pics/b.bmp")
        self.app.start()
        self.app.command("pm_addfile")
        self.driver.file_dialog(self.folder.windows_path("pics") + "\\")  # into the folder
        self.driver.file_dialog('"b.bmp" "a.bmp"')
        self.wait_items(["b.bmp", "a.bmp"], "the pictures to be added")
        self.assertEqual(self.app.list_items().selected, 1, "the last added is selected")
        self.assertTrue(self.driver.enabled(self.app.button("Выкл.")))
        self.assertEqual(self.saved_list(), [b, a])

    def test_add_folder_walks_the_tree_once_through_a_link_to_an_ancestor(self):
        # On drive C: the browser's way down is short; Z: would have it read all of /.
        tree = harness.ProgramFolder([], parent=Path(os.environ["WINEPREFIX"]) / "drive_c")
        self.addCleanup(tree.remove)
        bitmap = picture_files.bmp(8, 6, (90, 140, 200))
        for name in ("tree/a.bmp", "tree/sub/b.bmp"):
            tree.write(name, bitmap)
        tree.write("tree/sub/notes.txt", b"x")
        os.symlink(tree.path("tree"), tree.path("tree/sub/back"))
        a, b = tree.windows_path("tree/a.bmp"), tree.windows_path("tree/sub/b.bmp")
        self.app.start()
        self.app.command("pm_addfolder")
        self.driver.folder_browser(tree.windows_path("tree"))
        harness.wait_until(lambda: self.app.list_items().items, what="the walk")
        listed = self.app.list_items()
        self.assertEqual(sorted(listed.items), ["a.bmp", "b.bmp"], "each picture once")
        self.assertEqual(listed.selected, 0)
        self.assertEqual(sorted(self.saved_list()), sorted([a, b]))

    def test_a_cancelled_folder_browser_adds_nothing(self):
        self.app.start()
        self.app.command("pm_addfolder")
        self.driver.cancel_folder_browser()
        self.driver.no_message_box(500)
        self.assertEqual(self.app.list_items().items, [])
        self.assertFalse(self.driver.enabled(self.app.button("Выкл.")))

    def test_a_dropped_path_longer_than_the_old_buffer_is_taken_whole(self):
        name = "a picture whose name runs past the end of the old buffer " + "x" * 40 + ".bmp"
        relative = "deep/" + "folder-" * 30 + "/" + name
        path = self.picture(relative)
        self.assertGreater(len(path), 259)
        self.app.start()
        self.driver.drop_files(self.app.window, path)
        self.wait_items([name], "the dropped picture")
        # Wine's ANSI file calls stop at 260 characters, so the preview finds no file there.
        box = self.driver.message_box()
        self.assertIn(name, box.text)
        self.driver.answer("ok")
        self.assertEqual(self.saved_list(), [path])

    def test_delete_file_sends_the_file_to_the_recycle_bin_and_the_entry_out(self):
        name = f"delete-me-{uuid.uuid4().hex}.bmp"
        self.start_with(["a.bmp", name, "c.bmp"])
        trash = _trash_home()
        self.addCleanup(_empty_from_trash, trash, name)
        self.driver.select(self.app.list_box(), 1)
        self.app.command("pm_delete_file")
        self.wait_items(["a.bmp", "c.bmp"], "the entry to go")
        harness.wait_until(lambda: not self.folder.path(f"pics/{name}").exists(),
                           what="the file to leave its folder")
        self.driver.no_message_box(500)
        self.assertEqual(self.app.list_items().selected, 0)
        self.assertTrue(self.folder.path("pics/a.bmp").exists())
        # Wine's Recycle Bin is the desktop's trash, which takes files of its own disk only;
        # from another disk the file is deleted for good, without a question.
        on_trash_disk = _device(trash) == _device(self.folder.path("pics"))
        self.assertEqual((trash / "files" / name).exists(), on_trash_disk)

    def test_check_files_answered_yes_removes_every_missing_file_without_asking(self):
        self.start_with(["a.bmp", "gone1.bmp", "gone2.bmp", "b.bmp", "gone3.bmp"])
        for gone in ("gone1.bmp", "gone2.bmp", "gone3.bmp"):
            self.folder.path(f"pics/{gone}").unlink()
        self.app.command("pm_check")
        self.driver.answer("yes", expect_text=CHECK_QUESTION)
        self.driver.answer("ok", expect_text=CHECK_DONE)
        self.assertEqual(self.app.list_items().items, ["a.bmp", "b.bmp"])

    def test_check_files_answered_no_asks_about_each_missing_file_in_order(self):
        self.start_with(["a.bmp", "gone1.bmp", "gone2.bmp", "b.bmp"])
        for gone in ("gone1.bmp", "gone2.bmp"):
            self.folder.path(f"pics/{gone}").unlink()
        self.app.command("pm_check")
        box = self.driver.answer("no", expect_text=CHECK_QUESTION)
        self.assertEqual((box.caption, box.icon), ("Varnok Wallpaper 2008", "question"))
        self.driver.answer("no", expect_text=asked_about("gone1.bmp"))
        self.driver.answer("yes", expect_text=asked_about("gone2.bmp"))
        box = self.driver.answer("ok", expect_text=CHECK_DONE)
        self.assertEqual(box.icon, "information")
        self.assertEqual(self.app.list_items().items, ["a.bmp", "gone1.bmp", "b.bmp"])

    def test_remove_current_wallpaper_says_oops_until_one_is_set_then_applies_the_one_before(self):
        self.start_with(["a.bmp", "b.bmp", "c.bmp"])
        self.app.command("pm_delete2")
        box = self.driver.answer("ok", expect_text=NO_CURRENT)
        self.assertEqual((box.caption, box.icon), ("О-па!", "information"))
        self.assertEqual(len(self.app.list_items().items), 3)

        self.driver.select(self.app.list_box(), 2)
        self.app.command("pm_setwall")
        c, b = self.folder.windows_path("pics/c.bmp"), self.folder.windows_path("pics/b.bmp")
        harness.wait_until(lambda: self.driver.wallpaper().path == c, what="c to be set")
        self.app.command("pm_delete2")
        self.wait_items(["a.bmp", "b.bmp"], "the current entry to go")
        harness.wait_until(lambda: self.driver.wallpaper().path == b, what="b to be set")
        self.assertTrue(self.folder.path("pics/c.bmp").exists(), "only the entry goes")

    def test_dragging_the_first_entry_below_the_last_makes_it_the_last(self):
        self.start_with(["a.bmp", "b.bmp", "c.bmp", "d.bmp"])
        left, top, right, _ = self.driver.rect(self.app.list_box())
        x = (left + right) // 2
        first = top + 2 + LIST_ITEM_HEIGHT // 2
        below = top + 2 + 8 * LIST_ITEM_HEIGHT
        subprocess.run(["xdotool", "mousemove", str(x), str(first), "mousedown", "1",
                        "mousemove", str(x), str(first + 6), "sleep", "0.2",
                        "mousemove", str(x), str(below), "sleep", "0.2", "mouseup", "1"],
                       check=True, timeout=10)
        self.wait_items(["b.bmp", "c.bmp", "d.bmp", "a.bmp"], "the entry to move")
        self.assertEqual(self.app.list_items().selected, 3)
        self.app.command("pm_save")
        expected = "".join(self.folder.windows_path(f"pics/{n}") + "\r\n"
                           for n in ("b.bmp", "c.bmp", "d.bmp", "a.bmp")).encode("cp1251")
        harness.wait_until(lambda: self.folder.read("list.wlt") == expected,
                           what="the moved order to be saved")


if __name__ == "__main__":
    unittest.main()
