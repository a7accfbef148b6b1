// Finding a process that runs an executable from inside a folder.
#include "platform/running_from.h"

#include <unistd.h>

#include <vector>

#include "platform/link_target.h"

#if defined(__linux__)
#include <dirent.h>
#include <limits.h>

#include <cstdlib>
#elif defined(__APPLE__)
#include <libproc.h>
#endif

namespace vlmr {

namespace {

// Executable paths as the system names them, by process.
struct Running {
  pid_t pid;
  std::string executable;
};

std::vector<Running> RunningExecutables() {
  std::vector<Running> running;
  const pid_t self = getpid();
#if defined(__linux__)
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return running;
  while (dirent* item = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(item->d_name, &end, 10);
    if (pid <= 0 || *end != '\0' || pid == self) continue;
    const std::string link = "/proc/" + std::string(item->d_name) + "/exe";
    char target[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) continue;  // another user's, or a kernel thread
    running.push_back({static_cast<pid_t>(pid), std::string(target, static_cast<size_t>(length))});
  }
  closedir(proc);
#elif defined(__APPLE__)
  // Asked for room, then filled: processes started in between are missed,
  // as they would be a moment later.
  int count = proc_listallpids(nullptr, 0);
  if (count <= 0) return running;
  std::vector<pid_t> pids(static_cast<size_t>(count) + 64);
  count = proc_listallpids(pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  for (int i = 0; i < count; ++i) {
    if (pids[static_cast<size_t>(i)] <= 0 || pids[static_cast<size_t>(i)] == self) continue;
    char path[PROC_PIDPATHINFO_MAXSIZE];
    if (proc_pidpath(pids[static_cast<size_t>(i)], path, sizeof path) <= 0) continue;
    running.push_back({pids[static_cast<size_t>(i)], path});
  }
#else
  (void)self;
#endif
  return running;
}

}  // namespace

pid_t ProcessRunningFrom(const std::string& folder) {
  for (const Running& process : RunningExecutables()) {
    if (LiesWithin(process.executable, folder)) return process.pid;
  }
  return 0;
}

}  // namespace vlmr
