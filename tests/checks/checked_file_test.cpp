#include "checks/checked_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "checks/sha256.h"
#include "tests/support/test_support.h"

namespace vlmr {
namespace {

using test::TempDir;
using test::WriteFile;

// The fault this guards: a file whose content and modification time were
// unchanged, but whose change time moved (the system added an attribute, a
// hard link was made), was refused as "changed since its check".
TEST(CheckedFile, OnlyAChangeOfContentOrOfItsTimesRefusesTheFile) {
  const struct {
    const char* name;
    void (*change)(const std::string& path);
    bool digestKept;
    bool same;
  } rows[] = {
      {"untouched", [](const std::string&) {}, true, true},
      {"its mode changed", [](const std::string& p) { chmod(p.c_str(), 0600); }, true, true},
      {"a hard link made", [](const std::string& p) { link(p.c_str(), (p + ".link").c_str()); },
       true, true},
      {"its mode changed, no digest", [](const std::string& p) { chmod(p.c_str(), 0600); }, false,
       false},
      // Rewritten at the same size, its modification time set back.
      {"rewritten, times set back",
       [](const std::string& p) {
         const int64_t modified = IdentityOfFileAt(p)->modifiedNanoseconds;
         WriteFile(p, "MZ CHECKED content");  // the same size
         const timespec times[2] = {{0, UTIME_OMIT},
                                    {static_cast<time_t>(modified / 1000000000),
                                     static_cast<long>(modified % 1000000000)}};
         utimensat(AT_FDCWD, p.c_str(), times, 0);
       },
       true, false},
      {"grown", [](const std::string& p) { WriteFile(p, "MZ the checked content, grown"); }, true,
       false},
      {"removed", [](const std::string& p) { unlink(p.c_str()); }, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    const std::string path = dir / "setup.exe";
    WriteFile(path, "MZ checked content");
    const std::optional<FileIdentity> checked = IdentityOfFileAt(path);
    ASSERT_TRUE(checked);
    const std::optional<std::string> digest = Sha256OfFile(path);
    // Change times are kept to the nanosecond, but the clock behind them ticks coarser.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    row.change(path);
    const std::optional<FileIdentity> now =
        StillTheCheckedFile(path, *checked, row.digestKept ? digest : std::nullopt);
    EXPECT_EQ(now.has_value(), row.same);
    if (now) {
      EXPECT_EQ(now, IdentityOfFileAt(path));
    }
  }
}

}  // namespace
}  // namespace vlmr
