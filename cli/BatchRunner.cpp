#include "BatchRunner.h"

#include <unistd.h>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "ChunkReader.h"
#include "ChunkSolver.h"
#include "ExactRoots.h"
#include "LargeBuffers.h"

namespace zandrix::cli {
namespace {

std::vector<std::string> NamesOf(std::span<const InputFile> inputs) {
  std::vector<std::string> names;
  for (const InputFile& input : inputs) names.push_back(input.name);
  return names;
}

BatchOutcome RunOnThisThread(std::span<const InputFile> inputs, const SolveSettings& settings,
                             ResultWriter& writer, Progress& progress) {
  const std::vector<std::string> names = NamesOf(inputs);
  EquationOutput output(settings.format, *settings.precision, settings.style, settings.csvDelimiter,
                        settings.exact, settings.forms, settings.working);
  ChunkSolver solver(output, names);
  InputChunk chunk;
  ChunkResult result;
  BatchOutcome outcome;
  for (std::size_t source = 0; source < inputs.size(); ++source) {
    ChunkReader reader(inputs[source].fd, inputs[source].regular, -1, settings.firstLine);
    chunk.source = static_cast<int>(source);
    for (;;) {
      const ChunkReader::Status status = reader.Next(chunk);
      if (status == ChunkReader::Status::Error) {
        outcome.failedInput = static_cast<int>(source);
        outcome.readError = reader.error();
        return outcome;
      }
      if (status == ChunkReader::Status::OutOfLineNumbers) {
        outcome.outOfLineNumbers = static_cast<int>(source);
        return outcome;
      }
      if (status != ChunkReader::Status::Chunk)
        break;
      solver.Solve(chunk, result);
      outcome.allSolved &= result.allSolved;
      if (!writer.Write(result))
        return outcome;  // the writer's error() says why
      progress.Advance(chunk.lineCount, chunk.inputBytes);
    }
  }
  return outcome;
}

// Bytes the chunks in flight may hold beyond one a solving thread: input and output together,
// and as much again kept for reuse in free slots. Lines far longer than a chunk make chunks of
// a line each, so memory then follows (jobs + 2) times the longest line.
constexpr std::size_t kHeldBudget = std::size_t{4} << 20;

// Output bytes a chunk's input is assumed to give before one has been solved: about what the
// transcript makes of short lines.
constexpr std::size_t kFirstOutputRatio = 8;

std::size_t CapacityOf(const InputChunk& chunk, const ChunkResult& result) {
  return chunk.text.capacity() + result.out.capacity() + result.reports.capacity() +
         result.marks.capacity() * sizeof(result.marks[0]);
}

// The chunks in flight, in a ring: the reader fills slot `produced % size`, the solvers work
// on any filled slot, the writer empties slot `written % size` once it is solved. Slots are
// handed over under the lock; their contents are touched by one thread at a time. The reader
// fills a slot only while the bytes held stay within the budget, or fewer chunks than one a
// solver and one more are in flight, so an output that blocks stops the reading long before
// the ring is full of long lines.
class Pipeline {
 public:
  Pipeline(std::span<const InputFile> inputs, const SolveSettings& settings, int jobs,
           ResultWriter& writer, Progress& progress)
      : inputs_(inputs),
        settings_(settings),
        jobs_(jobs),
        writer_(writer),
        progress_(progress),
        names_(NamesOf(inputs)),
        slots_(static_cast<std::size_t>(jobs) * 4) {}

  BatchOutcome Run();

 private:
  enum class State { Free, Filled, Solved };
  struct Slot {
    InputChunk chunk;
    ChunkResult result;
    State state = State::Free;
    std::size_t held = 0;  // what the slot counts in held_: its bytes, or its estimate
    std::size_t kept = 0;  // its capacity counted in kept_ while free
  };

  bool MayFill() const {
    const std::size_t inFlight = produced_ - written_;
    return inFlight < slots_.size() &&
           (held_ < kHeldBudget || inFlight <= static_cast<std::size_t>(jobs_));
  }
  void Release(Slot& slot);

