#pragma once
// A shared library loaded by the program at run time, such as its update-check library.

#include <functional>
#include <string>

namespace gui {

// The update check's entry: version file address, product selector, the caller's build, and
// whether only a newer build is worth a word. Blocks until the library is done.
using UpdateEntry =
    std::function<void(const std::string& url, int selector, const std::string& build, bool quiet)>;

// Unloaded when destroyed.
class Library {
 public:
  virtual ~Library() = default;
  // The exported iUpdate (C calling convention), or an empty function when it is not exported.
  virtual UpdateEntry updateEntry() = 0;
};

}  // namespace gui
