#include "tests/support/accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace vlmr::test {

std::optional<Account> NobodyAccount() {
  const passwd* entry = getpwnam("nobody");
  if (entry == nullptr) return std::nullopt;
  return Account{entry->pw_uid, entry->pw_gid};
}

bool BecomeAccount(const Account& account) {
  // The group first: once the user is no longer root, it could not change.
  return setgroups(0, nullptr) == 0 && setgid(account.gid) == 0 && setuid(account.uid) == 0 &&
         getuid() == account.uid && geteuid() == account.uid;
}

}  // namespace vlmr::test
