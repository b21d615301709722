/*
 * Tests that WorkerGate admits only one holder. In sequence, a held gate refuses every further
 * TryEnter until Leave is called. When four threads race, exactly one of them gets in, and this is
 * checked over 100 rounds.
 */
#include "worker_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace quellor {
namespace {

TEST(QuellorWorkerGate, RefusesEveryoneWhileHeldAndOpensAgainOnLeave) {
  WorkerGate gate;
  ASSERT_TRUE(gate.TryEnter());
  EXPECT_FALSE(gate.TryEnter());
  EXPECT_FALSE(gate.TryEnter());
  gate.Leave();
  EXPECT_TRUE(gate.TryEnter());
}

// Checks made at the same moment from several threads: one worker, however they interleave.
TEST(QuellorWorkerGate, OneOfManySimultaneousCallersGetsIn) {
  constexpr int kThreads = 4;
  for (int round = 0; round < 100; ++round) {
    WorkerGate gate;
    std::atomic<int> ready{0};
    std::atomic<int> entered{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < kThreads; ++i) {
      callers.emplace_back([&] {
        // Each thread spins until all four have arrived, so their TryEnter calls start as close
        // together as the scheduler allows.
        ready.fetch_add(1);
        while (ready.load() < kThreads) std::this_thread::yield();
        if (gate.TryEnter()) entered.fetch_add(1);
      });
    }
    for (auto& caller : callers) caller.join();
    ASSERT_EQ(entered.load(), 1) << "round " << round;
  }
}

}  // namespace
}  // namespace quellor
