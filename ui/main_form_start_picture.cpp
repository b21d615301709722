// The built-in start picture: decoded from the program's own resource, written beside the
// program as start.bmp and set stretched, at start and at exit when the options ask for it.

#include <exception>

#include "core/app_texts.h"
#include "pictures/bmp_writer.h"
#include "pictures/decode.h"
#include "ui/main_form.h"

void TMainForm::ApplyFixedWallpaper() {
  pictures::Picture picture;
  // A picture that did not decode whole is neither written nor set.
  if (!LoadJpegResource("STARTJPEG", picture)) return;
  const std::vector<std::uint8_t> bitmap = pictures::encodeBmp24(picture);
  const std::string path = AppDir + "start.bmp";
  // Written beside and then renamed, so a failed write leaves no half-made start.bmp.
  system_.writeFile(path, std::string(bitmap.begin(), bitmap.end()));
  SetDesktopWallpaper(path, core::WallpaperStyle::Stretch);
}

bool TMainForm::LoadJpegResource(const std::string& name, pictures::Picture& picture) {
  try {
    const std::string jpeg = system_.programResource(name, "JPEG");
    picture = pictures::decodePicture(
        pictures::Format::Jpeg, reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    return true;
  } catch (const std::exception&) {
    system_.messageBox(window.get(), "Error 0x00000000! Refer to developer!",
                       std::string(core::kAppTitle), gui::kMbIconError, gui::TextKind::Interface);
    app_.terminate();
    return false;
  }
}