  // Runs one part of the pipeline on the calling thread. An exception there stops the run and
  // is kept for Run to throw once every thread has ended: a thread must not end with it.
  void RunPart(void (Pipeline::*part)());
  void Fail(std::exception_ptr failure);
  void Read();
  void Solve();
  void Write();
  void Stop();

  std::span<const InputFile> inputs_;
  const SolveSettings& settings_;
  int jobs_;
  ResultWriter& writer_;
  Progress& progress_;
  std::vector<std::string> names_;

  std::mutex mutex_;
  std::condition_variable workReady_;  // a slot to solve, or the end
  std::condition_variable solved_;     // the next slot to write may be solved
  std::condition_variable slotFreed_;  // the reader may fill another slot
  std::vector<Slot> slots_;
  std::deque<std::size_t> work_;
  std::size_t produced_ = 0;
  std::size_t written_ = 0;
  std::size_t held_ = 0;  // bytes of the chunks in flight, unsolved ones estimated
  std::size_t kept_ = 0;  // capacity kept in free slots for reuse
  std::size_t outputRatio_ = kFirstOutputRatio;  // the most output per input byte seen
  bool inputEnded_ = false;
  bool stopped_ = false;
  int wake_[2] = {-1, -1};  // written to when the run stops, to free a reader waiting on a pipe
  BatchOutcome outcome_;
  std::exception_ptr failure_;  // the first exception of any part
};

void Pipeline::RunPart(void (Pipeline::*part)()) {
  try {
    (this->*part)();
  } catch (...) {
    Fail(std::current_exception());
  }
}

void Pipeline::Fail(std::exception_ptr failure) {
  {
    std::lock_guard lock(mutex_);
    if (!failure_)
      failure_ = std::move(failure);
  }
  Stop();
}

void Pipeline::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  workReady_.notify_all();
  solved_.notify_all();
  slotFreed_.notify_all();
  if (wake_[1] >= 0)
    (void)!::write(wake_[1], "", 1);
}

void Pipeline::Read() {
  bool readOn = true;
  for (std::size_t source = 0; readOn && source < inputs_.size(); ++source) {
    ChunkReader reader(inputs_[source].fd, inputs_[source].regular, wake_[0], settings_.firstLine);
    for (;;) {
      std::size_t index;
      {
        std::unique_lock lock(mutex_);
        slotFreed_.wait(lock, [&] { return stopped_ || MayFill(); });
        if (stopped_)
          return;
        index = produced_ % slots_.size();
        kept_ -= slots_[index].kept;
        slots_[index].kept = 0;
      }
      Slot& slot = slots_[index];
      slot.chunk.source = static_cast<int>(source);
      const ChunkReader::Status status = reader.Next(slot.chunk);
      if (status == ChunkReader::Status::Error) {
        {
          std::lock_guard lock(mutex_);
          outcome_.failedInput = static_cast<int>(source);
          outcome_.readError = reader.error();
        }
        Stop();
        return;
      }
      if (status == ChunkReader::Status::Cancelled)
        return;
      if (status == ChunkReader::Status::OutOfLineNumbers) {
        // Unlike a read error this ends the input as it stands: what was read is written.
        std::lock_guard lock(mutex_);
        outcome_.outOfLineNumbers = static_cast<int>(source);
        readOn = false;
      }
      if (status != ChunkReader::Status::Chunk)
        break;
      {
        std::lock_guard lock(mutex_);
        slot.state = State::Filled;
        slot.held = slot.chunk.text.capacity() + slot.chunk.text.size() * outputRatio_;
        held_ += slot.held;
        work_.push_back(produced_++);
      }
      workReady_.notify_one();
    }
  }
  {
    std::lock_guard lock(mutex_);
    inputEnded_ = true;
  }
  workReady_.notify_all();
  solved_.notify_all();
}

void Pipeline::Solve() {
  // Whatever way this worker ends, the exact solver's per-thread caches go with it.
  struct ThreadCaches {
    ~ThreadCaches() { ReleaseExactThreadCaches(); }
  } threadCaches;
  EquationOutput output(settings_.format, *settings_.precision, settings_.style,
                        settings_.csvDelimiter, settings_.exact, settings_.forms,
                        settings_.working);
  ChunkSolver solver(output, names_);
  for (;;) {
    std::size_t index;
    {
      std::unique_lock lock(mutex_);
      workReady_.wait(lock, [&] { return stopped_ || !work_.empty() || inputEnded_; });
      if (stopped_ || work_.empty())
        return;
      index = work_.front() % slots_.size();
      work_.pop_front();
    }
    Slot& slot = slots_[index];
    solver.Solve(slot.chunk, slot.result);
    const std::size_t input = std::max<std::size_t>(slot.chunk.text.size(), 1);
    const std::size_t output = slot.result.out.size() + slot.result.reports.size() +
                               slot.result.marks.size() * sizeof(slot.result.marks[0]);
    {
      std::lock_guard lock(mutex_);
      slot.state = State::Solved;
      outputRatio_ = std::max(outputRatio_, (output + input - 1) / input);
      held_ -= slot.held;
      slot.held = CapacityOf(slot.chunk, slot.result);
      held_ += slot.held;
    }
    solved_.notify_all();
  }
}

void Pipeline::Write() {
  for (;;) {
    std::size_t index;
    {
      std::unique_lock lock(mutex_);
      solved_.wait(lock, [&] {
        return stopped_ ||
               (written_ < produced_ && slots_[written_ % slots_.size()].state == State::Solved) ||
               (inputEnded_ && written_ == produced_);
      });
      if (stopped_ || written_ == produced_)
        return;
      index = written_ % slots_.size();
    }
    Slot& slot = slots_[index];
    outcome_.allSolved &= slot.result.allSolved;
    if (!writer_.Write(slot.result)) {
      Stop();  // the writer's error() says why
      return;
    }
    progress_.Advance(slot.chunk.lineCount, slot.chunk.inputBytes);
    {
      std::lock_guard lock(mutex_);
      slot.state = State::Free;
      held_ -= slot.held;
      slot.held = 0;
      Release(slot);
      ++written_;
    }
    slotFreed_.notify_one();
  }
}

// Keeps a free slot's buffers for the next chunk while the slots' kept capacity stays within
// the budget; a slot that held a long line, or a large output, gives its memory back.
void Pipeline::Release(Slot& slot) {
  const std::size_t capacity = CapacityOf(slot.chunk, slot.result);
  if (kept_ + capacity <= kHeldBudget) {
    slot.kept = capacity;
    kept_ += capacity;
    return;
  }
  // Swapped with empty ones: assigning an empty string keeps the buffer it had.
  std::string().swap(slot.chunk.text);
  std::string().swap(slot.result.out);
  std::string().swap(slot.result.reports);
  decltype(slot.result.marks)().swap(slot.result.marks);
}

BatchOutcome Pipeline::Run() {
  if (::pipe(wake_) != 0)
    wake_[0] = wake_[1] = -1;
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(jobs_) + 1);
  try {
    for (int i = 0; i < jobs_; ++i)
      threads.emplace_back(&Pipeline::RunPart, this, &Pipeline::Solve);
    threads.emplace_back(&Pipeline::RunPart, this, &Pipeline::Write);
  } catch (...) {
    // A thread that cannot be started stops the run as a failing part does; the reading then
    // ends at once.
    Fail(std::current_exception());
  }
  RunPart(&Pipeline::Read);
  for (std::thread& thread : threads) thread.join();
  for (int fd : wake_) {
    if (fd >= 0)
      ::close(fd);
  }
  if (failure_)
    std::rethrow_exception(failure_);
  return outcome_;
}

}  // namespace

BatchOutcome RunBatch(std::span<const InputFile> inputs, const SolveSettings& settings, int jobs,
                      ResultWriter& writer, Progress& progress) {
  GiveLargeBuffersBack();
  if (jobs <= 1)
    return RunOnThisThread(inputs, settings, writer, progress);
  return Pipeline(inputs, settings, jobs, writer, progress).Run();
}

}  // namespace zandrix::cli
