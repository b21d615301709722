// A panel that shows one centred line in its own colours; repainted only when that changes.

#include "gui/win32/calendar_controls.h"
#include "gui/win32/look.h"
#include "gui/win32/text.h"

namespace win32 {
namespace {

// Negative, so CreateFontW takes it as the character height in pixels rather than the cell height.
constexpr int kFontHeight = -13;

class CaptionPanel : public Part<gui::CaptionPanel> {
 public:
  explicit CaptionPanel(const gui::ControlArgs& args)
      : Part(args), text_(args.text), kind_(args.textKind) {}
  // Each setter goes through change, so writing the value already held repaints nothing.
  void setText(const std::string& text) override { change(text_, text); }
  std::string text() const override { return text_; }
  void setColor(gui::Color color) override { change(color_, color); }
  gui::Color color() const override { return color_; }
  void setFontColor(gui::Color color) override { change(fontColor_, color); }
  gui::Color fontColor() const override { return fontColor_; }

  void paint(HDC dc, const RECT& area) const override {
    // Filling first means the default fuchsia makes the panel see-through, with only the text
    // drawn over the wallpaper.
    fillSolid(dc, area, colorRef(color_));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorRef(fontColor_));
    // The device context is the host's shared bitmap, so the previous font is put back after
    // drawing.
    HGDIOBJ oldFont = SelectObject(dc, crispFont(kFontHeight, true));
    // Widened by the kind given at creation; the text's kind cannot change afterwards.
    std::wstring line = widen(text_, kind_);
    RECT box = area;
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
  }

 private:
  template <class T>
  void change(T& held, const T& value) {
    if (held == value) return;
    held = value;
    changed();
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
