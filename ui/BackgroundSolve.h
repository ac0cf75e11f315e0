#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "ExactRequest.h"

// Runs one exact solve at a time on a thread of its own, so that the window keeps answering
// (repaints, keys, closing) however long the solve takes. The outcome is handed back on the
// thread that made this object, through its event loop.
//
// A cancelled solve is dropped: its outcome never arrives, and its thread stops at the solver's
// next look at the cancel flag (within a millisecond for lines of up to 10,000 characters).
// While that thread still runs, a new solve waits for it to end before its own thread starts:
// one object never has more than one solve thread, and so never more than one solve's memory,
// however often a solve is started and cancelled.
class BackgroundSolve : public QObject {
 public:
  using Solver = std::function<std::optional<zandrix::ExactSolution>(const zandrix::ExactProblem&,
                                                                     const zandrix::ExactCancel&)>;
  using Solved = std::function<void(const zandrix::ExactSolution&)>;
  using Failed = std::function<void(const QString& message)>;
  // What a solve hands back to the object's thread: nothing when it was cancelled.
  using Delivery = std::function<void()>;
  // The whole work of a solve, run on its thread.
  using Work = std::function<Delivery(const zandrix::ExactCancel&)>;

  explicit BackgroundSolve(QObject* parent, Solver solver = zandrix::SolveExactProblem);
  // Cancels a solve still running.
  ~BackgroundSolve() override;

  // Whether a solve was started and has neither ended nor been cancelled; one that waits for a
  // cancelled one to stop counts.
  bool Busy() const { return running_ != nullptr; }

  // Starts solving `problem` (at once, or once a cancelled solve's thread has ended); later
  // either `solved` or, when the solver throws (its library cannot be loaded, say), `failed`
  // runs, unless the solve is cancelled first. Only one at a time: call only while not Busy.
  void Start(const zandrix::ExactProblem& problem, Solved solved, Failed failed);
  // The same for any work: its delivery, or `failed` when it throws, runs on this object's
  // thread unless the solve is cancelled first.
  void Start(Work work, Failed failed);

  // Drops the solve in progress, if any: neither of its callbacks will run.
  void Cancel();

  // Solve threads of the whole program still running, cancelled ones included.
  static int ThreadsRunning();

 private:
  struct Shared;
  void launch(const std::shared_ptr<Shared>& shared, Work work);
  void finish(const std::shared_ptr<Shared>& shared);
  void abandonedEnded(const std::shared_ptr<Shared>& shared);

  Solver solver_;
  std::shared_ptr<Shared> running_;
  // The work of `running_` while it waits for `abandoned_` to end.
  Work waiting_;
  // The cancelled solve whose thread has not ended yet.
  std::shared_ptr<Shared> abandoned_;
};
