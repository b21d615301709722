/*
 * Puts the program's icon in the notification area for the life of the object and routes its mouse
 * messages through the owner form's onNotifyIcon hook. A left release fires onClick, a double
 * click fires onDoubleClick, and a right release pops up the given menu at the cursor. The
 * constructor installs the owner's hooks with this captured, and the destructor removes the icon
 * and clears those hooks, so the owner must outlive the icon.
 */
#include "gui/win32/notify_icon.h"

#include <shellapi.h>

#include <cstring>

#include "gui/win32/menu.h"
#include "gui/win32/text.h"

namespace win32 {
namespace {

// The program icon's 16-pixel picture.
HICON smallProgramIcon() {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       16, 16, LR_DEFAULTCOLOR));
}

class NotifyIcon : public gui::NotifyIcon {
 public:
  NotifyIcon(Form& owner, const std::string& hint, gui::PopupMenu& menu)
      : owner_(owner), menu_(menu) {
    data_.cbSize = sizeof data_;
    data_.hWnd = owner.hwnd();
    // Id 1 together with the owner window identifies this icon for both NIM_ADD and NIM_DELETE.
    data_.uID = 1;
    data_.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data_.uCallbackMessage = Form::kNotifyIconMessage;
    data_.hIcon = smallProgramIcon();
    std::wstring tip = widen(hint, gui::TextKind::Interface);
    // Copies at most one character fewer than the tip buffer holds; data_ starts zeroed, so a long
    // hint is cut off but still ends in a null.
    wcsncpy(data_.szTip, tip.c_str(), sizeof data_.szTip / sizeof data_.szTip[0] - 1);
    Shell_NotifyIconW(NIM_ADD, &data_);
    owner.onNotifyIcon = [this](LPARAM event) { handle(static_cast<UINT>(event)); };
    // Adds the same icon again whenever the owner reports that the taskbar was created anew.
    owner.onTaskbarCreated = [this] { Shell_NotifyIconW(NIM_ADD, &data_); };
  }
  ~NotifyIcon() override {
    Shell_NotifyIconW(NIM_DELETE, &data_);
    DestroyIcon(data_.hIcon);
    owner_.onNotifyIcon = nullptr;
    owner_.onTaskbarCreated = nullptr;
  }

 private:
  void handle(UINT event) {
    switch (event) {
      case WM_LBUTTONUP:
        // The release that ends a double click is no click of its own.
        if (!doubleClicked_) fire(onClick);
        doubleClicked_ = false;
        break;
      case WM_LBUTTONDBLCLK:
        doubleClicked_ = true;
        fire(onDoubleClick);
        break;
      case WM_RBUTTONUP:
        popupAtCursor(menu_);
        break;
      default:
        break;
    }
  }
  Form& owner_;
  gui::PopupMenu& menu_;
  NOTIFYICONDATAW data_{};
  bool doubleClicked_ = false;
};

}  // namespace

std::unique_ptr<gui::NotifyIcon> makeNotifyIcon(Form& owner, const std::string& hint,
                                                gui::PopupMenu& menu) {
  return std::make_unique<NotifyIcon>(owner, hint, menu);
}

}  // namespace win32
