// Asking a local socket peer for any answer within a bound: the session
// bus's authentication and the X server's connection setup.
#include "platform/peer_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace vlmr {

namespace {

using Clock = std::chrono::steady_clock;

// The time left until `deadline` in whole milliseconds, for poll.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until `deadline`; true when they came.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd watched{fd, events, 0};
    const int n = poll(&watched, 1, MillisecondsLeft(deadline));
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

// Connects to the Unix socket `path` (an abstract name when `abstract`, Linux
// only), sends `hello` and waits for one byte of answer, all before `deadline`.
PeerAnswer Ask(std::string_view path, bool abstract, std::string_view hello,
               Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
  if (path.size() + offset >= sizeof address.sun_path) return PeerAnswer::Refused;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             path.size() + (abstract ? 0 : 1));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return PeerAnswer::Refused;
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  PeerAnswer answer = PeerAnswer::Silent;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    if (errno != EINPROGRESS && errno != EAGAIN) {
      close(fd);
      return PeerAnswer::Refused;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (!WaitFor(fd, POLLOUT, deadline)) {
      close(fd);
      return PeerAnswer::Silent;
    }
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      close(fd);
      return PeerAnswer::Refused;
    }
  }
  // A peer that leaves at once must not raise SIGPIPE in the installer.
#if defined(__APPLE__)
  constexpr int kSendFlags = 0;
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#else
  constexpr int kSendFlags = MSG_NOSIGNAL;
#endif
  size_t sent = 0;
  while (sent < hello.size() && answer == PeerAnswer::Silent) {
    const ssize_t n = send(fd, hello.data() + sent, hello.size() - sent, kSendFlags);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline)) {
      continue;
    } else {
      answer = n < 0 && errno == EAGAIN ? PeerAnswer::Silent : PeerAnswer::Refused;
      break;
    }
  }
  if (sent == hello.size() && WaitFor(fd, POLLIN, deadline)) {
    char byte = 0;
    // A peer that closes at once has answered too: its clients fail fast.
    answer = recv(fd, &byte, 1, 0) == 1 ? PeerAnswer::Answered : PeerAnswer::Refused;
  }
  close(fd);
  return answer;
}

// The value of `key` in a bus address's "key=value,…" list, or "".
std::string_view AddressValue(std::string_view entries, std::string_view key) {
  while (!entries.empty()) {
    const size_t comma = entries.find(',');
    std::string_view entry = entries.substr(0, comma);
    if (entry.size() > key.size() && entry.starts_with(key) && entry[key.size()] == '=') {
      return entry.substr(key.size() + 1);
    }
    if (comma == std::string_view::npos) break;
    entries.remove_prefix(comma + 1);
  }
  return {};
}

}  // namespace

PeerAnswer ProbeSessionBus(const std::string& address, std::chrono::milliseconds within) {
  // The start of the bus's authentication: a zero byte, then a command the
  // daemon answers with "OK" or "REJECTED"; either is an answer.
  static constexpr std::string_view kHello("\0AUTH\r\n", 7);
  const Clock::time_point deadline = Clock::now() + within;
  std::string_view rest = address;
  while (!rest.empty()) {
    const size_t semicolon = rest.find(';');
    std::string_view one = rest.substr(0, semicolon);
    rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    if (!one.starts_with("unix:")) continue;
    one.remove_prefix(5);
    if (std::string_view path = AddressValue(one, "path"); !path.empty()) {
      return Ask(path, false, kHello, deadline);
    }
#if defined(__linux__)
    if (std::string_view name = AddressValue(one, "abstract"); !name.empty()) {
      return Ask(name, true, kHello, deadline);
    }
#endif
  }
  return PeerAnswer::Unchecked;
}

PeerAnswer ProbeDisplay(const std::string& display, std::chrono::milliseconds within) {
  std::string_view rest = display;
  if (rest.starts_with("unix:")) rest.remove_prefix(4);
  if (!rest.starts_with(':')) return PeerAnswer::Unchecked;  // another host, or a path
  rest.remove_prefix(1);
  const size_t dot = rest.find('.');
  const std::string_view number = rest.substr(0, dot);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
    return PeerAnswer::Unchecked;
  }
  // A connection setup request, least significant byte first, protocol 11.0,
  // without authorization: the server answers it at once, with its setup, a
  // refusal or a request to authenticate; any of them is an answer.
  static constexpr std::string_view kSetup("l\0\x0b\0\0\0\0\0\0\0\0\0", 12);
  const std::string path = "/tmp/.X11-unix/X" + std::string(number);
  const Clock::time_point deadline = Clock::now() + within;
#if defined(__linux__)
  const PeerAnswer abstract = Ask(path, true, kSetup, deadline);
  if (abstract != PeerAnswer::Refused) return abstract;
#endif
  return Ask(path, false, kSetup, deadline);
}

}  // namespace vlmr
