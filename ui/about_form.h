#pragma once
// The about window: the artwork with the build, the makers and their links over it.

#include <memory>

#include "gui/system.h"
#include "ui/simple_form.h"

class TAboutForm : public SimpleForm {
 public:
  TAboutForm(gui::Factory& factory, gui::System& system);
  // The creation handler: the build and the makers' addresses into the labels, once a run.
  void FormCreate();
  void lbl_EmailClick();
  void lbl_nemailClick();
  void lbl_SiteClick();
  void img_fonClick();

  std::unique_ptr<gui::Picture> img_fon;
  std::unique_ptr<gui::Label> lbl_build, lbl_author, lbl_Email, lbl_ICQ, lbl_design, lbl_nemail,
      lbl_nicq, lbl_Site;

 private:
  gui::System& system_;
};
