#pragma once

#include <optional>
#include <string>

#include "base/files.h"

namespace vlmr {

/// The identity `path` has now when it is still the file its check found:
/// the same device, inode, size and modification time as `checked`, and,
/// where only its change time moved (the system adds an extended attribute,
/// a hard link is made), the same content, which is hashed again and compared
/// with `digest`. None when it differs, when it cannot be read, and when only
/// its change time moved but the check left no digest. Blocks while it
/// hashes: run it off the main thread.
std::optional<FileIdentity> StillTheCheckedFile(const std::string& path,
                                                const FileIdentity& checked,
                                                const std::optional<std::string>& digest);

}  // namespace vlmr
