#pragma once

#include <sys/types.h>

#include <string>

namespace vlmr {

/// The id of a process of ours (this user's) whose executable lies inside
/// `folder`, such as a game running from the app a move would replace; 0 when
/// none is found. Linux reads /proc/<pid>/exe, Darwin libproc's
/// `proc_pidpath`; a process whose executable the system will not name to us
/// is not found.
pid_t ProcessRunningFrom(const std::string& folder);

}  // namespace vlmr
