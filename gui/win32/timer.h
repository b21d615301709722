#pragma once
// Window timers: each ticks through the window that owns it.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gui/widgets.h"
#include "gui/win32/events.h"

namespace win32 {

// A window that timers tick through: it hands each WM_TIMER to the timer it belongs to.
class TimerHost {
 public:
  virtual ~TimerHost() = default;
  virtual HWND timerWindow() const = 0;
  void addTimer(UINT_PTR id, std::function<void()> handler) { timers_[id] = std::move(handler); }
  void removeTimer(UINT_PTR id) { timers_.erase(id); }
  // True when the tick was one of this window's timers.
  bool tick(UINT_PTR id) {
    auto timer = timers_.find(id);
    if (timer == timers_.end()) return false;
    fire(timer->second);
    return true;
  }

 protected:
  void killTimers() {
    for (const auto& timer : timers_) KillTimer(timerWindow(), timer.first);
  }

 private:
  std::map<UINT_PTR, std::function<void()>> timers_;
};

std::unique_ptr<gui::Timer> makeTimer(TimerHost& owner, const std::string& name);

}  // namespace win32
