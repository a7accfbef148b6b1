#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/peer_probe.h"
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

// A peer at `path` (an abstract name when `abstract`) that takes connections
// and answers the first bytes it reads with `reply`, or never when it is empty.
class Peer {
 public:
  Peer(const std::string& path, bool abstract, std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size());
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0) << path;
    EXPECT_EQ(listen(fd_, 4), 0);
    serving_ = std::thread([this] {
      while (!stop_) {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) continue;
        char bytes[64];
        if (read(client, bytes, sizeof bytes) > 0 && !reply_.empty()) {
          (void)!write(client, reply_.data(), reply_.size());
        }
        // A silent peer keeps the connection open and says nothing until the
        // asker leaves.
        pollfd left{client, POLLIN, 0};
        while (!stop_ && poll(&left, 1, 20) == 0) {
        }
        close(client);
      }
    });
  }
  ~Peer() {
    stop_ = true;
    serving_.join();
    close(fd_);
  }

 private:
  std::string reply_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

// The fault this guards: a bus or a display that takes the connection and
// never answers held Qt's first request, and so the window, for ever.
TEST(PeerProbe, SilentPeersAreToldFromAnsweringAndMissingOnes) {
  using namespace std::chrono_literals;
  test::TempDir sockets;
  const std::string silentBus = sockets / "silent", answeringBus = sockets / "answering";
  Peer silent(silentBus, false, ""), answering(answeringBus, false, "REJECTED EXTERNAL\r\n");
  const struct {
    std::string address;
    PeerAnswer answer;
  } buses[] = {
      {"unix:path=" + silentBus, PeerAnswer::Silent},
      {"unix:path=" + answeringBus + ",guid=0123", PeerAnswer::Answered},
      {"tcp:host=localhost,port=1;unix:path=" + answeringBus, PeerAnswer::Answered},
      {"unix:path=" + sockets / "none", PeerAnswer::Refused},
      {"launchd:env=DBUS_LAUNCHD_SESSION_BUS_SOCKET", PeerAnswer::Unchecked},
  };
  for (const auto& bus : buses) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ProbeSessionBus(bus.address, 300ms), bus.answer) << bus.address;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << bus.address;
  }
#if defined(__linux__)
  // Displays are found by number; abstract names keep the test out of /tmp/.X11-unix.
  const int quiet = 40000 + getpid() % 10000, talking = quiet + 1;
  Peer silentDisplay("/tmp/.X11-unix/X" + std::to_string(quiet), true, "");
  Peer answeringDisplay("/tmp/.X11-unix/X" + std::to_string(talking), true, std::string(8, '\0'));
  EXPECT_EQ(ProbeDisplay(":" + std::to_string(quiet), 300ms), PeerAnswer::Silent);
  EXPECT_EQ(ProbeDisplay(":" + std::to_string(talking) + ".0", 300ms), PeerAnswer::Answered);
#endif
  EXPECT_EQ(ProbeDisplay(":59999", 300ms), PeerAnswer::Refused);
  EXPECT_EQ(ProbeDisplay("otherhost:0", 300ms), PeerAnswer::Unchecked);
  // A silent bus counts as none; one that answers, or refuses at once, is left.
  {
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + answeringBus);
    EXPECT_FALSE(DeclareMissingSessionBus(300ms));
  }
  {
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + silentBus);
    EXPECT_TRUE(DeclareMissingSessionBus(300ms));
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), kNoSessionBusAddress);
  }
}

}  // namespace
}  // namespace vlmr
