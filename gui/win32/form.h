#pragma once
// A top-level window of the program. It owns what sends it messages: the commands of its
// menus, its timers and its notification-area icon.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gui/factory.h"
#include "gui/win32/controls.h"
#include "gui/win32/timer.h"

namespace win32 {

class Form : public gui::Form, public HasWindow, public TimerHost {
 public:
  // `owner` is the hidden application window, so that only the windows that ask for one get a
  // taskbar button.
  Form(const gui::FormArgs& args, HWND owner, bool taskbarButton);
  ~Form() override;

  void setText(const std::string& text) override;
  std::string text() const override { return text_; }
  void setEnabled(bool enabled) override { EnableWindow(hwnd_, enabled); }
  bool enabled() const override { return IsWindowEnabled(hwnd_) != FALSE; }
  void setVisible(bool visible) override;
  bool visible() const override { return IsWindowVisible(hwnd_) != FALSE; }
  gui::Rect bounds() const override;
  void setBounds(const gui::Rect& bounds) override;
  void setBorder(gui::Border border) override;
  void show() override { setVisible(true); }
  void hide() override { setVisible(false); }
  void showModal() override;
  void acceptDroppedFiles() override;
  void unregisterHotKey(int id) override { UnregisterHotKey(hwnd_, id); }
  bool registerHotKey(int id, unsigned modifiers, unsigned virtualKey) override {
    return RegisterHotKey(hwnd_, id, modifiers, virtualKey) != FALSE;
  }

  HWND timerWindow() const override { return hwnd_; }

  // Menu commands and icon messages that this window hands on.
  void addCommand(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }
  static constexpr UINT kNotifyIconMessage = WM_APP + 1;
  std::function<void(LPARAM event)> onNotifyIcon;
  // The shell's taskbar came back after a restart, without the icons it had.
  std::function<void()> onTaskbarCreated;

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void dropFiles(HDROP drop);

  std::string text_;
  gui::TextKind captionKind_;
  bool placed_ = false;  // centred on the desktop at its first showing unless placed
  // While shown modally: the program's windows it disabled, given back when it hides.
  std::vector<HWND> disabledByModal_;
  // A fixed-frame window shown modally is a dialog: Tab and the arrows move between its
  // controls, and Esc comes as IDCANCEL.
  bool dialogKeys_;
  std::map<int, std::function<void()>> commands_;
};

}  // namespace win32
