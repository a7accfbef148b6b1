// Parsed as the Mac sees it with one VLMR_PROBE_<name> defined (the
// darwin_view_refuses_* tests): the parse must stop at that name as a
// poisoned identifier. Without one the file parses. The names are written
// out: a macro defined before the poison (as one from the command line is)
// may expand to a poisoned name unnoticed.
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(VLMR_PROBE_setresuid)
[[maybe_unused]] int probe = setresuid(0, 0, 0);
#elif defined(VLMR_PROBE_memrchr)
[[maybe_unused]] const void* probe = memrchr("ab", 'a', 2);
#elif defined(VLMR_PROBE_MSG_NOSIGNAL)
[[maybe_unused]] int probe = MSG_NOSIGNAL;
#endif

int main() { return 0; }
