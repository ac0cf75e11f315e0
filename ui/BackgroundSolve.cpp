#include "BackgroundSolve.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

std::atomic<int> g_threadsRunning{0};

// The solve gives way to the window's own thread on a busy machine: on Linux a thread has a
// niceness of its own.
void LowerThisThreadsPriority() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 2);
}

}  // namespace

// What the solve thread and the object share. The thread reaches the object only under the
// mutex: through `owner` with its outcome, which the object clears when it cancels or goes
// away; through `waiter` with the news that a cancelled solve has ended, which the object
// clears when it goes away.
struct BackgroundSolve::Shared {
  zandrix::ExactCancel cancel{false};
  std::mutex mutex;
  BackgroundSolve* owner = nullptr;
  BackgroundSolve* waiter = nullptr;
  BackgroundSolve::Failed failed;
  BackgroundSolve::Delivery delivery;
  QString failure;
};

BackgroundSolve::BackgroundSolve(QObject* parent, Solver solver)
    : QObject(parent), solver_(std::move(solver)) {}

BackgroundSolve::~BackgroundSolve() {
  Cancel();
  if (abandoned_ != nullptr) {
    const std::lock_guard lock(abandoned_->mutex);
    abandoned_->waiter = nullptr;
  }
}

int BackgroundSolve::ThreadsRunning() {
  return g_threadsRunning.load();
}

void BackgroundSolve::Start(const zandrix::ExactProblem& problem, Solved solved, Failed failed) {
  Start(
      [solver = solver_, problem,
       solved = std::move(solved)](const zandrix::ExactCancel& cancel) -> Delivery {
        std::optional<zandrix::ExactSolution> solution = solver(problem, cancel);
        if (!solution)
          return {};
        return [solved, solution = std::move(*solution)] { solved(solution); };
      },
      std::move(failed));
}

void BackgroundSolve::Start(Work work, Failed failed) {
  auto shared = std::make_shared<Shared>();
  shared->owner = this;
  shared->failed = std::move(failed);
  running_ = shared;
  if (abandoned_ != nullptr) {
    waiting_ = std::move(work);  // abandonedEnded starts it
    return;
  }
  launch(shared, std::move(work));
}

void BackgroundSolve::launch(const std::shared_ptr<Shared>& shared, Work work) {
  ++g_threadsRunning;
  std::thread([shared, work = std::move(work)] {
    LowerThisThreadsPriority();
    Delivery delivery;
    QString failure;
    try {
      delivery = work(shared->cancel);
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
      if (failure.isEmpty())
        failure = QStringLiteral("Unknown error");
    } catch (...) {
      failure = QStringLiteral("Unknown error");
    }
    try {
      zandrix::ReleaseExactThreadCaches();
    } catch (...) {
      // Nothing was cached when the library could not be loaded.
    }
    {
      const std::lock_guard lock(shared->mutex);
      if (shared->owner != nullptr) {
        shared->delivery = std::move(delivery);
        shared->failure = failure;
        // A posted call is dropped with its receiver, should the object go before it runs.
        QMetaObject::invokeMethod(
            shared->owner, [owner = shared->owner, shared] { owner->finish(shared); },
            Qt::QueuedConnection);
      } else if (shared->waiter != nullptr) {
        QMetaObject::invokeMethod(
            shared->waiter, [waiter = shared->waiter, shared] { waiter->abandonedEnded(shared); },
            Qt::QueuedConnection);
      }
    }
    // What a cancelled solve made goes with its thread, not with the object's.
    delivery = nullptr;
    --g_threadsRunning;
  }).detach();
}

void BackgroundSolve::Cancel() {
  if (running_ == nullptr)
    return;
  if (waiting_) {  // its thread never started
    waiting_ = nullptr;
    running_.reset();
    return;
  }
  {
    const std::lock_guard lock(running_->mutex);
    running_->owner = nullptr;
    running_->waiter = this;
  }
  running_->cancel.store(true);
  // None is abandoned here: a solve starts only once the last abandoned one has ended.
  abandoned_ = std::move(running_);
}

void BackgroundSolve::abandonedEnded(const std::shared_ptr<Shared>& shared) {
  if (shared != abandoned_)
    return;
  abandoned_.reset();
  if (waiting_) {
    Work work = std::move(waiting_);
    waiting_ = nullptr;
    launch(running_, std::move(work));
  }
}

void BackgroundSolve::finish(const std::shared_ptr<Shared>& shared) {
  if (shared != running_) {
    // Cancelled after its thread had posted: that thread has ended its work too, and no other
    // news of it comes, so a solve waiting for it starts now.
    abandonedEnded(shared);
    return;
  }
  running_.reset();
  if (shared->delivery) {
    const Delivery delivery = std::move(shared->delivery);
    shared->delivery = nullptr;
    delivery();
  } else if (!shared->failure.isEmpty()) {
    shared->failed(shared->failure);
  }
}
