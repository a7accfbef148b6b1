#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/system_error.h"
#include "base/translatable.h"

namespace vlmr {
namespace {

constexpr MessageText kLaunch = VLMR_TRANSLATABLE("Test", "Could not launch %1: %2.");

// Each common cause is a text of ours, to translate; its English is the
// system's own, so the log and the command line read as before.
TEST(SystemErrorCause, CommonCausesAreOursInTheSystemsWords) {
  for (int code : {ENOENT, EACCES, EPERM, ENOSPC, EROFS, ENOTDIR, EISDIR, ENAMETOOLONG, EMLINK,
                   EIO, EMFILE, ETXTBSY, ENOEXEC}) {
    const Message cause = *SystemErrorCause(code).message;
    EXPECT_EQ(cause.context(), "SystemErrors") << code;
    EXPECT_TRUE(cause.args().empty()) << code;
    EXPECT_EQ(cause.english(), std::strerror(code)) << code;
  }
}

// Any other cause carries the system's words as a value of a text of ours.
TEST(SystemErrorCause, OtherCausesCarryTheSystemsWords) {
  for (int code : {EFAULT, EAGAIN, 9999}) {
    const Message cause = *SystemErrorCause(code).message;
    EXPECT_EQ(cause.context(), "SystemErrors") << code;
    EXPECT_EQ(cause.source(), "%1") << code;
    EXPECT_EQ(cause.english(), std::strerror(code)) << code;
  }
}

// A message placed in a sentence: filled with its English in English, and
// compared by what it says, not by where it is kept.
TEST(SystemErrorCause, StandsInASentence) {
  const Message launch(kLaunch, {FileName{"/usr/bin/%2"}, SystemErrorCause(ENOENT)});
  EXPECT_EQ(launch.english(), "Could not launch /usr/bin/%2: No such file or directory.");
  EXPECT_EQ(launch, Message(kLaunch, {FileName{"/usr/bin/%2"}, SystemErrorCause(ENOENT)}));
  EXPECT_NE(launch, Message(kLaunch, {FileName{"/usr/bin/%2"}, SystemErrorCause(EACCES)}));
  EXPECT_NE(launch, Message(kLaunch, {FileName{"/usr/bin/%2"}, std::string(std::strerror(ENOENT))}));
}

}  // namespace
}  // namespace vlmr
