#include <windows.h>

#include <cstdint>

#include "gui/win32/win32_gui.h"

namespace win32 {
namespace {

// The C calling convention: the caller removes the four arguments.
using UpdateProc = std::int32_t(__cdecl*)(const char*, std::int32_t, const char*, std::int32_t);

class Library : public gui::Library {
 public:
  explicit Library(HMODULE module) : module_(module) {}
  ~Library() override { FreeLibrary(module_); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  gui::UpdateEntry updateEntry() override {
    // Through the generic function type that GCC accepts for casts between function types.
    const auto update = reinterpret_cast<UpdateProc>(
        reinterpret_cast<void (*)()>(GetProcAddress(module_, "iUpdate")));
    if (!update) return {};
    return [update](const std::string& url, int selector, const std::string& build, bool quiet) {
      update(url.c_str(), selector, build.c_str(), quiet ? 1 : 0);
    };
  }

 private:
  HMODULE module_;
};

}  // namespace

std::unique_ptr<gui::Library> System::loadLibrary(const std::string& path) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) return nullptr;
  return std::make_unique<Library>(module);
}

}  // namespace win32
