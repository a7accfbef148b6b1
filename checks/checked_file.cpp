// Whether a file is still the one its check found, across changes of its
// change time alone.
#include "checks/checked_file.h"

#include "checks/sha256.h"

namespace vlmr {

std::optional<FileIdentity> StillTheCheckedFile(const std::string& path,
                                                const FileIdentity& checked,
                                                const std::optional<std::string>& digest) {
  std::optional<FileIdentity> now = IdentityOfFileAt(path);
  if (!now) return std::nullopt;
  if (*now == checked) return now;
  FileIdentity sameTimes = *now;
  sameTimes.changedNanoseconds = checked.changedNanoseconds;
  if (sameTimes != checked) return std::nullopt;
  // The change time moves with metadata alone, but also with a rewrite whose
  // modification time was set back: the content decides.
  if (!digest || Sha256OfFile(path) != digest) return std::nullopt;
  // Read again, so a change during the hash is not taken for the file hashed.
  std::optional<FileIdentity> after = IdentityOfFileAt(path);
  return after == now ? now : std::nullopt;
}

}  // namespace vlmr
