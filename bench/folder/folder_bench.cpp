// Adds a tree of pictures through the program's folder walk and shows the list, and compares
// with a bare FindFirstFileA walk of the same tree that only gathers the paths.
// Usage: folder_bench <tree folder ending in "\">. Prints, last, "folder-add/bare-walk=R".

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/quiet_system.h"
#include "core/paths.h"
#include "gui/win32/win32_gui.h"
#include "ui/main_form.h"

namespace {

using Clock = std::chrono::steady_clock;
// Each of the two timings keeps its quickest of these rounds.
constexpr int kRounds = 3;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Recurses into every subfolder and gathers every file, whatever its extension; `folder` must end
// in a backslash, since names are appended to it directly.
void bareWalk(const std::string& folder, std::vector<std::string>& found) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "*.*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    // Without this skip, the dot entries would recurse into the same folder or its parent without
    // end.
    if (name == "." || name == "..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      bareWalk(folder + name + "\\", found);
    } else {
      found.push_back(folder + name);
    }
  } while (FindNextFileA(search, &entry));
  // A handle exists only past the early return above, so closing here covers every opened search.
  FindClose(search);
}

double timeBareWalk(const std::string& tree, std::size_t& count) {
  auto start = Clock::now();
  std::vector<std::string> found;
  bareWalk(tree, found);
  count = found.size();
  return secondsSince(start);
}

// The walk and the list drawn once it is shown.
double timeProgramAdd(win32::Application& app, TMainForm& form, const std::string& tree,
                      std::size_t& count) {
  // Runs the clear command and its messages before the clock starts, so that work is not timed.
  form.pm_clearClick();
  app.processMessages();
  auto start = Clock::now();
  form.ScanFolder(tree);
  app.processMessages();
  double seconds = secondsSince(start);
  count = form.WallpaperPaths.size();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: folder_bench <tree folder ending in \\>\n");
    return 2;
  }
  const std::string tree = argv[1];
  win32::Application app;
  QuietSystem system;
  const std::string ini = core::replaceExtension(system.programPath(), ".ini");
  // Written into the program's own settings file before start() reads it, so start-up shows no
  // splash.
  WritePrivateProfileStringA("GENERAL", "Splash", "0", ini.c_str());
  WritePrivateProfileStringA("WALLPAPER", "OnStart", "0", ini.c_str());
  win32::Factory factory(app);
  Program program(factory, system, app);
  program.start();
  app.processMessages();

  // Start far above any real time, so the first round's values replace these through std::min.
  double ours = 1e9, bare = 1e9;
  std::size_t ourCount = 0, bareCount = 0;
  for (int round = 0; round < kRounds; ++round) {
    bare = std::min(bare, timeBareWalk(tree, bareCount));
    ours = std::min(ours, timeProgramAdd(app, *program.mainForm(), tree, ourCount));
  }
  std::printf(
      "%zu pictures: folder add and show %.3f s, bare walk %.3f s (%zu files), best of %d\n",
      ourCount, ours, bare, bareCount, kRounds);
  // A ratio above 1 means the program took longer than the bare walk; for example, 0.9 s against
  // 0.3 s prints 3.00.
  std::printf("folder-add/bare-walk=%.2f\n", ours / bare);
  return 0;
}
