/*
 * A compare-and-swap flag admits one holder at a time, until Leave().
 */
#include "worker_gate.h"

namespace quellor {

bool WorkerGate::TryEnter() {
  bool expected = false;
  return held_.compare_exchange_strong(expected, true);
}

void WorkerGate::Leave() { held_.store(false); }

}  // namespace quellor
