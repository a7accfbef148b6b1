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

bool DeclareMissingSessionBus() {
  if (SessionBusConfigured(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                           std::getenv("XDG_RUNTIME_DIR"))) {
    return false;
  }
  return setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBusAddress, 1) == 0;
}

}  // namespace vlmr
