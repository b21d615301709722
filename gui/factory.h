#pragma once
// Creates the controls of a window from plain arguments, so a window's layout reads like a table.

#include <memory>
#include <string>
#include <vector>

#include "gui/desktop_widgets.h"
#include "gui/widgets.h"

namespace gui {

struct ControlArgs {
  std::string name;           // the control's name, by which tests find it
  Control* parent = nullptr;  // the Form or Panel it sits on
  Rect rect;                  // relative to the parent's client area
  std::string text;
  TextKind textKind = TextKind::Interface;
  bool fillsParent = false;  // follows the parent's client area as the parent is resized
  bool skinned = false;      // drawn in the main window's dark look rather than the system's
};

struct FormArgs {
  std::string name;
  std::string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  Border border = Border::Dialog;
  // Captions are the program's Russian texts, but the main window's names a list file.
  TextKind captionKind = TextKind::Interface;
};

// White bold counters on the dark panels; fuchsia text on the options' calendar page; the about
// window's white bold 16-pixel Arial over its artwork, with a hand pointer over the build and
// the links.
enum class LabelLook { Plain, WhiteBold, Fuchsia, AboutText, AboutLink };

// What a picture shows before it is given one: nothing, the glossy band of the headers, the
// program's logo, or the splash's title picture.
enum class PictureLook { Empty, Band, Logo, Title, Artwork };

struct FileDialogArgs {
  std::string name;
  const Form* owner = nullptr;
  bool save = false;
};

class Factory {
 public:
  virtual ~Factory() = default;
  virtual std::unique_ptr<Form> form(const FormArgs& args) = 0;
  virtual std::unique_ptr<Panel> panel(const ControlArgs& args) = 0;
  virtual std::unique_ptr<Button> button(const ControlArgs& args) = 0;
  virtual std::unique_ptr<Label> label(const ControlArgs& args, LabelLook look) = 0;
  virtual std::unique_ptr<Picture> picture(const ControlArgs& args, PictureLook look) = 0;
  virtual std::unique_ptr<ListBox> listBox(const ControlArgs& args) = 0;
  virtual std::unique_ptr<CheckBox> checkBox(const ControlArgs& args) = 0;
  // The items are interface texts, one radio button each, top to bottom.
  virtual std::unique_ptr<RadioGroup> radioGroup(const ControlArgs& args,
                                                 const std::vector<std::string>& items) = 0;
  virtual std::unique_ptr<SpinEdit> spinEdit(const ControlArgs& args, int minimum, int maximum) = 0;
  virtual std::unique_ptr<ProgressBar> progressBar(const ControlArgs& args, int maximum) = 0;
  virtual std::unique_ptr<Timer> timer(Form& owner, const std::string& name) = 0;
  virtual std::unique_ptr<PopupMenu> popupMenu(Form& owner, const std::string& name) = 0;
  // Items join their menu in the order they are made; an empty text makes a separator. The
  // command id is what the item sends to its window when chosen.
  virtual std::unique_ptr<MenuItem> menuItem(PopupMenu& menu, const std::string& name,
                                             const std::string& text, int commandId,
                                             bool isDefault = false) = 0;
  virtual std::unique_ptr<FileDialog> fileDialog(const FileDialogArgs& args) = 0;
  virtual std::unique_ptr<NotifyIcon> notifyIcon(Form& owner, const std::string& hint,
                                                 PopupMenu& menu) = 0;
  virtual std::unique_ptr<PageControl> pageControl(const ControlArgs& args) = 0;
  // A new last page; `args.parent` is its page control, `args.rect` is ignored.
  virtual std::unique_ptr<TabSheet> tabSheet(const ControlArgs& args) = 0;
  virtual std::unique_ptr<GroupBox> groupBox(const ControlArgs& args) = 0;
  virtual std::unique_ptr<ColorBox> colorBox(const ControlArgs& args) = 0;
  virtual std::unique_ptr<HotKeyEdit> hotKeyEdit(const ControlArgs& args) = 0;

  // The desktop calendar's window and its two controls.
  virtual std::unique_ptr<DesktopForm> desktopForm(const FormArgs& args) = 0;
  virtual std::unique_ptr<MonthCalendar> monthCalendar(const ControlArgs& args) = 0;
  virtual std::unique_ptr<CaptionPanel> captionPanel(const ControlArgs& args) = 0;
};

}  // namespace gui
