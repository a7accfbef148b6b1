// The relay that carries a running build's reports from the pipeline's
// threads to the main queue: order, bounded batches, and the end last with
// its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "pipeline/build_event_relay.h"
#include "tests/support/test_support.h"

namespace vlmr {
namespace {

using namespace std::chrono_literals;

TEST(BuildEventRelay, KeepsTheOrderInBoundedBatchesAndHandsTheEndOverLastWithItsReport) {
  std::vector<BuildEvent> received;
  size_t largest = 0;
  auto relay = BuildEventRelay::Create([&](std::vector<BuildEvent>& batch) {
    largest = std::max(largest, batch.size());
    for (BuildEvent& event : batch) received.push_back(std::move(event));
  });
  constexpr int kCount = 30000;
  std::thread reader([relay] {
    for (int i = 0; i < kCount; ++i) {
      if (i % 1000 == 0) relay->pushStage(i / 1000, i / 1000 + 1, 30);
      relay->pushLine(std::to_string(i));
    }
  });
  reader.join();
  // As the pipeline does: on the main thread, after the reader.
  BuildReport report;
  report.status = 7;
  report.appPath = "/out/Velmora 3000.app";
  report.outOfSpace = true;
  relay->pushFinish(report);
  using Ended = std::unique_ptr<const BuildReport>;
  ASSERT_TRUE(test::MainQueue().pumpFor(
      [&] { return !received.empty() && std::holds_alternative<Ended>(received.back()); }, 10s));

  ASSERT_EQ(received.size(), size_t(kCount + kCount / 1000 + 1));
  const Ended& ended = std::get<Ended>(received.back());
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->status, 7);
  EXPECT_EQ(ended->appPath, report.appPath);
  EXPECT_TRUE(ended->outOfSpace);
  int next = 0;
  for (size_t i = 0; i + 1 < received.size(); ++i) {
    if (const auto* change = std::get_if<BuildStageChange>(&received[i])) {
      EXPECT_EQ(change->stage, next / 1000);
      EXPECT_EQ(change->number, next / 1000 + 1);
      EXPECT_EQ(change->total, 30);
      continue;
    }
    const auto* line = std::get_if<BuildOutputLine>(&received[i]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, std::to_string(next++));
    EXPECT_EQ(line->wholeBytes, 0u);
  }
  EXPECT_EQ(next, kCount);
  EXPECT_LE(largest, BuildEventRelay::kMaxEventsPerBatch);
  // Many reports, few main-queue turns.
  EXPECT_GT(largest, size_t{1});
}

// A hand-over that takes longer than the turn budget (a main thread busy
// with the build page) makes the next ones smaller, down to the minimum, and
// quick ones let them grow back: the window stays responsive under a flood.
TEST(BuildEventRelay, SlowDeliveryMakesTheBatchesSmallerAndQuickOnesLargerAgain) {
  std::vector<size_t> sizes;
  bool slow = false;
  auto relay = BuildEventRelay::Create([&](std::vector<BuildEvent>& batch) {
    sizes.push_back(batch.size());
    if (slow) std::this_thread::sleep_for(BuildEventRelay::kTurnBudget * 3);
  });
  auto deliverAll = [&](size_t lines) {
    sizes.clear();
    for (size_t i = 0; i < lines; ++i) relay->pushLine("x");
    size_t delivered = 0;
    ASSERT_TRUE(test::MainQueue().pumpFor(
        [&] {
          delivered = 0;
          for (size_t size : sizes) delivered += size;
          return delivered == lines;
        },
        60s));
  };
  deliverAll(20000);  // quick: the share doubles, up to the full one
  ASSERT_GE(sizes.size(), size_t{2});
  EXPECT_EQ(sizes.front(), BuildEventRelay::kMinEventsPerBatch);
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), BuildEventRelay::kMinEventsPerBatch);
  slow = true;
  deliverAll(12000);  // slow: each share aims at the budget, never below the minimum
  ASSERT_GE(sizes.size(), size_t{4});
  EXPECT_LT(sizes[1], sizes[0]);
  EXPECT_LT(sizes[2], sizes[1]);
  // All but the last, which takes what is left.
  EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end() - 1), BuildEventRelay::kMinEventsPerBatch);
  slow = false;
  deliverAll(20000);  // quick again: it grows back
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), BuildEventRelay::kMinEventsPerBatch);
}

