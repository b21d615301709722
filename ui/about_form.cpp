/*
 * Builds the about window: a picture filling the whole 599 by 398 form, with labels placed over it
 * by position alone. The labels that show the build and the makers' addresses start empty, and
 * FormCreate fills them from the core constants. The two e-mail labels and the site label open
 * their links through the system shell. Clicking the picture only hides the window.
 */
#include "ui/about_form.h"

#include "core/app_texts.h"
#include "core/cp1251.h"
#include "core/maker.h"

using gui::LabelLook;

TAboutForm::TAboutForm(gui::Factory& factory, gui::System& system)
    : SimpleForm(factory, {"TAboutForm", "", 599, 398, gui::Border::Dialog}), system_(system) {
  gui::Form* w = window.get();
  // Each label gets zero width and height, and its text goes through core::cp1251; an omitted text
  // gives an empty label.
  auto at = [w](const char* name, int left, int top, const char* utf8 = "") {
    return gui::ControlArgs{name, w, {left, top, 0, 0}, core::cp1251(utf8)};
  };
  // The picture has the same size as the form, so it covers the whole area beneath the labels.
  img_fon = factory.picture({"img_fon", w, {0, 0, 599, 398}, ""}, gui::PictureLook::Artwork);
  lbl_build = factory.label(at("lbl_build", 176, 88), LabelLook::AboutLink);
  lbl_author = factory.label(at("lbl_author", 124, 128, "Программирование: команда Varnok"),
                             LabelLook::AboutText);
  lbl_Email = factory.label(at("lbl_Email", 124, 156), LabelLook::AboutLink);
  lbl_ICQ = factory.label(at("lbl_ICQ", 148, 184), LabelLook::AboutText);
  lbl_design =
      factory.label(at("lbl_design", 144, 220, "Дизайн: студия Varnok"), LabelLook::AboutText);
  lbl_nemail = factory.label(at("lbl_nemail", 128, 248), LabelLook::AboutLink);
  lbl_nicq = factory.label(at("lbl_nicq", 148, 276), LabelLook::AboutText);
  lbl_Site = factory.label(at("lbl_Site", 144, 320), LabelLook::AboutLink);
  lbl_Email->onClick = [this] { lbl_EmailClick(); };
  lbl_nemail->onClick = [this] { lbl_nemailClick(); };
  lbl_Site->onClick = [this] { lbl_SiteClick(); };
  img_fon->onClick = [this] { img_fonClick(); };
}

// Until this runs, the build, e-mail, ICQ and site labels keep the empty text they were built
// with.
void TAboutForm::FormCreate() {
  lbl_build->setText("Build " + std::string(core::kBuild));
  lbl_Email->setText("E-mail: " + std::string(core::kProgrammerEmail));
  lbl_ICQ->setText("ICQ: " + std::string(core::kProgrammerIcq));
  lbl_nemail->setText("E-mail: " + std::string(core::kDesignerEmail));
  lbl_nicq->setText("ICQ: " + std::string(core::kDesignerIcq));
  lbl_Site->setText("Site: " + std::string(core::kMakerSite));
}

// The programmer's address, passed through core::mailLink, so the shell receives a mail link
// rather than a bare address.
void TAboutForm::lbl_EmailClick() {
  system_.shellOpen(window.get(), core::mailLink(core::kProgrammerEmail));
}

// The same as the programmer's label, with the designer's address instead.
void TAboutForm::lbl_nemailClick() {
  system_.shellOpen(window.get(), core::mailLink(core::kDesignerEmail));
}

// The site constant goes to the shell exactly as it is, without core::mailLink.
void TAboutForm::lbl_SiteClick() { system_.shellOpen(window.get(), std::string(core::kMakerSite)); }

// The form is only hidden; its controls remain, so the window can be shown again.
void TAboutForm::img_fonClick() { window->hide(); }
