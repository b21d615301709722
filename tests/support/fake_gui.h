#pragma once
// A fake window layer and system for driving the program's windows in tests: controls keep
// their state in plain members, dialogs and message boxes answer from a script, files and the
// settings store live in memory.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/hot_keys.h"
#include "gui/factory.h"
#include "gui/system.h"

namespace fake {

template <class Base>
class ControlState : public Base {
 public:
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }
  void setVisible(bool visible) override { visible_ = visible; }
  bool visible() const override { return visible_; }

 private:
  bool enabled_ = true;
  bool visible_ = true;
};

template <class Base>
class TextState : public ControlState<Base> {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

// Every window can stand on the desktop, so the calendar's window is one of these too.
class Form : public TextState<gui::DesktopForm> {
 public:
  // Listed in `registry` under `name` while it lives.
  Form(std::map<std::string, Form*>& registry, std::string name);
  ~Form() override;
  gui::Rect bounds() const override { return bounds_; }
  void setBounds(const gui::Rect& bounds) override { bounds_ = bounds; }
  void setBorder(gui::Border value) override { border = value; }
  void show() override;
  void hide() override { setVisible(false); }
  // Shows the window and activates it, as the system would; returns at once, the window open.
  void showModal() override;
  void showWithoutActivation() override {
    ++shownWithoutActivation;
    show();
  }
  void beginMove() override { ++moves; }
  core::WindowId windowId() const override { return reinterpret_cast<core::WindowId>(this); }
  int shownWithoutActivation = 0;
  int moves = 0;
  void acceptDroppedFiles() override { acceptsDrops = true; }
  void unregisterHotKey(int id) override {
    unregisteredHotKeys.push_back(id);
    hotKeys.erase(id);
  }
  bool registerHotKey(int id, unsigned modifiers, unsigned virtualKey) override;
  gui::Border border = gui::Border::Dialog;
  int modalShowings = 0;
  bool acceptsDrops = false;
  std::vector<int> unregisteredHotKeys;
  std::map<int, core::HotKeyRegistration> hotKeys;  // registered now, by id
  // Combinations other programs hold, which the system refuses this window.
  const std::set<std::pair<unsigned, unsigned>>* takenElsewhere = nullptr;

 private:
  std::map<std::string, Form*>& registry_;
  std::string name_;
  gui::Rect bounds_;
};

class ListBox : public ControlState<gui::ListBox> {
 public:
  void add(const std::string& item) override { items_.push_back(item); }
  void assign(const std::vector<std::string>& items) override { items_ = items, index_ = -1; }
  std::int64_t count() const override { return static_cast<std::int64_t>(items_.size()); }
  std::string item(std::int64_t index) const override { return items_.at(index); }
  std::int64_t itemIndex() const override { return index_; }
  void setItemIndex(std::int64_t index) override {
    index_ = index >= 0 && index < count() ? index : -1;
  }
  void append(const std::vector<std::string>& items) override;
  void insert(std::int64_t index, const std::string& item) override;
  // Deleting the selected item leaves nothing selected, as the system's list box does.
  void remove(std::int64_t index) override;
  // Items are kItemHeight pixels high, the first at the top.
  std::int64_t itemAtPos(int x, int y) const override;
  int itemHeight() const override { return kItemHeight; }
  // A client area 100 wide at screen point (1000, 200); 6 pixels a letter.
  int clientWidth() const override { return 100; }
  int textWidth(const std::string& text) const override {
    return 6 * static_cast<int>(text.size());
  }
  gui::Point clientToScreen(gui::Point point) const override {
    return {point.x + 1000, point.y + 200};
  }
  const std::vector<std::string>& items() const { return items_; }
  static constexpr int kItemHeight = 13;

 private:
  std::vector<std::string> items_;
  std::int64_t index_ = -1;
};

class CheckBox : public TextState<gui::CheckBox> {
 public:
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }

 private:
  bool checked_ = false;
};

class RadioGroup : public TextState<gui::RadioGroup> {
 public:
  explicit RadioGroup(std::vector<std::string> itemTexts) : items(std::move(itemTexts)) {}
  int itemIndex() const override { return index_; }
  void setItemIndex(int index) override { index_ = index; }
  const std::vector<std::string> items;

 private:
  int index_ = -1;
};

class SpinEdit : public ControlState<gui::SpinEdit> {
 public:
  SpinEdit(int minimum, int maximum) : minimum_(minimum), maximum_(maximum) {}
  int value() const override { return value_; }
  void setValue(int value) override;

