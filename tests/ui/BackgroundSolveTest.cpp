// The window's solve worker: solves started and cancelled in quick succession never run side by
// side, however long a cancelled one takes to notice, and the last one still delivers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BackgroundSolve.h"

namespace {

// Counts the solves running at once. Each takes `stageMs` before it looks at its cancel flag,
// like a long stage of big-number arithmetic.
struct SolveCounter {
  std::atomic<int> live{0};
  std::atomic<int> most{0};
  std::atomic<int> started{0};
  int stageMs = 150;

  BackgroundSolve::Solver Solver() {
    return [this](const zandrix::ExactProblem&,
                  const zandrix::ExactCancel& cancel) -> std::optional<zandrix::ExactSolution> {
      ++started;
      const int now = ++live;
      int seen = most.load();
      while (now > seen && !most.compare_exchange_weak(seen, now)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(stageMs));
      --live;
      if (cancel.load())
        return std::nullopt;
      return zandrix::ExactSolution{};
    };
  }
};

TEST(BackgroundSolve, StartAndCancelInQuickSuccessionRunsOneSolveAtATime) {
  // Owned here and outliving the worker: a cancelled solve's thread may still read them.
  auto counter = std::make_shared<SolveCounter>();
  int solved = 0, failed = 0;
  {
    BackgroundSolve worker(nullptr, counter->Solver());
    for (int round = 0; round < 12; ++round) {
      worker.Start(
          {}, [&](const zandrix::ExactSolution&) { ++solved; }, [&](const QString&) { ++failed; });
      QTest::qWait(20);
      worker.Cancel();
      EXPECT_FALSE(worker.Busy());
    }
    worker.Start(
        {}, [&](const zandrix::ExactSolution&) { ++solved; }, [&](const QString&) { ++failed; });
    EXPECT_TRUE(worker.Busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return solved > 0; }, 20000));
    EXPECT_FALSE(worker.Busy());
  }
  EXPECT_EQ(counter->most.load(), 1) << "cancelled solves ran beside each other";
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(failed, 0);
  // The first round's solve and the last one; those cancelled while they waited never ran.
  EXPECT_LE(counter->started.load(), 3);
  ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 20000));
}

TEST(BackgroundSolve, AWorkerGoneWhileItsCancelledSolveRunsIsLeftAlone) {
  auto counter = std::make_shared<SolveCounter>();
  int solved = 0;
  {
    BackgroundSolve worker(nullptr, counter->Solver());
    worker.Start(
        {}, [&](const zandrix::ExactSolution&) { ++solved; }, [](const QString&) {});
    worker.Cancel();
    worker.Start(
        {}, [&](const zandrix::ExactSolution&) { ++solved; }, [](const QString&) {});
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 20000));
  QCoreApplication::processEvents();
  EXPECT_EQ(solved, 0);
  EXPECT_EQ(counter->started.load(), 1);
}

// A solve cancelled after its thread had handed its outcome over, but before the event loop
// delivered it, has ended all the same: the next solve starts rather than waiting for it.
TEST(BackgroundSolve, ASolveCancelledAfterItEndedDoesNotHoldTheNextOne) {
  int solved = 0;
  BackgroundSolve worker(nullptr, [](const zandrix::ExactProblem&, const zandrix::ExactCancel&) {
    return std::optional<zandrix::ExactSolution>(zandrix::ExactSolution{});
  });
  worker.Start(
      {}, [&](const zandrix::ExactSolution&) { ++solved; }, [](const QString&) {});
  // Waited for without running the event loop, as when the window's thread is held meanwhile.
  while (BackgroundSolve::ThreadsRunning() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  worker.Cancel();
  worker.Start(
      {}, [&](const zandrix::ExactSolution&) { ++solved; }, [](const QString&) {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return solved > 0; }, 20000));
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(worker.Busy());
}

}  // namespace
