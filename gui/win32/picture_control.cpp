// The picture control: one picture, decoded for the size the control shows it at, and decoded
// again from its file when it comes to be shown larger; drawn stretched, proportional or
// centred. Metafiles are played by GDI after the reader has checked every record.

#include <windows.h>

#include <algorithm>
#include <optional>

#include "gui/win32/child_window.h"
#include "gui/win32/window_class.h"
#include "pictures/files.h"

namespace win32 {
namespace {

constexpr wchar_t kPictureClass[] = L"WallpaperPicture";

bool isMetafile(pictures::Format format) {
  return format == pictures::Format::Wmf || format == pictures::Format::Emf;
}

// A decoded picture laid over the control's background, ready for StretchDIBits.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgra;
};

// Takes the picture by value and blends each pixel that is not fully opaque onto the background,
// then sets its alpha to 255. A red of 255 at alpha 128 over red 38 gives (255*128 + 38*127 +
// 127)/255 = 147; the +127 rounds to the nearest value, and alpha 0 gives the background exactly.
Pixels overBackground(pictures::Picture picture, COLORREF background) {
  const unsigned backRed = GetRValue(background), backGreen = GetGValue(background),
                 backBlue = GetBValue(background);
  for (std::size_t i = 0; i < picture.bgra.size(); i += 4) {
    unsigned alpha = picture.bgra[i + 3];
    if (alpha == 255) continue;
    auto blend = [alpha](unsigned front, unsigned back) {
      return static_cast<std::uint8_t>((front * alpha + back * (255 - alpha) + 127) / 255);
    };
    picture.bgra[i] = blend(picture.bgra[i], backBlue);
    picture.bgra[i + 1] = blend(picture.bgra[i + 1], backGreen);
    picture.bgra[i + 2] = blend(picture.bgra[i + 2], backRed);
    picture.bgra[i + 3] = 255;
  }
  return {static_cast<int>(picture.size.width), static_cast<int>(picture.size.height),
          std::move(picture.bgra)};
}

HENHMETAFILE playableMetafile(const pictures::Metafile& metafile) {
  const BYTE* bits = metafile.bytes.data();
  UINT size = static_cast<UINT>(metafile.bytes.size());
  // EMF bytes are used as they are, while WMF bytes are converted to an enhanced metafile whose
  // frame is in hundredths of a millimetre under MM_ANISOTROPIC. Either call returns null when it
  // fails.
  if (metafile.format == pictures::Format::Emf) return SetEnhMetaFileBits(size, bits);
  METAFILEPICT picture{MM_ANISOTROPIC, static_cast<LONG>(metafile.frameHundredthsMm.width),
                       static_cast<LONG>(metafile.frameHundredthsMm.height), nullptr};
  return SetWinMetaFileBits(size, bits, nullptr, &picture);
}

class Picture : public ChildWindow<gui::Picture> {
 public:
  Picture(const gui::ControlArgs& args, gui::PictureLook look) : look_(look) {
    // CS_DBLCLKS is what makes the window receive WM_LBUTTONDBLCLK.
    registerWindowClass(kPictureClass, procedure, nullptr, CS_DBLCLKS);
    hwnd_ = CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_VISIBLE, args.rect.left,
                            args.rect.top, args.rect.width, args.rect.height, windowOf(args.parent),
                            nullptr, GetModuleHandleW(nullptr), this);
    if (args.fillsParent) followParent(hwnd_);
  }
  ~Picture() override { dropMetafile(); }