 private:
  int minimum_, maximum_, value_ = 0;
};

class Timer;

// Time as the timers see it: it stands still until a test advances it, and then every timer
// that comes due ticks in time order, as the message loop would dispatch them.
class Clock {
 public:
  std::uint64_t now() const { return now_; }
  void advance(std::uint64_t milliseconds);
  // Errors that leave a tick are reported here, as the window layer does.
  gui::Application* reportTo = nullptr;

 private:
  friend class Timer;
  std::uint64_t now_ = 0;
  std::vector<Timer*> timers_;  // in the order they were made, which breaks ties
};

class Timer : public gui::Timer {
 public:
  explicit Timer(Clock& clock);
  ~Timer() override;
  void setInterval(std::uint32_t milliseconds) override;
  std::uint32_t interval() const override { return interval_; }
  void setEnabled(bool enabled) override;
  bool enabled() const override { return enabled_; }
  std::uint64_t due() const { return due_; }
  int periodsStarted = 0;  // each switch-on or restart of a running period

 private:
  friend class Clock;
  void startPeriod();
  Clock& clock_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = false;
  std::uint64_t due_ = 0;
};

class MenuItem : public gui::MenuItem {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }

 private:
  std::string text_;
  bool enabled_ = true;
};

class PopupMenu : public gui::PopupMenu {
 public:
  void popup(int x, int y) override { poppedAt.push_back({x, y, 0, 0}); }
  std::vector<gui::Rect> poppedAt;
};

// A dialog answers from its script: each entry is the chosen path, or nullopt for Cancel.
class FileDialog : public gui::FileDialog {
 public:
  bool execute() override;
  std::deque<std::optional<std::string>> answers;
  // Multiple choices, taken before `answers`; an empty one is Cancel.
  std::deque<std::vector<std::string>> selections;
  int shown = 0;
};

// Loads what the factory's `pictures` table holds (path -> width and height).
class Picture : public ControlState<gui::Picture> {
 public:
  explicit Picture(const std::map<std::string, std::pair<int, int>>& pictures)
      : pictures_(pictures) {}
  void loadFromFile(const std::string& path) override;
  void setDrawing(const gui::PictureDrawing& value) override { drawing = value; }
  int pictureWidth() const override { return size_.first; }
  int pictureHeight() const override { return size_.second; }
  std::string loaded;  // the path of the picture shown
  gui::PictureDrawing drawing;

 private:
  const std::map<std::string, std::pair<int, int>>& pictures_;
  std::pair<int, int> size_{0, 0};
};

class ProgressBar : public ControlState<gui::ProgressBar> {
 public:
  int position() const override { return position_; }
  void setPosition(int position) override { position_ = position; }

 private:
  int position_ = 0;
};

class PageControl : public ControlState<gui::PageControl> {
 public:
  int activePage() const override { return page_; }
  void setActivePage(int index) override { page_ = index; }

 private:
  int page_ = 0;
};

class ColorBox : public ControlState<gui::ColorBox> {
 public:
  std::int32_t selected() const override { return color_; }
  void setSelected(std::int32_t color) override { color_ = color; }

 private:
  std::int32_t color_ = 0;
};

class HotKeyEdit : public ControlState<gui::HotKeyEdit> {
 public:
  std::uint16_t hotKey() const override { return shortcut_; }
  void setHotKey(std::uint16_t shortcut) override { shortcut_ = shortcut; }

 private:
  std::uint16_t shortcut_ = 0;
};

class MonthCalendar : public ControlState<gui::MonthCalendar> {
 public:
  void setDate(const core::Date& date) override { date_ = date; }
  core::Date date() const override { return date_; }
  void setColor(gui::MonthColor which, gui::Color color) override { colors_[which] = color; }
  gui::Color color(gui::MonthColor which) const override;

 private:
  core::Date date_;
  std::map<gui::MonthColor, gui::Color> colors_;
};

class CaptionPanel : public TextState<gui::CaptionPanel> {
 public:
  void setColor(gui::Color color) override { color_ = color; }
  gui::Color color() const override { return color_; }
  void setFontColor(gui::Color color) override { fontColor_ = color; }
  gui::Color fontColor() const override { return fontColor_; }

 private:
  gui::Color color_ = gui::kFuchsia;
  gui::Color fontColor_ = gui::kWhite;
};

