"""Checks a Windows program folder as it would be copied to a Windows machine: both files are
built for the folder's architecture, import nothing but DLLs that every Windows has, and the
update library exports iUpdate by its plain name; the program carries its icon, version and
manifest, and the help file lies beside it. In the 32-bit folder, iUpdate must leave its
arguments to the caller (cdecl): a 32-bit caller that cannot run it here still relies on that.

    check_program_folder.py win32|win64 FOLDER
"""

import re
import struct
import subprocess
import sys
import unittest
from pathlib import Path

ARCHITECTURES = {
    "win32": ("i686-w64-mingw32-objdump", "pei-i386"),
    "win64": ("x86_64-w64-mingw32-objdump", "pei-x86-64"),
}
# DLLs of Windows itself; a toolchain or library DLL (libgcc, libstdc++, winpthread, zlib1,
# libjpeg) would be missing on the user's machine.
SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
    "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "version.dll",
    "wininet.dll", "winmm.dll",
}
FILES = ("wallpaper.exe", "Plug-Ins/quellor.dll")

arch, folder = sys.argv.pop(1), Path(sys.argv.pop(1))
objdump, file_format = ARCHITECTURES[arch]


def objdump_output(*args):
    return subprocess.run([objdump, *args], check=True, capture_output=True, text=True).stdout


class ProgramFolder(unittest.TestCase):
    def test_files_are_built_for_the_folders_architecture(self):
        for name in FILES:
            with self.subTest(name):
                self.assertIn(f"file format {file_format}", objdump_output("-f", folder / name))

    def test_files_import_only_system_dlls(self):
        for name in FILES:
            with self.subTest(name):
                imported = re.findall(r"DLL Name: (\S+)", objdump_output("-p", folder / name))
                self.assertTrue(imported)
                self.assertEqual({dll for dll in imported if dll.lower() not in SYSTEM_DLLS},
                                 set())

    def test_update_library_exports_iupdate_by_its_plain_name(self):
        exports = objdump_output("-p", folder / "Plug-Ins/quellor.dll")
        table = exports.split("[Ordinal/Name Pointer] Table\n", 1)[1].split("\n\n")[0]
        self.assertEqual(re.findall(r"\]\s+(\S+)", table), ["iUpdate"])

    @unittest.skipUnless(arch == "win32", "one calling convention on 64-bit Windows")
    def test_iupdate_leaves_its_arguments_to_the_caller(self):
        library = folder / "Plug-Ins/quellor.dll"
        # A stdcall iUpdate would be _iUpdate@16 and end with "ret $0x10".
        symbol = re.search(r"\s(_iUpdate(@\d+)?)$", objdump_output("-t", library), re.M)
        self.assertIsNotNone(symbol, "no iUpdate among the library's symbols")
        code = objdump_output("-d", f"--disassemble={symbol[1]}", library)
        returns = re.findall(r"\tret\b.*", code)
        self.assertTrue(returns)
        self.assertEqual([r for r in returns if "$" in r], [])

    def test_program_carries_its_icon_pictures_version_and_manifest_and_the_help_file_lies_beside(
            self):
        data = (folder / "wallpaper.exe").read_bytes()
        pictures = ("STARTJPEG", "LOGOJPEG", "BANDJPEG", "ABOUTJPEG")
        for text in ("ProductName", "Varnok Wallpaper 2008", "2008 Build 280", *pictures):
            with self.subTest(text):
                self.assertIn(text.encode("utf-16-le"), data)
        self.assertIn(b"Microsoft.Windows.Common-Controls", data)
        self.assertIn(b"<dpiAware", data)
        headers = objdump_output("-h", folder / "wallpaper.exe")
        self.assertIn(".rsrc", headers)
        # An .ico's images are 40-byte bitmap headers of width N, height 2N, 32 bits a pixel.
        for size in (16, 32, 48):
            with self.subTest(icon=size):
                self.assertIn(struct.pack("<IiiHH", 40, size, 2 * size, 1, 32), data)
        self.assertEqual((folder / "help_russian.chm").read_bytes()[:4], b"ITSF")


if __name__ == "__main__":
    unittest.main()
