#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/run_capturing.h"
#include "platform/session_bus.h"
#include "tests/support/test_support.h"

namespace vlmr {
namespace {

using test::ScopedVariable;

// A listening Unix socket at `path`, as a bus daemon leaves in the runtime folder.
int BindSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
  return fd;
}

TEST(SessionBus, FoundByAddressOrByTheUsersSocketOnly) {
  test::TempDir withSocket, withFile, withFolder, empty;
  const int fd = BindSocket(withSocket / "bus");
  test::WriteFile(withFile / "bus", "not a socket\n");
  ASSERT_EQ(mkdir((withFolder / "bus").c_str(), 0700), 0);
  const struct {
    const char* address;
    std::string runtimeDir;
    bool configured;
  } cases[] = {
      {"unix:path=/run/user/1000/bus", "", true},
      {"unix:path=/run/user/1000/bus", empty.path(), true},
      {nullptr, withSocket.path(), true},
      {"", withSocket.path(), true},  // an empty address is none
      {nullptr, withFile.path(), false},
      {nullptr, withFolder.path(), false},
      {nullptr, empty.path(), false},
      {nullptr, "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SessionBusConfigured(c.address, c.runtimeDir.c_str()), c.configured)
        << (c.address ? c.address : "(unset)") << " in " << c.runtimeDir;
  }
  EXPECT_FALSE(SessionBusConfigured(nullptr, nullptr));
  close(fd);
}

TEST(SessionBus, DeclaredOnlyWhereTheSessionHasNone) {
  test::TempDir runtime;
  {
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/bus");
    ScopedVariable runtimeDir("XDG_RUNTIME_DIR", runtime.path());
    EXPECT_FALSE(DeclareMissingSessionBus());
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/somewhere/bus");
  }
  {
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    ScopedVariable runtimeDir("XDG_RUNTIME_DIR", runtime.path());
    EXPECT_TRUE(DeclareMissingSessionBus());
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), kNoSessionBusAddress);
    // Declared once; a second look finds the declaration and leaves it.
    EXPECT_FALSE(DeclareMissingSessionBus());
  }
}

// The fault this guards: a session without a bus made the bus library launch one
// (dbus-launch) at the first connection, and the window waited for it. Asked through
// the library's own client, the declared session starts nothing and fails at once.
TEST(SessionBus, DeclaredMissingBusLaunchesNothing) {
  if (access("/usr/bin/dbus-send", X_OK) != 0) GTEST_SKIP() << "dbus-send is not installed";
  test::TempDir runtime, tools;
  const std::string launched = tools / "launched";
  test::WriteFile(tools / "dbus-launch", "#!/bin/sh\necho \"$@\" >> '" + launched + "'\nexit 1\n",
                  true);
  ScopedVariable path("PATH", tools.path() + ":/usr/bin:/bin");
  ScopedVariable display("DISPLAY", ":999");
  ScopedVariable runtimeDir("XDG_RUNTIME_DIR", runtime.path());
  ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  const std::vector<std::string> ping = {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                         "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer.Ping"};
  // Undeclared, the library autolaunches through the first dbus-launch it finds: its own
  // build's, when one is installed, before ours on the PATH.
  if (access("/usr/bin/dbus-launch", X_OK) != 0) {
    EXPECT_NE(RunCapturing("/usr/bin/dbus-send", ping), 0);
    EXPECT_NE(test::ReadFile(launched), "") << "the stand-in dbus-launch is never asked";
    ASSERT_EQ(unlink(launched.c_str()), 0);
  }
  ASSERT_TRUE(DeclareMissingSessionBus());
  EXPECT_NE(RunCapturing("/usr/bin/dbus-send", ping), 0);
  EXPECT_EQ(test::ReadFile(launched), "");
}

}  // namespace
}  // namespace vlmr
