// The page control: the system's tab control with one window a page, the chosen one shown.

#include <windows.h>
// After windows.h: it needs its types.
#include <commctrl.h>

#include <vector>

#include "gui/win32/child_window.h"
#include "gui/win32/window_class.h"

namespace win32 {
namespace {

constexpr wchar_t kTabSheetClass[] = L"WallpaperTabSheet";

class PageControl : public ChildWindow<gui::PageControl> {
 public:
  explicit PageControl(const gui::ControlArgs& args) {
    adopt(createChild(WC_TABCONTROLW, TCS_MULTILINE | WS_TABSTOP | WS_CLIPCHILDREN, 0, args));
  }
  int activePage() const override {
    return static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0));
  }
  void setActivePage(int index) override {
    SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    showActivePage();
  }
  void onNotify(UINT code) override {
    if (code == TCN_SELCHANGE) showActivePage();
  }

  // The page's index.
  int addPage(HWND page, const std::wstring& caption) {
    int index = static_cast<int>(pages_.size());
    pages_.push_back(page);
    sendTab(TCM_INSERTITEMW, index, caption);
    layOut();
    showActivePage();
    return index;
  }
  void setCaption(int index, const std::wstring& caption) {
    sendTab(TCM_SETITEMW, index, caption);
    layOut();
  }

 private:
  void sendTab(UINT message, int index, const std::wstring& caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(hwnd_, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }
  // Every page fills the area below the tabs, whose rows change with the captions.
  void layOut() {
    RECT area;
    GetClientRect(hwnd_, &area);
    SendMessageW(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (HWND page : pages_) {
      MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    }
  }
  void showActivePage() {
    int active = activePage();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      ShowWindow(pages_[i], static_cast<int>(i) == active ? SW_SHOW : SW_HIDE);
    }
  }
  std::vector<HWND> pages_;
};

// A page hands its controls' notifications back to them, as a panel does.
class TabSheet : public TextChildWindow<gui::TabSheet> {
 public:
  TabSheet(const gui::ControlArgs& args, PageControl& pages) : pages_(pages) {
    registerWindowClass(kTabSheetClass, carrierProcedure, GetSysColorBrush(COLOR_BTNFACE));
    adoptText(createChild(kTabSheetClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, args), args);
    index_ = pages.addPage(hwnd_, widen(args.text, args.textKind));
  }
  void setText(const std::string& text) override {
    text_ = text;
    pages_.setCaption(index_, widen(text, kind_));
  }
  void setVisible(bool) override {}  // the page control shows its pages

 private:
  PageControl& pages_;
  int index_ = 0;
};

}  // namespace

std::unique_ptr<gui::PageControl> makePageControl(const gui::ControlArgs& args) {
  return std::make_unique<PageControl>(args);
}

std::unique_ptr<gui::TabSheet> makeTabSheet(const gui::ControlArgs& args) {
  return std::make_unique<TabSheet>(args, dynamic_cast<PageControl&>(*args.parent));
}

}  // namespace win32
