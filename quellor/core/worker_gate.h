#pragma once

#include <atomic>

namespace quellor {

// Lets at most one download worker live at a time. A worker the caller gave up on may stay
// blocked in WinINet until the server lets go; a check made meanwhile is refused at the gate
// and ends silently, as a network failure does, instead of piling up threads and sockets.
class WorkerGate {
 public:
  // True when no worker held the gate; the caller's worker then holds it until Leave().
  bool TryEnter();
  void Leave();

 private:
  std::atomic<bool> held_{false};
};

}  // namespace quellor
