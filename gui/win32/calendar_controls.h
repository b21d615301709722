#pragma once
// The desktop calendar's window and controls over Win32, and what they share: colours as the
// settings keep them, fonts without smoothed edges, and painting through a memory bitmap.

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "gui/factory.h"

namespace win32 {

// A control that the desktop window paints itself, into the same bitmap as the rest: under Wine
// the child windows of a layered window show wrong colours, and one bitmap cannot flicker.
class PaintedPart {
 public:
  virtual ~PaintedPart() = default;
  virtual RECT place() const = 0;  // in the window's client area
  virtual bool shown() const = 0;
  // Paints the part with its top-left corner at 0, 0.
  virtual void paint(HDC dc, const RECT& area) const = 0;
  virtual void mouseDown(gui::MouseButton /*button*/, int /*x*/, int /*y*/) {}
};

// The window that paints the parts; later parts lie over earlier ones.
class PartHost {
 public:
  virtual ~PartHost() = default;
  virtual void addPart(PaintedPart* part) = 0;
  virtual void removePart(PaintedPart* part) = 0;
  virtual void repaint(const RECT& area) = 0;
};

// The part's plumbing: its place on its host, shown or not, repainted when it changes.
template <class Base>
class Part : public Base, public PaintedPart {
 public:
  explicit Part(const gui::ControlArgs& args)
      : host_(dynamic_cast<PartHost&>(*args.parent)),
        place_{args.rect.left, args.rect.top, args.rect.left + args.rect.width,
               args.rect.top + args.rect.height} {
    host_.addPart(this);
  }
  ~Part() override { host_.removePart(this); }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }
  void setVisible(bool visible) override {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
  }
  bool visible() const override { return visible_; }
  RECT place() const override { return place_; }
  bool shown() const override { return visible_; }

 protected:
  void changed() { host_.repaint(place_); }

 private:
  PartHost& host_;
  RECT place_;
  bool enabled_ = true;
  bool visible_ = true;
};

std::unique_ptr<gui::DesktopForm> makeDesktopForm(const gui::FormArgs& args, HWND owner);
std::unique_ptr<gui::MonthCalendar> makeMonthCalendar(const gui::ControlArgs& args);
std::unique_ptr<gui::CaptionPanel> makeCaptionPanel(const gui::ControlArgs& args);

constexpr COLORREF kSeeThrough = RGB(255, 0, 255);

// System colours through the system; "none" is see-through.
COLORREF colorRef(gui::Color color);

// "MS Sans Serif" at a pixel height, drawn without anti-aliasing or ClearType: a smoothed edge
// would be blended with the fuchsia behind it and show as a pink halo over the wallpaper.
HFONT crispFont(int height, bool bold);

// The mouse button of a WM_*BUTTONDOWN message, false for other messages.
bool mouseDownButton(UINT message, gui::MouseButton& button);

}  // namespace win32
