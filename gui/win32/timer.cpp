#include "gui/win32/timer.h"

#include <cstdint>

namespace win32 {
namespace {

// A timer's id comes from its name (FNV-1a), so that a test driver can post the tick of a
// given timer to its window. The names of one window's timers differ.
UINT_PTR timerId(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash == 0 ? 1 : hash;
}

class Timer : public gui::Timer {
 public:
  Timer(TimerHost& owner, const std::string& name) : owner_(owner), id_(timerId(name)) {
    // A tick already queued when the timer was switched off is dropped.
    owner_.addTimer(id_, [this] {
      if (enabled_ && onTimer) onTimer();
    });
  }
  ~Timer() override {
    KillTimer(owner_.timerWindow(), id_);
    owner_.removeTimer(id_);
  }
  // SetTimer on a running timer starts a fresh period, so it is called only for a real change:
  // a running period goes on through writes of the values it already has.
  void setInterval(std::uint32_t milliseconds) override {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (enabled_) SetTimer(owner_.timerWindow(), id_, interval_, nullptr);
  }
  std::uint32_t interval() const override { return interval_; }
  void setEnabled(bool enabled) override {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
      SetTimer(owner_.timerWindow(), id_, interval_, nullptr);
    } else {
      KillTimer(owner_.timerWindow(), id_);
    }
  }
  bool enabled() const override { return enabled_; }

 private:
  TimerHost& owner_;
  UINT_PTR id_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace

std::unique_ptr<gui::Timer> makeTimer(TimerHost& owner, const std::string& name) {
  return std::make_unique<Timer>(owner, name);
}

}  // namespace win32
