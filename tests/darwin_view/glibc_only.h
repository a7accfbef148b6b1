// The end of the Darwin view's prelude: names glibc and Linux declare and
// Darwin's C library does not, poisoned so that a use outside a Linux branch
// stops the parse as Apple clang stops at "undeclared identifier".
//
// A poison applies from here on, so the headers that declare these names are
// read first; their include guards then make the sources' own includes
// no-ops. A macro is undefined before it is poisoned (poisoning a defined one
// warns). A source that includes a Linux-only header (<sys/epoll.h>,
// <sys/prctl.h>, ...) outside a Linux branch stops here too, at its first
// declaration of a poisoned name.
//
// Names Darwin has under another signature (pthread_setname_np, qsort_r,
// sendfile) are left alone: poisoning them would also refuse the Mac's own;
// so are names the C++ library uses for its own members (splice).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// User and group ids: Darwin has setuid/seteuid/setreuid, not the saved-id triple.
#pragma GCC poison setresuid setresgid getresuid getresgid
// Descriptors and sockets with flags in one call; Darwin sets them with fcntl.
#pragma GCC poison pipe2 dup3 accept4 ppoll
// Process and thread control.
#pragma GCC poison prctl gettid sched_getaffinity sched_setaffinity sched_getcpu getauxval
#pragma GCC poison pthread_tryjoin_np pthread_timedjoin_np pthread_getattr_np
#pragma GCC poison clock_nanosleep timer_create sigtimedwait sigwaitinfo execvpe
// Strings and paths.
#pragma GCC poison memrchr strchrnul rawmemchr mempcpy strverscmp
#pragma GCC poison get_current_dir_name canonicalize_file_name euidaccess eaccess secure_getenv
// Files and memory.
#pragma GCC poison fallocate posix_fallocate syncfs copy_file_range vmsplice
#pragma GCC poison renameat2 statx close_range memfd_create mremap getrandom
// Linux's own interfaces.
#pragma GCC poison epoll_create epoll_create1 epoll_ctl epoll_wait
#pragma GCC poison inotify_init inotify_init1 inotify_add_watch signalfd eventfd timerfd_create

// Flags and helpers Darwin's headers do not define.
#undef MSG_NOSIGNAL
#undef SOCK_CLOEXEC
#undef SOCK_NONBLOCK
#undef O_PATH
#undef O_TMPFILE
#undef O_NOATIME
#undef O_DIRECT
#undef TEMP_FAILURE_RETRY
#undef AT_EMPTY_PATH
#pragma GCC poison MSG_NOSIGNAL SOCK_CLOEXEC SOCK_NONBLOCK O_PATH O_TMPFILE O_NOATIME O_DIRECT
#pragma GCC poison TEMP_FAILURE_RETRY AT_EMPTY_PATH
