#include "tests/support/processes.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#elif defined(__APPLE__)
#include <libproc.h>
#include <sys/proc.h>
#endif

namespace vlmr::test {

#if defined(__linux__)

std::optional<ProcessView> ViewProcess(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << file.rdbuf();
  const std::string stat = text.str();
  // "pid (name) state ppid pgrp ...": the name may hold ")" too, so the
  // fields are read after the last one.
  const size_t close = stat.rfind(')');
  char state = 0;
  int parent = 0, group = 0;
  if (close == std::string::npos ||
      std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &parent, &group) != 3) {
    return std::nullopt;
  }
  return ProcessView{pid, parent, group, state == 'Z' || state == 'X'};
}

std::vector<ProcessView> ListProcesses() {
  std::vector<ProcessView> all;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return all;
  while (dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    if (auto view = ViewProcess(static_cast<pid_t>(pid))) all.push_back(*view);
  }
  closedir(proc);
  return all;
}

#elif defined(__APPLE__)

std::optional<ProcessView> ViewProcess(pid_t pid) {
  proc_bsdinfo info{};
  // A nonzero argument asks for a zombie too, which is then described (its
  // status says so) until it is reaped; with 0 it would look gone.
  const int size = proc_pidinfo(pid, PROC_PIDTBSDINFO, 1, &info, sizeof info);
  if (size != static_cast<int>(sizeof info)) return std::nullopt;
  return ProcessView{pid, static_cast<pid_t>(info.pbi_ppid), static_cast<pid_t>(info.pbi_pgid),
                     info.pbi_status == SZOMB};
}

std::vector<ProcessView> ListProcesses() {
  std::vector<ProcessView> all;
  // The count asked first may grow before the second call: room to spare.
  const int count = proc_listallpids(nullptr, 0);
  if (count <= 0) return all;
  std::vector<pid_t> pids(static_cast<size_t>(count) + 64);
  const int listed =
      proc_listallpids(pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  for (int i = 0; i < listed && i < static_cast<int>(pids.size()); ++i) {
    if (pids[static_cast<size_t>(i)] <= 0) continue;
    if (auto view = ViewProcess(pids[static_cast<size_t>(i)])) all.push_back(*view);
  }
  return all;
}

#else
#error "processes.cpp: no way to list processes on this system"
#endif

bool ProcessAlive(pid_t pid) {
  if (auto view = ViewProcess(pid)) return !view->ended;
  // Not described: gone, unless it exists and only refuses to be looked at
  // (another user's), which then counts as alive.
  return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

int LiveMembersOf(pid_t group) {
  const std::vector<ProcessView> all = ListProcesses();
  if (all.empty()) return -1;
  int live = 0;
  for (const ProcessView& view : all) {
    if (view.group == group && !view.ended) ++live;
  }
  return live;
}

}  // namespace vlmr::test