class Factory : public gui::Factory {
 public:
  explicit Factory(const std::map<std::string, std::pair<int, int>>& pictures)
      : pictures_(pictures) {}
  std::unique_ptr<gui::Form> form(const gui::FormArgs& args) override;
  std::unique_ptr<gui::Panel> panel(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::Button> button(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::Label> label(const gui::ControlArgs& args, gui::LabelLook look) override;
  std::unique_ptr<gui::Picture> picture(const gui::ControlArgs& args,
                                        gui::PictureLook look) override;
  std::unique_ptr<gui::ListBox> listBox(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::CheckBox> checkBox(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::RadioGroup> radioGroup(const gui::ControlArgs& args,
                                              const std::vector<std::string>& items) override;
  std::unique_ptr<gui::SpinEdit> spinEdit(const gui::ControlArgs& args, int minimum,
                                          int maximum) override;
  std::unique_ptr<gui::ProgressBar> progressBar(const gui::ControlArgs& args, int maximum) override;
  std::unique_ptr<gui::Timer> timer(gui::Form& owner, const std::string& name) override;
  std::unique_ptr<gui::PopupMenu> popupMenu(gui::Form& owner, const std::string& name) override;
  std::unique_ptr<gui::MenuItem> menuItem(gui::PopupMenu& menu, const std::string& name,
                                          const std::string& text, int commandId,
                                          bool isDefault) override;
  std::unique_ptr<gui::FileDialog> fileDialog(const gui::FileDialogArgs& args) override;
  std::unique_ptr<gui::NotifyIcon> notifyIcon(gui::Form& owner, const std::string& hint,
                                              gui::PopupMenu& menu) override;
  std::unique_ptr<gui::PageControl> pageControl(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::TabSheet> tabSheet(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::GroupBox> groupBox(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::ColorBox> colorBox(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::HotKeyEdit> hotKeyEdit(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::DesktopForm> desktopForm(const gui::FormArgs& args) override;
  std::unique_ptr<gui::MonthCalendar> monthCalendar(const gui::ControlArgs& args) override;
  std::unique_ptr<gui::CaptionPanel> captionPanel(const gui::ControlArgs& args) override;

  // Hot key combinations (modifiers, key) that other programs hold.
  std::set<std::pair<unsigned, unsigned>> takenHotKeys;
  // The controls made so far, by name; they live as long as the window that owns them.
  std::map<std::string, gui::Control*> controls;
  std::map<std::string, FileDialog*> dialogs;
  std::map<std::string, Form*> forms;  // the windows that still exist
  Clock clock;
  std::string notifyIconHint;

 private:
  const std::map<std::string, std::pair<int, int>>& pictures_;
  template <class T, class... Args>
  std::unique_ptr<T> make(const gui::ControlArgs& args, Args&&... ctorArgs);
};

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned flags = 0;
  bool owned = false;
};

struct UpdateCall {
  std::string url;
  int selector;
  std::string build;
  bool quiet;
  bool operator==(const UpdateCall& other) const {
    return url == other.url && selector == other.selector && build == other.build &&
           quiet == other.quiet;
  }
};

// Records what the program hands the desktop, a line a call.
class DesktopWallpaper : public gui::DesktopWallpaper {
 public:
  bool setThroughActiveDesktop(const std::string& path, core::WallpaperStyle style) override;
  void saveStyle(core::WallpaperStyle style) override;
  void setFile(const std::string& path, bool saved) override;
  bool activeDesktopWorks = true;
  std::vector<std::string> calls;  // "active-desktop <path> <style>", "style <style>",
                                   // "saved <path>", "session <path>"
};

// The desktop's icons, the log-on programs' values and the screen saver, as calls and values.
class DesktopShell : public gui::DesktopShell {
 public:
  void setIconsVisible(bool visible) override;
  void setStartupValue(const std::string& name, const std::string& command) override;
  void deleteStartupValue(const std::string& name) override { runValues.erase(name); }
  void startScreenSaver(const gui::Form&) override { calls.push_back("screen saver"); }
  std::map<std::string, std::string> runValues;
  bool runKeyOpens = true;
  std::vector<std::string> calls;  // "icons shown", "icons hidden", "screen saver"
};

// Names the keys in `names`; the others have none.
class KeyNames : public core::KeyNames {
 public:
  std::string keyName(std::uint8_t virtualKey) const override;
  std::map<std::uint8_t, std::string> names;
};

class System : public gui::System, public core::ProfileStore {
 public:
  using gui::System::messageBox;
  int messageBox(const gui::Form* owner, const gui::MixedText& text, const std::string& caption,
                 unsigned flags) override;
  void shellOpen(const gui::Form* owner, const std::string& target) override {
    shellOpened.push_back({owner, target});
  }
  std::string programPath() override { return programPath_; }
  bool fileExists(const std::string& path) override { return files.count(path) != 0; }
  bool folderExists(const std::string& path) override;
  std::vector<FolderEntry> listFolder(const std::string& folder) override;
  std::string readFile(const std::string& path) override;
  void writeFile(const std::string& path, const std::string& bytes) override;
  std::pair<int, int> pictureSize(const std::string& path) override;
  std::uint32_t secondsNow() override { return clock; }
  core::ProfileStore& profile() override { return *this; }
  std::unique_ptr<gui::Library> loadLibrary(const std::string& path) override;
  std::string programResource(const std::string& name, const std::string& type) override;
  gui::DesktopWallpaper& desktopWallpaper() override { return desktop; }
  gui::Rect screen() override { return screenSize; }
  gui::DesktopShell& desktopShell() override { return shell; }
  const core::KeyNames& keyNames() override { return layoutNames; }
  std::string browseForFolder(const gui::Form* owner) override;
  void recycleFile(const std::string& path) override;
  void showProperties(const std::string& path) override { propertySheets.push_back(path); }
  core::LocalTime localTime() override { return now; }
  core::TimeFormat timeFormat() override { return locale; }
  core::WindowsInFront windowsInFront() override { return inFront; }

  std::string read(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  bool write(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value) override;

  std::string programPath_ = "C:\\Program\\wallpaper.exe";
  std::string iniPath = "C:\\Program\\wallpaper.ini";
  std::uint32_t clock = 1234;
  gui::Rect screenSize{0, 0, 1024, 768};
  std::map<std::string, std::string> files;  // full path -> bytes; folders are implied
  std::set<std::string> linkFolders;         // folders ("C:\\f\\link") listed as links
  std::set<std::string> undeletable;         // files the Recycle Bin leaves where they are
  std::vector<std::string> recycled;         // in order
  std::vector<std::string> propertySheets;   // the files whose sheet was shown
  std::deque<std::string> chosenFolders;     // the folder browser's answers; empty is Cancel
  int folderBrowsersShown = 0;
  bool folderBrowserOwned = false;
  // Picture files among them that read, with their sizes; the factory's pictures show them.
  std::map<std::string, std::pair<int, int>> pictures;
  std::set<std::string> unreadable;
  std::set<std::string> unwritable;
  // section -> key -> value, of the settings file only.
  std::map<std::string, std::map<std::string, std::string>> ini;
  bool iniReadOnly = false;
  // "SECTION/Key" whose read throws, standing for any error inside a creation handler.
  std::set<std::string> failingReads;
  std::vector<std::string> iniWrites;  // "SECTION/Key=value" in order
  std::deque<int> answers;             // message box answers; OK when empty
  // Libraries that load: full path -> whether they export the update entry.
  std::map<std::string, bool> libraries;
  std::vector<UpdateCall> updateCalls;  // into any loaded library, in order
  gui::Handler duringUpdateCall;        // runs inside each call, to look at the program then
  int librariesLoaded = 0;              // and not yet freed
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<std::pair<const gui::Form*, std::string>> shellOpened;  // owner, target
  std::map<std::string, std::string> resources;                       // "TYPE/NAME" -> bytes
  DesktopWallpaper desktop;
  // Runs while a box is open, standing for what the box's message loop dispatches meanwhile.
  std::function<void()> whileBoxOpen;
  DesktopShell shell;
  KeyNames layoutNames;
  core::LocalTime now{{2026, 12, 12}, {9, 5, 7}};
  core::TimeFormat locale{false, false, false, ":", "", ""};  // as a Russian Windows has it
  // Nothing in front of the desktop until a test puts a window there.
  core::WindowsInFront inFront{std::nullopt, {1, {0, 0, 1024, 768}}, 2, {}};
};

class Application : public gui::Application {
 public:
  void setTitle(const std::string& title) override { title_ = title; }
  std::string title() const override { return title_; }
  void minimize() override;
  void restore() override { minimized = false; }
  void terminate() override { terminated_ = true; }
  bool terminated() const override { return terminated_; }
  void processMessages() override {}
  void showException(const std::string& text) override;

  // Runs while an error box is up; a test lets it activate a window as closing the box would.
  gui::Handler whileReporting;
  bool minimized = false;
  std::vector<std::string> errors;

 private:
  std::string title_;
  bool terminated_ = false;
};

}  // namespace fake
