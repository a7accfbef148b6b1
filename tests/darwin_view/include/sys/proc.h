// Stand-in for Darwin's <sys/proc.h>, for parsing only (see ../../darwin_declarations.h):
// the states a process's BSD description reports (proc_bsdinfo's pbi_status).
#pragma once

#define SIDL 1
#define SRUN 2
#define SSLEEP 3
#define SSTOP 4
#define SZOMB 5
