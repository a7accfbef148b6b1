#pragma once

#include <chrono>

#include "platform/peer_probe.h"

namespace vlmr {

/// The value that tells the bus library there is no session bus: not an address of any
/// transport, so a connection fails at once and nothing is started in its place.
inline constexpr const char* kNoSessionBusAddress = "disabled:";

/// Whether the bus library finds a session bus without starting one: the address in
/// `address` (DBUS_SESSION_BUS_ADDRESS) when it is not empty, else a socket named "bus" that
/// the user owns in `runtimeDir` (XDG_RUNTIME_DIR). Either may be null.
bool SessionBusConfigured(const char* address, const char* runtimeDir);

/// Where the session has no bus, or one that does not answer within `within` (a stopped
/// daemon), says so to the bus library in this process's environment (kNoSessionBusAddress),
/// so that neither Qt's start (its accessibility bridge and its global-menu check) nor anything
/// we start waits while the library launches a bus of its own or for a bus that never answers.
/// Sets an environment variable: call it before any thread starts. True when it did.
bool DeclareMissingSessionBus(std::chrono::milliseconds within = kPeerAnswerWithin);

}  // namespace vlmr
