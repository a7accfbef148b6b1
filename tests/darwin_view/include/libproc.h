// Stand-in for Darwin's <libproc.h>, for parsing only (see ../darwin_declarations.h).
#pragma once

#include <stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PROC_PIDPATHINFO_MAXSIZE (4 * 1024)

// <sys/proc_info.h>, which <libproc.h> includes: a process's BSD description.
#ifndef MAXCOMLEN
#define MAXCOMLEN 16
#endif
#define PROC_PIDTBSDINFO 3
struct proc_bsdinfo {
  uint32_t pbi_flags;
  uint32_t pbi_status;  // SIDL ... SZOMB (<sys/proc.h>)
  uint32_t pbi_xstatus;
  uint32_t pbi_pid;
  uint32_t pbi_ppid;
  uid_t pbi_uid;
  gid_t pbi_gid;
  uid_t pbi_ruid;
  gid_t pbi_rgid;
  uid_t pbi_svuid;
  gid_t pbi_svgid;
  uint32_t rfu_1;
  char pbi_comm[MAXCOMLEN];
  char pbi_name[2 * MAXCOMLEN];
  uint32_t pbi_nfiles;
  uint32_t pbi_pgid;
  uint32_t pbi_pjobc;
  uint32_t e_tdev;
  uint32_t e_tpgid;
  int32_t pbi_nice;
  uint64_t pbi_start_tvsec;
  uint64_t pbi_start_tvusec;
};

// The process ids of `ppid`'s children into `buffer` (`buffersize` bytes); returns their count.
int proc_listchildpids(pid_t ppid, void* buffer, int buffersize);

// Every process id into `buffer` (`buffersize` bytes); returns their count, or with a null
// buffer how many there are.
int proc_listallpids(void* buffer, int buffersize);

// What `flavor` describes of `pid` into `buffer`; returns the bytes written, 0 or less on
// failure (errno set).
int proc_pidinfo(int pid, int flavor, uint64_t arg, void* buffer, int buffersize);

// The path of `pid`'s executable into `buffer`; returns its length, 0 or less on failure.
int proc_pidpath(int pid, void* buffer, uint32_t buffersize);

#ifdef __cplusplus
}
#endif
