/*
 * Declares the Win32 application, control factory and system services behind the gui interfaces.
 * Factory keeps a reference to Application, and System serves as its own core::ProfileStore while
 * owning the wallpaper, shell and key-name objects it makes when constructed.
 */
#pragma once
// The window layer over Win32: the factory of controls, the system services and the
// application object with its message loop.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/factory.h"
#include "gui/system.h"

namespace win32 {

// These build the objects System owns; System's member initializers call them.
std::unique_ptr<gui::DesktopWallpaper> makeDesktopWallpaper();
std::unique_ptr<gui::DesktopShell> makeDesktopShell();
std::unique_ptr<core::KeyNames> makeKeyNames();

class Application : public gui::Application {
 public:
  // Holds the hidden owner window and the program's title and terminated state.
  Application();
  ~Application() override;
  void setTitle(const std::string& title) override;
  // Answered from title_, with no window call.
  std::string title() const override { return title_; }
  void minimize() override;
  void restore() override;
  void terminate() override;
  // Set by terminate(); run() loops until it is true.
  bool terminated() const override { return terminated_; }
  void processMessages() override;
  void showException(const std::string& text) override;
  // Runs the message loop until terminate().
  void run();
  // The hidden window that owns the program's windows.
  HWND handle() const { return window_; }

 private:
  // The hidden owner window that handle() returns.
  HWND window_ = nullptr;
  std::string title_;
  bool terminated_ = false;
};

// Makes each control kind for the gui layer; it keeps a reference to the application, so the
// application must outlive the factory.
class Factory : public gui::Factory {
 public:
  explicit Factory(Application& app) : app_(app) {}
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

 private:
  // A reference, not a copy: the factory never owns the application.
  Application& app_;
};

// Besides the system services it is the program's profile store, reading and writing values
// through the INI profile calls in read and write.
class System : public gui::System, public core::ProfileStore {
 public:
  using gui::System::messageBox;
  int messageBox(const gui::Form* owner, const gui::MixedText& text, const std::string& caption,
                 unsigned flags) override;
  void shellOpen(const gui::Form* owner, const std::string& target) override;
  std::string programPath() override;
  bool fileExists(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  std::vector<FolderEntry> listFolder(const std::string& folder) override;
  std::string readFile(const std::string& path) override;
  void writeFile(const std::string& path, const std::string& bytes) override;
  std::pair<int, int> pictureSize(const std::string& path) override;
  std::uint32_t secondsNow() override;
  // The profile store is this same object, so its read and write serve profile requests.
  core::ProfileStore& profile() override { return *this; }
  std::unique_ptr<gui::Library> loadLibrary(const std::string& path) override;
  std::string programResource(const std::string& name, const std::string& type) override;
  // Returns the object made in desktop_'s initializer; it lives as long as the System.
  gui::DesktopWallpaper& desktopWallpaper() override { return *desktop_; }
  gui::Rect screen() override;
  gui::DesktopShell& desktopShell() override { return *shell_; }
  // Returns the key-name table made when the System was built; it lives as long as the System.
  const core::KeyNames& keyNames() override { return *keyNames_; }
  std::string browseForFolder(const gui::Form* owner) override;
  void recycleFile(const std::string& path) override;
  void showProperties(const std::string& path) override;
  core::LocalTime localTime() override;
  core::TimeFormat timeFormat() override;
  core::WindowsInFront windowsInFront() override;

  // Reads one value from the INI file at path, giving fallback when the key is missing.
  std::string read(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& fallback) override;
  // Writes one value to the INI file at path and returns whether the write succeeded.
  bool write(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value) override;

 private:
  // Members are built in declaration order when a System is constructed and destroyed in reverse.
  std::unique_ptr<gui::DesktopWallpaper> desktop_ = makeDesktopWallpaper();
  std::unique_ptr<gui::DesktopShell> shell_ = makeDesktopShell();
  std::unique_ptr<core::KeyNames> keyNames_ = makeKeyNames();
};

}  // namespace win32
