#include "pipeline/build_event_relay.h"

#include <algorithm>

#include "base/text.h"
#include "platform/queues.h"

namespace vlmr {
namespace {

// The room a waiting report's text takes; only lines have any.
size_t LineBytes(const BuildEvent& event) {
  const auto* line = std::get_if<BuildOutputLine>(&event);
  return line != nullptr ? line->text.size() : 0;
}

}  // namespace

std::shared_ptr<BuildEventRelay> BuildEventRelay::Create(Deliver deliver) {
  return std::shared_ptr<BuildEventRelay>(new BuildEventRelay(std::move(deliver)));
}

void BuildEventRelay::pushLine(std::string line, uint64_t wholeBytes) {
  BuildOutputLine event;
  event.wholeBytes = wholeBytes;
  if (line.size() > kMaxShownLineBytes) {
    event.wholeBytes = std::max<uint64_t>(wholeBytes, line.size());
    line.resize(Utf8BoundaryAtOrBefore(line, kMaxShownLineBytes));
    line.shrink_to_fit();
  }
  event.text = std::move(line);
  push(BuildEvent(std::move(event)));
}

void BuildEventRelay::pushStage(int64_t stage, int64_t number, int64_t total) {
  push(BuildEvent(BuildStageChange{stage, number, total}));
}

void BuildEventRelay::pushFinish(const BuildReport& report) {
  push(BuildEvent(std::make_unique<const BuildReport>(report)));
}

void BuildEventRelay::push(BuildEvent event) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    // The window shows only the newest lines and the latest stage: what a
    // flood has pushed far behind is dropped rather than held.
    const size_t bytes = LineBytes(event);
    while (!events_.empty() &&
           (events_.size() >= kMaxWaitingEvents || waitingBytes_ + bytes > kMaxWaitingBytes)) {
      dropOldest();
    }
    waitingBytes_ += bytes;
    events_.push_back(std::move(event));
    first = !scheduled_;
    scheduled_ = true;
  }
  if (first) schedule();
}

// Called with the mutex held. A dropped line is counted, so that the view can
// mark the gap; a dropped stage change is kept as the latest one, because the
// page must not stay on a stage the script has left.
void BuildEventRelay::dropOldest() {
  BuildEvent& oldest = events_.front();
  if (std::holds_alternative<BuildOutputLine>(oldest)) {
    ++droppedLines_;
  } else if (const auto* stage = std::get_if<BuildStageChange>(&oldest)) {
    droppedStage_ = *stage;
  }
  waitingBytes_ -= LineBytes(oldest);
  events_.pop_front();
}

void BuildEventRelay::schedule() {
  RunOnMain([relay = shared_from_this()] { relay->drain(); });
}

void BuildEventRelay::drain() {
  std::vector<BuildEvent> batch;
  bool more = false;
  {
    std::lock_guard lock(mutex_);
    // What a flood dropped lies between the last hand-over and the oldest
    // waiting report: its mark and its stage lead this batch.
    if (droppedLines_ > 0) batch.emplace_back(BuildLinesDropped{droppedLines_});
    if (droppedStage_) batch.emplace_back(*droppedStage_);
    droppedLines_ = 0;
    droppedStage_.reset();
    size_t bytes = 0;
    while (!events_.empty() && batch.size() < batchLimit_ && bytes < kMaxBytesPerBatch) {
      bytes += LineBytes(events_.front());
      waitingBytes_ -= LineBytes(events_.front());
      batch.push_back(std::move(events_.front()));
      events_.pop_front();
    }
    more = !events_.empty();
    scheduled_ = more;
  }
  // The rest waits behind whatever else the main queue has to do.
  if (more) schedule();
  if (batch.empty() || !deliver_) return;
  const auto start = std::chrono::steady_clock::now();
  const size_t size = batch.size();
  deliver_(batch);
  const auto took = std::chrono::steady_clock::now() - start;
  // Aim the next share at the turn budget: smaller after a slow hand-over,
  // back up to the full share once they are quick again.
  if (took > kTurnBudget) {
    // In size_t throughout: the rep of milliseconds is long with libstdc++
    // but long long with libc++, and std::max takes one type.
    const auto budgetMs = static_cast<size_t>(kTurnBudget.count());
    const auto tookMs = static_cast<size_t>(
        std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    batchLimit_ = std::max(kMinEventsPerBatch, size * budgetMs / tookMs);
  } else if (took < kTurnBudget / 2 && size >= batchLimit_) {
    batchLimit_ = std::min(kMaxEventsPerBatch, batchLimit_ * 2);
  }
}

}  // namespace vlmr
