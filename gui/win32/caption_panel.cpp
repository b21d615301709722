// A panel that shows one centred line in its own colours; repainted only when that changes.

#include "gui/win32/calendar_controls.h"
#include "gui/win32/child_window.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kCaptionPanelClass[] = L"WallpaperCaptionPanel";
constexpr int kFontHeight = -13;

class CaptionPanel : public ChildWindow<gui::CaptionPanel> {
 public:
  explicit CaptionPanel(const gui::ControlArgs& args) : text_(args.text), kind_(args.textKind) {
    registerWindowClass(kCaptionPanelClass, procedure, nullptr);
    hwnd_ = CreateWindowExW(0, kCaptionPanelClass, widen(args.text, kind_).c_str(),
                            WS_CHILD | WS_VISIBLE, args.rect.left, args.rect.top, args.rect.width,
                            args.rect.height, windowOf(args.parent), nullptr,
                            GetModuleHandleW(nullptr), this);
  }
  void setText(const std::string& text) override {
    if (text == text_) return;
    text_ = text;
    SetWindowTextW(hwnd_, widen(text, kind_).c_str());
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
  std::string text() const override { return text_; }
  void setColor(gui::Color color) override { change(color_, color); }
  gui::Color color() const override { return color_; }
  void setFontColor(gui::Color color) override { change(fontColor_, color); }
  gui::Color fontColor() const override { return fontColor_; }

 private:
  void change(gui::Color& held, gui::Color color) {
    if (held == color) return;
    held = color;
    InvalidateRect(hwnd_, nullptr, FALSE);
  }

  void paint(HDC dc, RECT area) const {
    HBRUSH brush = CreateSolidBrush(colorRef(color_));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorRef(fontColor_));
    HGDIOBJ oldFont = SelectObject(dc, crispFont(kFontHeight, true));
    std::wstring line = widen(text_, kind_);
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
  }

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CaptionPanel* self = windowObject<CaptionPanel>(hwnd, message, lParam);
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        paintBuffered(hwnd, [self](HDC dc, const RECT& area) { self->paint(dc, area); });
        return 0;
      default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
  }

  std::string text_;
  gui::TextKind kind_;
  gui::Color color_ = gui::kFuchsia;
  gui::Color fontColor_ = gui::kWhite;
};

}  // namespace

std::unique_ptr<gui::CaptionPanel> makeCaptionPanel(const gui::ControlArgs& args) {
  return std::make_unique<CaptionPanel>(args);
}

}  // namespace win32
