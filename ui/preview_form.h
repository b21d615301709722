#pragma once
// The preview window: the selected picture shown large, windowed or full screen; Enter sets it
// as the wallpaper.

#include <memory>

#include "gui/factory.h"
#include "gui/system.h"
#include "ui/simple_form.h"

class TMainForm;

class TPreViewForm : public SimpleForm {
 public:
  TPreViewForm(gui::Factory& factory, gui::System& system, gui::Application& app, TMainForm& main);

  void FormActivate();
  void Img_PreviewDblClick();
  void FormKeyDown(int key);

  std::unique_ptr<gui::Picture> Img_Preview;

 private:
  void showWindowed();
  void close() { window->hide(); }

  gui::System& system_;
  gui::Application& app_;
  TMainForm& main_;
  bool reportingLoadError_ = false;
};