// A flood the main thread cannot keep up with costs bounded memory: the
// oldest waiting lines go, the newest and the end arrive, the gap is marked
// where it lies with the number of lines it holds, and a line too long to lay
// out arrives cut at a character's edge with its whole length.
TEST(BuildEventRelay, FloodKeepsTheNewestReportsMarksTheGapAndCutsOverlongLines) {
  std::vector<BuildEvent> received;
  auto relay = BuildEventRelay::Create([&](std::vector<BuildEvent>& batch) {
    for (BuildEvent& event : batch) received.push_back(std::move(event));
  });
  constexpr int kCount = 200000;
  for (int i = 0; i < kCount; ++i) relay->pushLine(std::to_string(i));
  std::string euros;
  for (int i = 0; i < 1000000; ++i) euros += "\u20ac";  // 3 bytes each
  relay->pushLine(euros);
  relay->pushFinish(BuildReport{});
  using Ended = std::unique_ptr<const BuildReport>;
  ASSERT_TRUE(test::MainQueue().pumpFor(
      [&] { return !received.empty() && std::holds_alternative<Ended>(received.back()); }, 10s));
  ASSERT_GE(received.size(), size_t{4});
  EXPECT_LE(received.size(), BuildEventRelay::kMaxWaitingEvents + 2);
  // The gap comes first, then every report before the end is a line.
  const auto* gap = std::get_if<BuildLinesDropped>(&received.front());
  ASSERT_NE(gap, nullptr);
  std::vector<BuildOutputLine> lines;
  for (size_t i = 1; i + 1 < received.size(); ++i) {
    const auto* line = std::get_if<BuildOutputLine>(&received[i]);
    ASSERT_NE(line, nullptr) << i;
    lines.push_back(*line);
  }
  EXPECT_EQ(gap->count + lines.size(), uint64_t{kCount} + 1);
  EXPECT_EQ(lines.front().text, std::to_string(gap->count));
  const BuildOutputLine& cut = lines.back();
  EXPECT_EQ(cut.wholeBytes, euros.size());
  EXPECT_EQ(cut.text.size(), BuildEventRelay::kMaxShownLineBytes / 3 * 3);
  EXPECT_EQ(cut.text, euros.substr(0, cut.text.size()));
  EXPECT_EQ(lines[lines.size() - 2].text, std::to_string(kCount - 1));
  // What arrives is the newest stretch, in order.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    ASSERT_EQ(std::stoi(lines[i].text), std::stoi(lines[i - 1].text) + 1);
  }
}

// A stage change that a flood pushes out of the waiting reports is not lost
// with the lines around it: the page would stay on a stage the script left.
TEST(BuildEventRelay, FloodNeverDropsTheLatestStageChange) {
  std::vector<BuildEvent> received;
  auto relay = BuildEventRelay::Create([&](std::vector<BuildEvent>& batch) {
    for (BuildEvent& event : batch) received.push_back(std::move(event));
  });
  relay->pushStage(2, 2, 6);
  relay->pushLine("before");
  relay->pushStage(3, 3, 6);
  for (size_t i = 0; i < BuildEventRelay::kMaxWaitingEvents * 2; ++i) relay->pushLine("x");
  relay->pushFinish(BuildReport{});
  using Ended = std::unique_ptr<const BuildReport>;
  ASSERT_TRUE(test::MainQueue().pumpFor(
      [&] { return !received.empty() && std::holds_alternative<Ended>(received.back()); }, 10s));
  ASSERT_GE(received.size(), size_t{2});
  const auto* gap = std::get_if<BuildLinesDropped>(&received[0]);
  ASSERT_NE(gap, nullptr);
  const auto* stage = std::get_if<BuildStageChange>(&received[1]);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->stage, 3);
  EXPECT_EQ(stage->number, 3);
  EXPECT_EQ(gap->count + (received.size() - 3), BuildEventRelay::kMaxWaitingEvents * 2 + 1);
}

}  // namespace
}  // namespace vlmr
