#pragma once

// The machine's processes as a test sees them from outside: which there are,
// and each one's parent, group and whether it has ended. Read from /proc on
// Linux and through libproc on the Mac, independently of the product's own
// readers (platform/process_table.h), so a fault there cannot hide itself.

#include <sys/types.h>

#include <optional>
#include <vector>

namespace vlmr::test {

/// One process as the system describes it now.
struct ProcessView {
  pid_t pid = 0;
  pid_t parent = 0;
  pid_t group = 0;
  bool ended = false;  ///< a zombie: it has ended and waits for its parent to reap it
};

/// What the system tells of `pid` now; nothing once it is gone (reaped, or
/// never there) or when the system will not say (on the Mac, a process of
/// another user).
std::optional<ProcessView> ViewProcess(pid_t pid);

/// Every process the system lists now that can be viewed. One forked during
/// the scan may be missing: callers that wait for an end look again.
std::vector<ProcessView> ListProcesses();

/// True while `pid` is a process that has not ended (a zombie has ended).
bool ProcessAlive(pid_t pid);

/// The processes of group `group` that have not ended; -1 when the system
/// lists none at all (not even the caller), so nothing could be seen.
int LiveMembersOf(pid_t group);

}  // namespace vlmr::test
