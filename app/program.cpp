/*
 * Builds the program's windows behind the splash, reading the settings file named after the
 * program. It creates the main, about, calendar, preview and settings windows in that order, and
 * the splash advances once for each of the five. The preview and settings windows take references
 * to the main and calendar windows, so those must be created first. Last, the splash goes, and the
 * main window is either shown or the application minimised, as the settings say.
 */
#include "app/program.h"

#include "app/splash_form.h"
#include "core/app_texts.h"
#include "core/paths.h"
#include "core/settings_file.h"
#include "desktop/calendar_form.h"
#include "ui/about_form.h"
#include "ui/main_form.h"
#include "ui/preview_form.h"
#include "ui/settings_form.h"

Program::Program(gui::Factory& factory, gui::System& system, gui::Application& app)
    : factory_(factory), system_(system), app_(app) {}

Program::~Program() = default;

// A window is made outside the guard, so it exists even when its creation handler fails: the
// error is reported, the rest of the handler skipped, and start-up goes on with the next window.
void Program::runCreationHandler(const gui::Handler& handler) {
  gui::runGuarded(app_, handler);
  splash_->step();
}

void Program::start() {
  core::SettingsFile ini(system_.profile(), core::replaceExtension(system_.programPath(), ".ini"));
  splash_ = std::make_unique<TSplashForm>(factory_);
  bool splashShown = ini.readBool("GENERAL", "Splash", true);
  if (splashShown) splash_->form().show();
  // Pumps pending messages so the splash can draw before window creation begins.
  app_.processMessages();
  app_.setTitle(std::string(core::kAppTitle));

  main_ = std::make_unique<TMainForm>(factory_, system_, app_, random_);
  runCreationHandler([this] { main_->FormCreate(); });
  about_ = std::make_unique<TAboutForm>(factory_, system_);
  runCreationHandler([this] { about_->FormCreate(); });
  calendar_ = std::make_unique<TCalendarForm>(factory_, system_);
  // Captures by reference to reach the local settings file, which lives until start() returns.
  runCreationHandler([&] { calendar_->FormCreate(ini); });
  preview_ = std::make_unique<TPreViewForm>(factory_, system_, app_, *main_);
  // The preview runs no creation handler, but it still counts as one of the five splash steps.
  splash_->step();
  settings_ = std::make_unique<TSettingsForm>(factory_, system_, *main_, *calendar_);
  runCreationHandler([&] { settings_->FormCreate(ini); });
  main_->setLaterWindows(about_.get(), calendar_.get(), preview_.get(), settings_.get());

  bool minimized = ini.readBool("GENERAL", "Minimize", false);
  main_->ApplyInterfaceTexts();
  // Only a shown splash is destroyed here; one never shown stays owned by splash_ until Program
  // ends.
  if (splashShown) splash_.reset();
  if (minimized) {
    app_.minimize();
  } else {
    main_->form().show();
  }
}
