#pragma once

// Ending a build whose supervisor is gone. Internal to platform/.

#include <sys/types.h>

#include <chrono>
#include <utility>
#include <vector>

namespace vlmr {

/// While at least one is held, this process is a child subreaper (Linux): a
/// process of a build whose parents have exited, and whose supervisor was
/// killed, becomes our child instead of init's, so a lost build's strays can
/// still be found and ended. Elsewhere it does nothing: Darwin has no
/// subreaper, and such an orphan goes to launchd.
class SubreaperHold {
 public:
  SubreaperHold();
  ~SubreaperHold();
  SubreaperHold(const SubreaperHold&) = delete;
  SubreaperHold& operator=(const SubreaperHold&) = delete;
};

/// Notes that this process spawned `pid` itself: such a child is never
/// taken for an orphan it adopted. Internal to platform/.
void NoteSpawnedChild(pid_t pid);

/// The start time of `pid` as the process table gives it (Linux: clock ticks
/// after boot), 0 when it cannot be read or elsewhere.
unsigned long long ProcessStart(pid_t pid);

/// The processes of a build whose supervisor was killed before it could end
/// them: the script's process group and, where /proc shows them (Linux),
/// the descendants of its members that left the group (`setsid`), and the
/// orphans this process adopted as a subreaper that started with the build
/// or later, with their descendants. A process is known by its id and start
/// time, so a recycled id is never signalled; an adopted one is reaped.
class LostBuild {
 public:
  using Clock = std::chrono::steady_clock;

  /// The build whose script leads process group `group`, started at `since`
  /// (`ProcessStart` of its supervisor; 0 adopts no orphan).
  explicit LostBuild(pid_t group, unsigned long long since = 0) : group_(group), since_(since) {}

  /// True while a member of the group or a known stray has not ended.
  bool alive();
  /// Sends `signal` once to every process of the build found now.
  void signal(int signal);
  /// Waits until nothing of the build is left, or `until`; true when nothing is.
  bool goneBy(Clock::time_point until);

 private:
  void findStrays();

  pid_t group_;
  unsigned long long since_;
  std::vector<std::pair<pid_t, unsigned long long>> strays_;  // id, start time
  int sent_ = 0;  // the last signal sent, for strays found after it
};

}  // namespace vlmr
