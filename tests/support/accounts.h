#pragma once

#include <sys/types.h>

#include <optional>

namespace vlmr::test {

/// A user and its primary group.
struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
};

/// The unprivileged `nobody` account as the system's user database has it,
/// or none when it has none. Its ids differ between systems (65534 on Linux,
/// -2 on the Mac), so they are never written into a test.
std::optional<Account> NobodyAccount();

/// Makes the calling process `account` for good: no supplementary groups,
/// then the group, then the user (real, effective and saved ids, which
/// setuid sets all three of for root everywhere). For a forked child of a
/// test run as root; false when a step is refused.
bool BecomeAccount(const Account& account);

}  // namespace vlmr::test
