#pragma once
// The vertical scroll bar of a skinned list box, drawn in the program's dark look. The system's
// bar cannot be recoloured, so such a list is made without one and this bar takes the strip the
// system's would hold in the list's non-client area: the client area, and all that is measured
// from it, stay as they were.

#include <windows.h>

#include "core/scroll_bar.h"

namespace win32 {

class SkinnedScrollBar {
 public:
  // The list's rows are read from `listProcedure` directly, not back through the procedure
  // that feeds this bar.
  SkinnedScrollBar(HWND list, WNDPROC listProcedure);
  SkinnedScrollBar(const SkinnedScrollBar&) = delete;
  SkinnedScrollBar& operator=(const SkinnedScrollBar&) = delete;

  // A message for the list before the list sees it; true when the bar took it.
  bool intercept(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // After the list handled a message: the bar follows the list's rows.
  void follow(UINT message, WPARAM wParam);

 private:
  LRESULT ask(UINT message, WPARAM wParam = 0) const;
  core::ScrollRange readRange() const;
  RECT barInWindow() const;
  core::ScrollBarLayout layout() const;
  int barY(POINT screen) const;
  void paint() const;
  void press(int y);
  void drag(int y);
  void repeat();
  void endPress();
  void scrollTo(long long first);

  HWND list_;
  WNDPROC listProcedure_;
  core::ScrollRange shown_{};
  bool barShown_ = false;
  bool redraw_ = true;
  bool following_ = false;
  core::ScrollPart pressed_ = core::ScrollPart::None;
  int pointerY_ = 0;  // the pointer along the bar while a part is pressed
  int grip_ = 0;      // where the thumb was caught, from its top
};

}  // namespace win32
