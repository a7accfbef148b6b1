// Telling the bus library that a session has no bus.
//
// Without DBUS_SESSION_BUS_ADDRESS and without the user's bus socket in the
// runtime folder, the first connection to the session bus makes the library
// "autolaunch" one: it runs dbus-launch, which starts a bus daemon for the
// display when it is installed, and the caller waits for all of it. Qt asks
// for the session bus while the window is still being put up (the menu bar
// checks for a global menu, the accessibility bridge for a screen reader), so
// that wait came before the first paint. A bus started for us alone carries
// no screen reader, no notification server and no launcher, so nothing is
// lost by not starting it.
#include "platform/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/peer_probe.h"

namespace vlmr {

bool SessionBusConfigured(const char* address, const char* runtimeDir) {
  if (address != nullptr && *address != '\0') return true;
  if (runtimeDir == nullptr || *runtimeDir == '\0') return false;
  // As the library looks for it: a socket that is the user's own.
  const std::string socket = std::string(runtimeDir) + "/bus";
  struct stat status {};
  return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
         status.st_uid == geteuid();
}

bool DeclareMissingSessionBus(std::chrono::milliseconds within) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (SessionBusConfigured(address, runtimeDir)) {
    // A bus that takes the connection and never answers (a stopped daemon)
    // would hold Qt's first request, and so the window, for ever; one that
    // refuses fails Qt's request as fast and is left as it is.
    const std::string asked = address != nullptr && *address != '\0'
                                  ? std::string(address)
                                  : "unix:path=" + std::string(runtimeDir) + "/bus";
    if (ProbeSessionBus(asked, within) != PeerAnswer::Silent) return false;
  }
  return setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBusAddress, 1) == 0;
}

}  // namespace vlmr
