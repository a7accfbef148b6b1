// The view of processes the build life tests judge a build's end by: were it
// to misread a parent, a group or an end, those tests would pass on a build
// that left processes running.
#include "tests/support/processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vlmr::test {
namespace {

// A child in a group of its own, seen alive with its parent and group, then
// ended while unreaped (a zombie), then gone once reaped.
TEST(Processes, ChildIsSeenAliveThenEndedThenGone) {
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Until the test closes its end of the pipe (or ends): async-signal-safe calls only.
    setpgid(0, 0);
    char byte;
    close(go[1]);
    (void)!read(go[0], &byte, 1);
    _exit(0);
  }
  close(go[0]);
  setpgid(child, child);  // as the child does, so neither waits for the other
  struct Reaper {
    pid_t pid;
    int fd;
    ~Reaper() {
      if (fd >= 0) close(fd);
      if (pid <= 0) return;  // reaped already (kill(-1) would reach every process)
      kill(pid, SIGKILL);    // harmless once it has ended: it is not reaped yet
      waitpid(pid, nullptr, 0);
    }
  } reaper{child, go[1]};

  std::optional<ProcessView> view = ViewProcess(child);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->pid, child);
  EXPECT_EQ(view->parent, getpid());
  EXPECT_EQ(view->group, child);
  EXPECT_FALSE(view->ended);
  EXPECT_TRUE(ProcessAlive(child));
  EXPECT_EQ(LiveMembersOf(child), 1);
  EXPECT_GT(LiveMembersOf(getpgrp()), 0) << "this process's own group is not seen";
  const std::vector<ProcessView> all = ListProcesses();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const ProcessView& v) {
    return v.pid == child && v.parent == getpid();
  }));

  // Ends on end of file; waited for, not reaped.
  close(reaper.fd);
  reaper.fd = -1;
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
  EXPECT_FALSE(ProcessAlive(child));
  EXPECT_EQ(LiveMembersOf(child), 0);
  view = ViewProcess(child);
  ASSERT_TRUE(view.has_value()) << "an unreaped zombie is not described";
  EXPECT_TRUE(view->ended);

  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  EXPECT_FALSE(ViewProcess(child).has_value());
  EXPECT_FALSE(ProcessAlive(child));
  reaper.pid = 0;  // reaped: its id may belong to another process now
}

}  // namespace
}  // namespace vlmr::test
