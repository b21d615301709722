/*
 * Checks which file names count as pictures when dropped, which count as list files, and which the
 * folder walk takes.
 */
#include "core/picture_names.h"

#include <gtest/gtest.h>

namespace {

// The extension must be the last one in the last path component, so names like "dir.bmp\file" and
// "a.bmp.txt" are refused. Upper and lower case are both accepted, and ".jpe" and ".tif" are not.
TEST(PictureNames, DroppedFilesNeedOneOfTheSevenExtensionsInAnyCase) {
  for (const char* taken :
       {"C:\\a.bmp", "C:\\photo.JPEG", "b.Jpg", "D:c.gif", "x.png", "y.WMF", "z.emf"}) {
    EXPECT_TRUE(core::hasPictureExtension(taken)) << taken;
  }
  for (const char* skipped : {"C:\\photo.jpe", "C:\\photo.tif", "C:\\README", "C:\\dir.bmp\\file",
                              "C:\\list.wlt", "C:\\a.bmp.txt", "C:\\.bmp\\x"}) {
    EXPECT_FALSE(core::hasPictureExtension(skipped)) << skipped;
  }
  EXPECT_TRUE(core::isListFile("C:\\lists\\Mine.WLT"));
  EXPECT_FALSE(core::isListFile("C:\\lists.wlt\\mine"));
}

// The walk is looser than drops: "jpe", "jp", "e", "pn" and an empty extension are all taken.
// Longer extensions such as "jpegs" or "bmpx" are still refused.
TEST(PictureNames, TheFolderWalkTakesAnyFragmentOfTheMask) {
  for (const char* taken : {"photo.JPG", "photo.jpe", "a.jp", "a.e", "a.bmp", "a.", "b.pn"}) {
    EXPECT_TRUE(core::takenByFolderWalk(taken)) << taken;
  }
  for (const char* skipped : {"photo.tif", "README", "a.txt", "a.jpegs", "a.bmpx"}) {
    EXPECT_FALSE(core::takenByFolderWalk(skipped)) << skipped;
  }
}

}  // namespace
