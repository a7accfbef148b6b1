#pragma once

// Whether the session's message bus and X display answer, asked before Qt
// asks them: Qt's own first requests wait for an answer without a bound, and
// a bus or display that accepts connections but never answers (a stopped
// daemon) would keep the window from ever going up.

#include <chrono>
#include <string>

namespace vlmr {

/// How a peer met a probe.
enum class PeerAnswer {
  Answered,   ///< it replied in time
  Refused,    ///< no such peer, or it refused at once: its clients fail fast too
  Silent,     ///< it took the connection (or the attempt) but said nothing in time
  Unchecked,  ///< an address this probe cannot read (another transport)
};

/// How long a bus or a display may take to answer before it is taken for silent.
inline constexpr std::chrono::milliseconds kPeerAnswerWithin{1000};

/// Probes the session bus at `address` (DBUS_SESSION_BUS_ADDRESS: "unix:path=…" or
/// "unix:abstract=…", alternatives separated by ";", the first one the probe can
/// read is asked) with the start of an authentication, waiting at most `within`.
PeerAnswer ProbeSessionBus(const std::string& address,
                           std::chrono::milliseconds within = kPeerAnswerWithin);

/// Probes the X display `display` (DISPLAY: ":N" or "unix:N", local only; a
/// display on another host is Unchecked) with a connection setup request,
/// waiting at most `within`, as Qt's connection would reach it: the
/// abstract socket first (Linux), then the one under /tmp/.X11-unix.
PeerAnswer ProbeDisplay(const std::string& display,
                        std::chrono::milliseconds within = kPeerAnswerWithin);

}  // namespace vlmr
