// vlmr_new_session COMMAND [ARG...]: runs COMMAND in a session and process
// group of its own, under the same process id, as util-linux's `setsid` does
// for a process that leads no group. The tests' scripts use it to start a
// descendant that has left the build's group; the Mac has no `setsid` command.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vlmr_new_session COMMAND [ARG...]\n");
    return 2;
  }
  // A group leader cannot start a session; forking to get round that would
  // change the process id the caller knows ($!), so it is refused instead.
  if (setsid() < 0) {
    std::fprintf(stderr, "vlmr_new_session: setsid: %s\n", std::strerror(errno));
    return 126;
  }
  execvp(argv[1], argv + 1);
  std::fprintf(stderr, "vlmr_new_session: %s: %s\n", argv[1], std::strerror(errno));
  return 127;
}