  void loadFromFile(const std::string& path) override {
    pictures::Format format = pictures::formatFromPath(path);
    if (isMetafile(format)) {
      pictures::Metafile metafile = pictures::loadMetafile(path);
      HENHMETAFILE playable = playableMetafile(metafile);
      // The old picture is dropped only once the new one is playable, so a failed load throws and
      // the control keeps showing what it had.
      if (!playable) {
        throw pictures::PictureError(pictures::PictureError::Kind::Damaged,
                                     "the metafile cannot be played", path);
      }
      dropMetafile();
      metafile_ = playable;
      // Each load branch clears the other kind of picture, so at most one of metafile_ and pixels_
      // is held at a time.
      pixels_.reset();
      size_ = metafile.frame;
    } else {
      loadRaster(path);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  void setDrawing(const gui::PictureDrawing& drawing) override {
    drawing_ = drawing;
    decodeAgainWhenShownLarger();
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  int pictureWidth() const override { return static_cast<int>(size_.width); }
  int pictureHeight() const override { return static_cast<int>(size_.height); }

 private:
  RECT clientArea() const {
    RECT area;
    GetClientRect(hwnd_, &area);
    return area;
  }

  void loadRaster(const std::string& path) {
    pictures::Size size = pictures::probePictureSize(path);
    // Probes the size first so the decode can be limited to the client area. State is replaced
    // only after decoding succeeds, so a throw leaves the previous picture in place.
    Pixels pixels = overBackground(pictures::loadPicture(path, fitFor(size)), kPanelColor);
    dropMetafile();
    pixels_ = std::move(pixels);
    size_ = size;
    path_ = path;
  }

  // A decode that is shown larger than it is, while the file has more pixels to give, is made
  // again for the new size: a preview enlarged to full screen stays sharp. Shrinking keeps it.
  void decodeAgainWhenShownLarger() {
    if (!pixels_) return;
    RECT to = target();
    // Take a 4000 x 3000 file decoded for a 200 x 150 control and drawn proportional, then resized
    // to 1600 x 1200. The target width of 1600 exceeds the 200 decoded pixels, and 200 is below
    // 4000, so the file is decoded again. A decode already at the file's full size is not
    // reloaded.
    bool wider = to.right - to.left > pixels_->width &&
                 static_cast<std::uint32_t>(pixels_->width) < size_.width;
    bool taller = to.bottom - to.top > pixels_->height &&
                  static_cast<std::uint32_t>(pixels_->height) < size_.height;
    if (!wider && !taller) return;
    // loadRaster changes nothing before its decode succeeds, so swallowing the error keeps the
    // current pixels.
    try {
      loadRaster(path_);
    } catch (const std::exception&) {
      // The file has changed or gone since it was loaded: the decode it has stays.
    }
  }

  // Pictures are decoded no larger than they are shown.
  pictures::Fit fitFor(pictures::Size size) const {
    RECT area = clientArea();
    // The box is never smaller than 1 x 1, even when the control has no client area yet.
    pictures::Size box{static_cast<std::uint32_t>(std::max<LONG>(area.right, 1)),
                       static_cast<std::uint32_t>(std::max<LONG>(area.bottom, 1))};
    // Stretching without proportion decodes to the box's exact size. A proportional drawing fits
    // the box, keeping the shape, only when the picture overflows it. Every other case returns a
    // default-constructed Fit.
    if (drawing_.stretch && !drawing_.proportional) return {box, false};
    if (drawing_.proportional && (size.width > box.width || size.height > box.height)) {
      return {box, true};
    }
    return {};
  }

  // Where the picture goes, from its own size and the drawing options.
  RECT target() const {
    RECT area = clientArea();
    int width = static_cast<int>(size_.width), height = static_cast<int>(size_.height);
    if (drawing_.stretch && !drawing_.proportional) {
      width = area.right;
      height = area.bottom;
    } else if (drawing_.proportional && width > 0 && height > 0) {
      bool tooBig = width > area.right || height > area.bottom;
      if (drawing_.stretch || tooBig) {
        // An 800 x 600 picture in a 400 x 400 area gives scale min(0.5, 0.67) = 0.5, so it is
        // drawn 400 x 300, and centred it starts at top 50. With stretch on, a smaller picture is
        // scaled up the same way, and neither side drops below 1.
        double scale = std::min(static_cast<double>(area.right) / width,
                                static_cast<double>(area.bottom) / height);
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
      }
    }
    // Without centring the picture sits at the top left. Centring a picture larger than the area
    // gives negative offsets, so it is clipped evenly on both sides.
    int left = drawing_.center ? (area.right - width) / 2 : 0;
    int top = drawing_.center ? (area.bottom - height) / 2 : 0;
    return {left, top, left + width, top + height};
  }

  void paint(HDC dc) {
    RECT area = clientArea();
    // With nothing loaded, a look other than Empty shows its program picture; the Empty look falls
    // through and paints only the panel colour.
    if (!pixels_ && !metafile_ && look_ != gui::PictureLook::Empty) {
      if (look_ == gui::PictureLook::Band) paintBand(dc, area);
      if (look_ == gui::PictureLook::Logo) paintLogo(dc, area);
      if (look_ == gui::PictureLook::Artwork) paintArtwork(dc, area);
      if (look_ == gui::PictureLook::Title) paintTitle(dc, area);
      return;
    }
    // Fills the whole client area here, which is why WM_ERASEBKGND is answered below without
    // erasing.
    FillRect(dc, &area, panelBrush());
    RECT to = target();
    // A metafile whose frame has a zero side is not played, leaving only the panel colour.
    if (metafile_ && size_.width > 0 && size_.height > 0) {
      PlayEnhMetaFile(dc, metafile_, &to);
    } else if (pixels_) {
      BITMAPINFO info{};
      info.bmiHeader.biSize = sizeof info.bmiHeader;
      info.bmiHeader.biWidth = pixels_->width;
      info.bmiHeader.biHeight = -pixels_->height;
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = 32;
      info.bmiHeader.biCompression = BI_RGB;
      SetStretchBltMode(dc, HALFTONE);
      // After switching to HALFTONE the brush origin has to be reset, or brushes drawn afterwards
      // can be misaligned.
      SetBrushOrgEx(dc, 0, 0, nullptr);
      StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0,
                    pixels_->width, pixels_->height, pixels_->bgra.data(), &info, DIB_RGB_COLORS,
                    SRCCOPY);
    }
  }

  void dropMetafile() {
    if (metafile_) DeleteEnhMetaFile(metafile_);
    metafile_ = nullptr;
  }

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Picture* self = windowObject<Picture>(hwnd, message, lParam);
    // Messages that arrive before windowObject yields the object go to the default procedure.
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paintInfo;
        HDC dc = BeginPaint(hwnd, &paintInfo);
        self->paint(dc);
        EndPaint(hwnd, &paintInfo);
        return 0;
      }
      case WM_ERASEBKGND:
        // Returning 1 reports the background as erased; paint covers the whole area, so skipping
        // the erase avoids a flash.
        return 1;
      case WM_SIZE:
        // A larger control may call for a sharper decode of the same file.
        self->decodeAgainWhenShownLarger();
        return 0;
      case WM_LBUTTONUP:
        fire(self->onClick);
        return 0;
      case WM_LBUTTONDBLCLK:
        fire(self->onDoubleClick);
        return 0;
      default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
  }

  gui::PictureLook look_;
  gui::PictureDrawing drawing_;
  pictures::Size size_;
  std::optional<Pixels> pixels_;
  std::string path_;  // the file the pixels were decoded from
  HENHMETAFILE metafile_ = nullptr;
};

}  // namespace

std::unique_ptr<gui::Picture> makePicture(const gui::ControlArgs& args, gui::PictureLook look) {
  return std::make_unique<Picture>(args, look);
}

}  // namespace win32
