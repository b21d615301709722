/*
 * Shows the main window's selected picture in a resizable window that can switch between a centred
 * windowed size and a borderless full-screen size on double-click, and that reacts to two keys.
 * Each activation reloads the selection through the main window and resets the window to its
 * windowed form. The reportingLoadError_ flag keeps the error box's own reactivation of this
 * window from starting another load. Enter hands the wallpaper change back to the main window
 * before the preview hides.
 */
#include "ui/preview_form.h"

#include "core/preview_frame.h"
#include "ui/main_form.h"

namespace {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
// The two drawings differ only in their second flag. The windowed form always uses kStretched and
// the full-screen form uses kFitted.
constexpr gui::PictureDrawing kStretched{true, false, false};
constexpr gui::PictureDrawing kFitted{true, true, false};
}  // namespace

TPreViewForm::TPreViewForm(gui::Factory& factory, gui::System& system, gui::Application& app,
                           TMainForm& main)
    : SimpleForm(factory,
                 {"TPreViewForm", "", 329, 228, gui::Border::Sizable, gui::TextKind::Interface}),
      system_(system),
      app_(app),
      main_(main) {
  gui::ControlArgs picture{
      "Img_Preview", window.get(), {0, 0, 329, 228}, "", gui::TextKind::Interface, true};
  Img_Preview = factory.picture(picture, gui::PictureLook::Empty);
  Img_Preview->setDrawing(kStretched);
  Img_Preview->onDoubleClick = [this] { Img_PreviewDblClick(); };
  window->onActivate = [this] { FormActivate(); };
  window->onKeyDown = [this](int key) { FormKeyDown(key); };
}

// Every activation shows the current selection in the windowed form. When the picture cannot
// be loaded the window keeps its picture and form.
void TPreViewForm::FormActivate() {
  // Closing the error box activates this window again; that must not load and report again.
  if (reportingLoadError_) return;
  if (auto path = main_.selectedPath()) {
    // Set only after loadFromFile returns, so a load that fails inside runGuarded leaves it false
    // and the window keeps its picture and form.
    bool loaded = false;
    reportingLoadError_ = true;
    gui::runGuarded(app_, [&] {
      Img_Preview->loadFromFile(*path);
      loaded = true;
    });
    reportingLoadError_ = false;
    if (!loaded) return;
  }
  showWindowed();
}

void TPreViewForm::showWindowed() {
  window->setBorder(gui::Border::Sizable);
  gui::Rect screen = system_.screen();
  window->setBounds({core::centredStart(core::kPreviewWidth, screen.width),
                     core::centredStart(core::kPreviewHeight, screen.height), core::kPreviewWidth,
                     core::kPreviewHeight});
  Img_Preview->setDrawing(kStretched);
}

void TPreViewForm::Img_PreviewDblClick() {
  gui::Rect place = window->bounds();
  gui::Rect screen = system_.screen();
  // When the helper says no, the double-click brings the window back to its centred windowed size
  // instead.
  if (!core::previewGoesFullScreen(place.width, place.height, screen.width, screen.height)) {
    showWindowed();
    return;
  }
  window->setBorder(gui::Border::None);
  window->setBounds({0, 0, screen.width, screen.height});
  Img_Preview->setDrawing(kFitted);
}

void TPreViewForm::FormKeyDown(int key) {
  if (key == kEnter) {
    main_.mm_SetWallClick();
    // Hidden, not destroyed, so the next activation reloads whatever is selected then.
    close();
  } else if (key == kEscape) {
    close();
  }
}
