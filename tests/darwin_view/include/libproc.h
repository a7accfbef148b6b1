// Stand-in for Darwin's <libproc.h>, for parsing only (see ../darwin_declarations.h).
#pragma once

#include <stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PROC_PIDPATHINFO_MAXSIZE (4 * 1024)

// The process ids of `ppid`'s children into `buffer` (`buffersize` bytes); returns their count.
int proc_listchildpids(pid_t ppid, void* buffer, int buffersize);

// Every process id into `buffer` (`buffersize` bytes); returns their count, or with a null
// buffer how many there are.
int proc_listallpids(void* buffer, int buffersize);

// The path of `pid`'s executable into `buffer`; returns its length, 0 or less on failure.
int proc_pidpath(int pid, void* buffer, uint32_t buffersize);

#ifdef __cplusplus
}
#endif
