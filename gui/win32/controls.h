#pragma once
// The standard controls over real child windows. Each owns its HWND and nothing else.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/factory.h"
#include "gui/win32/events.h"

namespace win32 {

// Anything with a window that children can sit on.
class HasWindow {
 public:
  virtual ~HasWindow() = default;
  HWND hwnd() const { return hwnd_; }

 protected:
  HWND hwnd_ = nullptr;
};

HWND windowOf(const gui::Control* control);

// A child made with fillsParent covers its parent's client area from now on; the parent calls
// fitFollowers on WM_SIZE.
void followParent(HWND child);
void fitFollowers(HWND parent, int width, int height);

std::unique_ptr<gui::Panel> makePanel(const gui::ControlArgs& args);
std::unique_ptr<gui::Button> makeButton(const gui::ControlArgs& args);
std::unique_ptr<gui::Label> makeLabel(const gui::ControlArgs& args, gui::LabelLook look);
std::unique_ptr<gui::Picture> makePicture(const gui::ControlArgs& args, gui::PictureLook look);
std::unique_ptr<gui::ListBox> makeListBox(const gui::ControlArgs& args);
std::unique_ptr<gui::CheckBox> makeCheckBox(const gui::ControlArgs& args);
std::unique_ptr<gui::RadioGroup> makeRadioGroup(const gui::ControlArgs& args,
                                                const std::vector<std::string>& items);
std::unique_ptr<gui::SpinEdit> makeSpinEdit(const gui::ControlArgs& args, int minimum, int maximum);
std::unique_ptr<gui::ProgressBar> makeProgressBar(const gui::ControlArgs& args, int maximum);
std::unique_ptr<gui::PageControl> makePageControl(const gui::ControlArgs& args);
// The page joins its page control, which is `args.parent`.
std::unique_ptr<gui::TabSheet> makeTabSheet(const gui::ControlArgs& args);
std::unique_ptr<gui::GroupBox> makeGroupBox(const gui::ControlArgs& args);
std::unique_ptr<gui::ColorBox> makeColorBox(const gui::ControlArgs& args);
std::unique_ptr<gui::HotKeyEdit> makeHotKeyEdit(const gui::ControlArgs& args);

}  // namespace win32
