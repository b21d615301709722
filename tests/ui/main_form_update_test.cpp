// The update check: binding the library beside the program, and its three callers.

#include "tests/support/main_form_fixture.h"

namespace {

// The library is looked up in Plug-Ins beside the program, so its path follows the program path.
const std::string kLibrary = "C:\\Program\\Plug-Ins\\quellor.dll";
const std::string kVersionFile = "http://www.example.com/download/update.ver";

// The expected record of one update call. Every caller passes the same version file, the same 0
// and the same build text; only the quiet flag differs.
fake::UpdateCall check(bool quiet) { return {kVersionFile, 0, "280", quiet}; }

// One library scenario: whether the file exists, whether it exports the update entry, and whether
// the program is expected to bind it.
struct Binding {
  const char* name;
  bool present;
  bool exportsUpdate;
  bool bound;
};

class UpdateBindingTest : public MainFormTest, public testing::WithParamInterface<Binding> {};

TEST_P(UpdateBindingTest, OnlyABoundLibraryIsCalledAndEnablesTheMenuItem) {
  const Binding& binding = GetParam();
  // The fake's map value says whether the library exports the update entry.
  if (binding.present) system.libraries[kLibrary] = binding.exportsUpdate;
  start();
  // The timer is fired once by hand, so a bound library sees two calls: the start-up check and
  // this one.
  main().Tmr_Update->onTimer();
  EXPECT_EQ(main().pm_update->enabled(), binding.bound);
  EXPECT_TRUE(main().Tmr_Update->enabled()) << "the daily timer runs from the window's creation";
  EXPECT_EQ(system.librariesLoaded, binding.present ? 1 : 0)
      << "a library without the entry stays loaded until exit";
  EXPECT_EQ(system.updateCalls.size(), binding.bound ? 2u : 0u);
  EXPECT_TRUE(system.messageBoxes.empty());
  EXPECT_TRUE(app.errors.empty());

  // The exit save frees the library in every scenario, including a library that was loaded but not
  // bound.
  main().SaveStateOnExit();
  EXPECT_EQ(system.librariesLoaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Libraries, UpdateBindingTest,
                         testing::Values(Binding{"Missing", false, false, false},
                                         Binding{"WithoutTheEntry", true, false, false},
                                         Binding{"Bound", true, true, true}),
                         [](const testing::TestParamInfo<Binding>& test) {
                           return std::string(test.param.name);
                         });

// Calls come in this order: the start-up check (quiet), the menu item (not quiet), then the daily
// timer (quiet).
TEST_F(MainFormTest, EachCallerChecksWithItsOwnQuietness) {
  system.libraries[kLibrary] = true;
  start();
  main().pm_update->onClick();
  main().Tmr_Update->onTimer();
  EXPECT_EQ(system.updateCalls,
            (std::vector<fake::UpdateCall>{check(true), check(false), check(true)}));
}

TEST_F(MainFormTest, TheLibraryIsFoundBesideTheProgramWhateverItsFolder) {
  // With the program moved to D:\Tools\Wall, the library is found in that folder's Plug-Ins and
  // the start-up check is made once.
  system.programPath_ = "D:\\Tools\\Wall\\wallpaper.exe";
  system.libraries["D:\\Tools\\Wall\\Plug-Ins\\quellor.dll"] = true;
  start();
  EXPECT_EQ(system.updateCalls.size(), 1u);
}

TEST_F(MainFormTest, TheStartUpCheckComesLastInTheMainWindowsSetUp) {
  system.libraries[kLibrary] = true;
  storeList("C:\\Lists\\one.wlt", "C:\\a.jpg\r\n");
  system.files["C:\\a.jpg"] = "";
  system.pictures["C:\\a.jpg"] = {640, 480};
  std::string previewAtCheck;
  // The hook records what the preview holds at the moment of the update call. This shows the check
  // runs after the list and the preview are loaded.
  system.duringUpdateCall = [&] {
    previewAtCheck = static_cast<fake::Picture&>(*main().img_Preview).loaded;
  };
  start();
  EXPECT_EQ(previewAtCheck, "C:\\a.jpg") << "the list and its preview are ready before the check";
}

TEST_F(MainFormTest, AfterTheShutDownQuerysSaveNothingCallsIntoTheFreedLibrary) {
  system.libraries[kLibrary] = true;
  start();
  // The shut-down query frees the library and disables the menu item, so a later timer tick makes
  // no call.
  main().WMQueryEndSession();
  EXPECT_EQ(system.librariesLoaded, 0);
  EXPECT_FALSE(main().pm_update->enabled());
  main().Tmr_Update->onTimer();
  EXPECT_EQ(system.updateCalls.size(), 1u) << "only the start-up check";
}

}  // namespace
