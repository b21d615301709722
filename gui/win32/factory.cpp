/*
 * Builds every window and control the platform-neutral interface asks for, nearly always by
 * handing the arguments to the matching make function of that kind. Only the form, the file dialog
 * and the desktop form decide anything here: forms and desktop forms get their owner window, and a
 * file dialog gets the native window of its owner if it has one. Timers, popup menus and
 * notification icons hang on an owner form, which is first turned into its native type, since they
 * send their messages to that window.
 */
#include "gui/win32/calendar_controls.h"
#include "gui/win32/controls.h"
#include "gui/win32/file_dialog.h"
#include "gui/win32/form.h"
#include "gui/win32/menu.h"
#include "gui/win32/notify_icon.h"
#include "gui/win32/timer.h"
#include "gui/win32/win32_gui.h"

namespace win32 {
namespace {

// Precondition: the form came from Factory::form, so it is the native Form; the static cast does
// not check this.
Form& native(gui::Form& form) { return static_cast<Form&>(form); }

}  // namespace

// Only the owner and the taskbar flag depend on the form's name, and both go straight to the Form
// constructor.
std::unique_ptr<gui::Form> Factory::form(const gui::FormArgs& args) {
  // The main window is the one with a taskbar button, so it has no owner (an owned window gets
  // none on some shells); the others belong to the application.
  bool taskbarButton = args.name == "TMainForm";
  // "TMainForm" gives a taskbar button and no owner; "TSplashForm" gives no owner and no button;
  // any other name is owned by the application window and has no button.
  HWND owner = taskbarButton || args.name == "TSplashForm" ? nullptr : app_.handle();
  return std::make_unique<Form>(args, owner, taskbarButton);
}

std::unique_ptr<gui::Panel> Factory::panel(const gui::ControlArgs& args) { return makePanel(args); }

std::unique_ptr<gui::Button> Factory::button(const gui::ControlArgs& args) {
  return makeButton(args);
}

std::unique_ptr<gui::Label> Factory::label(const gui::ControlArgs& args, gui::LabelLook look) {
  return makeLabel(args, look);
}

std::unique_ptr<gui::Picture> Factory::picture(const gui::ControlArgs& args,
                                               gui::PictureLook look) {
  return makePicture(args, look);
}

std::unique_ptr<gui::ListBox> Factory::listBox(const gui::ControlArgs& args) {
  return makeListBox(args);
}

std::unique_ptr<gui::CheckBox> Factory::checkBox(const gui::ControlArgs& args) {
  return makeCheckBox(args);
}

std::unique_ptr<gui::RadioGroup> Factory::radioGroup(const gui::ControlArgs& args,
                                                     const std::vector<std::string>& items) {
  return makeRadioGroup(args, items);
}

std::unique_ptr<gui::SpinEdit> Factory::spinEdit(const gui::ControlArgs& args, int minimum,
                                                 int maximum) {
  return makeSpinEdit(args, minimum, maximum);
}

std::unique_ptr<gui::ProgressBar> Factory::progressBar(const gui::ControlArgs& args, int maximum) {
  return makeProgressBar(args, maximum);
}

std::unique_ptr<gui::Timer> Factory::timer(gui::Form& owner, const std::string& name) {
  // A dynamic cast to a reference throws std::bad_cast if the owner is not a TimerHost; the native
  // Form is one.
  return makeTimer(dynamic_cast<TimerHost&>(owner), name);
}

std::unique_ptr<gui::PopupMenu> Factory::popupMenu(gui::Form& owner, const std::string&) {
  return makePopupMenu(native(owner));
}

std::unique_ptr<gui::MenuItem> Factory::menuItem(gui::PopupMenu& menu, const std::string&,
                                                 const std::string& text, int commandId,
                                                 bool isDefault) {
  return makeMenuItem(menu, text, commandId, isDefault);
}

std::unique_ptr<gui::FileDialog> Factory::fileDialog(const gui::FileDialogArgs& args) {
  // Without an owner the dialog gets a null owner window and is not tied to any form.
  return makeFileDialog(args.owner ? windowOf(args.owner) : nullptr, args.save);
}

std::unique_ptr<gui::NotifyIcon> Factory::notifyIcon(gui::Form& owner, const std::string& hint,
                                                     gui::PopupMenu& menu) {
  return makeNotifyIcon(native(owner), hint, menu);
}

std::unique_ptr<gui::PageControl> Factory::pageControl(const gui::ControlArgs& args) {
  return makePageControl(args);
}

std::unique_ptr<gui::TabSheet> Factory::tabSheet(const gui::ControlArgs& args) {
  return makeTabSheet(args);
}

std::unique_ptr<gui::GroupBox> Factory::groupBox(const gui::ControlArgs& args) {
  return makeGroupBox(args);
}

std::unique_ptr<gui::ColorBox> Factory::colorBox(const gui::ControlArgs& args) {
  return makeColorBox(args);
}

std::unique_ptr<gui::HotKeyEdit> Factory::hotKeyEdit(const gui::ControlArgs& args) {
  return makeHotKeyEdit(args);
}

std::unique_ptr<gui::DesktopForm> Factory::desktopForm(const gui::FormArgs& args) {
  // Desktop forms always belong to the application window, whatever their name.
  return makeDesktopForm(args, app_.handle());
}

std::unique_ptr<gui::MonthCalendar> Factory::monthCalendar(const gui::ControlArgs& args) {
  return makeMonthCalendar(args);
}

std::unique_ptr<gui::CaptionPanel> Factory::captionPanel(const gui::ControlArgs& args) {
  return makeCaptionPanel(args);
}

}  // namespace win32
