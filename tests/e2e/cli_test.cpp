#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "platform/run_capturing.h"
#include "tests/support/test_support.h"

namespace vlmr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct Result {
  int status;
  std::string out, err;
};

// A copy of the built executable inside a bundle of our own, so each test
// chooses the build script; a private home; the real stand-in tools.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(in("Contents/MacOS"));
    fs::copy_file(VLMR_TEST_EXECUTABLE, executable());
    fs::create_directory_symlink(test::BundledHelpersDir(), in("Contents/Helpers"));
    WriteFile(resources("VERSION"), "9.9");
    WriteFile(installer_, "MZ fake");
  }
  std::string executable() const { return in("Contents/MacOS/VelmoraInstaller"); }
  std::string resources(const std::string& name) const { return in("Contents/Resources/" + name); }
  // A resource as the program finds it: through its own resolved path, so the
  // Mac's /var -> /private/var shows in it.
  std::string foundResources(const std::string& name) const {
    return fs::canonical(bundle_).string() + "/Contents/Resources/" + name;
  }
  void script(const std::string& body) {
    WriteFile(resources("src/tools/package_app.sh"), body, true);
  }
  // Runs the executable with `arguments` (already shell-quoted) from `cwd`, its environment
  // changed by `environment` (arguments of env(1), shell-quoted).
  Result run(const std::string& arguments, const std::string& cwd = "/",
             const std::string& environment = "") {
    std::string command = "cd " + Quote(cwd) + " && env " + environment +
                          " HOME=" + Quote(home_.path()) + " " + Quote(executable()) + " " +
                          arguments + " >" + Quote(work_ / "out") + " 2>" + Quote(work_ / "err");
    Result result;
    result.status = RunCapturing("/bin/bash", {"-c", command});
    result.out = ReadFile(work_ / "out");
    result.err = ReadFile(work_ / "err");
    return result;
  }

  TempDir bundleRoot_, home_, work_;
  std::string bundle_ = bundleRoot_ / "Test Installer.app";
  std::string in(const std::string& relative) const { return bundle_ + "/" + relative; }
  std::string installer_ = work_ / "setup.exe";
};

const char kUsage[] =
    "usage: VelmoraInstaller --cli --installer <gog-setup.exe> --out <dir> [--cache <dir>]\n";

TEST_F(Cli, UsageAndMissingInstallerErrorsGiveStatusTwo) {
  script("exit 0\n");
  fs::create_directories(work_ / "folder.exe");
  struct Case {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"--cli", kUsage},
      {"--cli --out /o --installer", kUsage},
      {"--cli --installer " + Quote(installer_) + " --out=", kUsage},
      {"--cli --installer= --out /o", kUsage},
      {"--cli --installer /no/such.exe --out /o", "error: installer not found: /no/such.exe\n"},
      {"--cli --installer " + Quote(work_ / "folder.exe") + " --out /o",
       "error: installer not found: " + work_ / "folder.exe" + "\n"},
  };
  for (const Case& c : cases) {
    Result result = run(c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments;
    EXPECT_EQ(result.err, c.err) << c.arguments;
    EXPECT_EQ(result.out, "") << c.arguments;
  }
  EXPECT_FALSE(fs::exists(home_ / "Library"));  // nothing written on bad usage
}

// Without a platform Qt aborts, leaving a core file; the window mode ends with
// one sentence instead, saying the cause Qt gives: no display, or (as a Mac
// bundle without its cocoa plug-in would) a plug-in that is not there. The
// log says it too, for an app started where no terminal shows it.
TEST_F(Cli, WindowThatCannotOpenSaysWhyNotAnAbort) {
  struct Case {
    std::string environment;
    std::string cause;
  };
  const std::vector<Case> cases = {
#ifndef __APPLE__  // the Mac always has its window server
      {"-u DISPLAY QT_QPA_PLATFORM=xcb", "could not connect to display"},
      {"DISPLAY=:1999 QT_QPA_PLATFORM=xcb", "could not connect to display"},
#endif
      {"QT_QPA_PLATFORM=nosuchplatform",
       "Could not find the Qt platform plugin \"nosuchplatform\""},
  };
  const std::string log = home_ / "Library/Logs/Velmora 3000/installer.log";
  for (const Case& c : cases) {
    fs::remove(log);
    Result result = run("", "/", "-u WAYLAND_DISPLAY " + c.environment);
    EXPECT_EQ(result.status, 1) << c.environment;
    const std::string said = "error: the window cannot open: " + c.cause;
    EXPECT_NE(result.err.find(said), std::string::npos) << c.environment << ": " << result.err;
    EXPECT_NE(result.err.find(" (VelmoraInstaller --cli builds without a window)\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "") << c.environment;
    EXPECT_NE(ReadFile(log).find("window: cannot open: " + c.cause), std::string::npos)
        << c.environment << ": " << ReadFile(log);
  }
}

#if defined(__linux__)
// A display that takes the connection and never answers (a stopped X server)
// held the window mode before its loop for ever, deaf to SIGTERM: it now ends
// as a start that failed, saying so, and a signal ends it at any moment
// before that.
TEST_F(Cli, WindowBeforeItsLoopNeverHangsAndEndsOnASignal) {
  // An X server's socket, by its abstract name, that takes connections and says nothing.
  const int number = 40000 + getpid() % 10000;
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address),
                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
            0);
  ASSERT_EQ(listen(server, 8), 0);
  const std::string environment =
      "-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:" + std::to_string(number) +
      " DBUS_SESSION_BUS_ADDRESS=disabled:";
  // Each run has a backstop: SIGKILL after 30 s ends a hang the test would
  // otherwise wait out (status 137). `signal` is sent 0.3 s after the start.
  auto runWindow = [&](const std::string& signal) {
    const std::string command =
        // Job control, so the background program does not start with SIGINT ignored.
        "set -m; env " + environment + " HOME=" + Quote(home_.path()) + " " + Quote(executable()) +
        " 2>" + Quote(work_ / "err") +
        " & p=$!; (sleep 30; kill -KILL $p) >/dev/null 2>&1 & b=$!; " +
        (signal.empty() ? "" : "sleep 0.3; kill -" + signal + " $p; ") +
        "wait $p; s=$?; kill -- -$b; exit $s";
    return RunCapturing("/bin/bash", {"-c", command});
  };
  using Clock = std::chrono::steady_clock;
  auto started = Clock::now();
  EXPECT_EQ(runWindow(""), 1);
  EXPECT_NE(ReadFile(work_ / "err").find("error: the window cannot open: the display :" +
                                         std::to_string(number) +
                                         " took the connection but did not answer"),
            std::string::npos)
      << ReadFile(work_ / "err");
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
  // A signal while it waits for the display ends it by that signal, at once.
  for (const char* signal : {"TERM", "INT"}) {
    started = Clock::now();
    EXPECT_EQ(runWindow(signal), 128 + (signal[0] == 'T' ? SIGTERM : SIGINT)) << signal;
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(900)) << signal;
  }
  close(server);
}
#endif

TEST_F(Cli, PrintsFiveInstallerLinesBeforeTheScriptAndPassesItsStatusThrough) {
  script(
      "echo \"args:$*\"\n"
      "echo \"pgid:$(ps -o pgid= -p $$ | tr -d ' ') pid:$$\"\n"
      "echo \"path:$PATH\"\n"
      "read -r x; echo \"stdin:$?\"\n"
      "echo to-stderr >&2\n"
      "exit 3\n");
  // Relative installer, "~" output, cache joined by "=", and --snapshot ignored.
  Result result =
      run("--snapshot /snap --out '~/stage' --cli --installer setup.exe --cache=c", work_.path());
  EXPECT_EQ(result.status, 3);
  std::string tools = foundResources("tools");
  std::string sources = home_ / "Library/Application Support/Velmora 3000/installer-src/9.9";
  std::string expected =
      "[installer] bundled tools: " + tools + "\n" + "[installer] SDL3: " + foundResources("sdl3") +
      "\n" + "[installer] wheels: " + foundResources("wheels") + "\n" +
      "[installer] output: " + home_ / "stage" + "\n" + "[installer] build sources: " + sources +
      "\n" + "args:--installer " + installer_ + " --out " + home_ / "stage" + " --cache " +
      work_ / "c" + "\n";
  ASSERT_EQ(result.out.substr(0, expected.size()), expected) << result.out;
  std::string rest = result.out.substr(expected.size());
  std::string pid = rest.substr(rest.find("pid:") + 4, rest.find('\n') - rest.find("pid:") - 4);
  EXPECT_EQ(rest.substr(0, rest.find('\n')), "pgid:" + pid + " pid:" + pid);
  EXPECT_NE(rest.find("path:" + tools + "/bin:/usr/bin:/bin:/usr/sbin:/sbin\n"), std::string::npos);
  EXPECT_NE(rest.find("stdin:1\n"), std::string::npos);
  EXPECT_EQ(result.err, "to-stderr\n");
  EXPECT_FALSE(fs::exists(home_ / "Library/Logs"));  // the headless build keeps no log
  EXPECT_FALSE(fs::exists("/snap"));
}

TEST_F(Cli, PreparationAndLaunchFailuresGiveStatusOneAndOneLine) {
  // No snapshot in the bundle.
  Result result = run("--cli --installer " + Quote(installer_) + " --out /o");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "error: The installer bundle is damaged (no source snapshot inside).\n");

  // A snapshot whose script is missing cannot be unpacked.
  WriteFile(resources("src/readme"), "x");
  result = run("--cli --installer " + Quote(installer_) + " --out /o");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "error: Could not unpack the build sources into Application Support.\n");
  EXPECT_FALSE(fs::exists(
      home_ / "Library/Application Support/Velmora 3000/installer-src/9.9/.vlmr-src-id"));

  // python3 cannot be launched.
  script("exit 0\n");
  TempDir tools;
  WriteFile(tools / "python3", "not a program", false);
  std::string command = "VLMR_TOOLS_OVERRIDE=" + Quote(tools.path()) + " " + Quote(executable()) +
                        " --cli --installer " + Quote(installer_) + " --out " + Quote(work_ / "o");
  std::string output;
  EXPECT_EQ(
      RunCapturing("/bin/bash", {"-c", "HOME=" + Quote(home_.path()) + " " + command}, &output), 1);
  EXPECT_NE(output.find("error: Could not launch " + tools / "python3"), std::string::npos)
      << output;
}

// An output folder that cannot be made is refused before the script starts,
// not found out by the script many minutes into the build.
TEST_F(Cli, OutputFolderThatCannotBeCreatedIsRefusedBeforeTheScriptRuns) {
  std::string marker = work_ / "script-ran";
  script("touch " + Quote(marker) + "\n");
  WriteFile(work_ / "a-file", "x");
  for (const std::string& out : {work_ / "a-file", work_ / "a-file/out"}) {
    Result result = run("--cli --installer " + Quote(installer_) + " --out " + Quote(out));
    EXPECT_EQ(result.status, 1) << out;
    EXPECT_EQ(result.err, "error: Could not create the output folder " + out + ".\n");
    EXPECT_FALSE(fs::exists(marker)) << out;
  }
}

TEST_F(Cli, RelativePathFromARemovedDirectoryIsBadUsage) {
  script("exit 0\n");
  std::string gone = work_ / "gone";
  std::string output;
  std::string command = "mkdir " + Quote(gone) + " && cd " + Quote(gone) + " && rmdir " +
                        Quote(gone) + " && HOME=" + Quote(home_.path()) + " exec " +
                        Quote(executable()) + " --cli --installer " + Quote(installer_) +
                        " --out out";
  EXPECT_EQ(RunCapturing("/bin/bash", {"-c", command}, &output), 2);
  EXPECT_EQ(output, "error: cannot find out: the current directory no longer exists");
}

// A POSIX path is bytes: names that are not UTF-8 reach the script as they
// are, and are shown escaped.
TEST_F(Cli, PathsThatAreNotUtf8AreTakenAsTheirBytes) {
  script(
      "[ -f \"$2\" ] && [ \"$(basename \"$4\")\" = \"out-$(printf '\\377')\" ] || exit 7; echo "
      "ok\n");
  const std::string odd = work_ / "setup-\xff.exe";
  WriteFile(odd, "MZ fake");
  Result result = run("--cli --installer " + Quote(odd) + " --out $'out-\\xff'", work_.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("[installer] output: " + work_ / "out-\\xFF\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("ok\n"), std::string::npos);
  fs::remove(odd);
  result = run("--cli --installer " + Quote(odd) + " --out /o");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "error: installer not found: " + work_ / "setup-\\xFF.exe\n");
}

// The real demo bundle from the build tree with a sample installer.
TEST(CliDemo, DemoBundleBuildsTheAppFromTheSampleInstaller) {
  std::string executable = VLMR_TEST_EXECUTABLE;
  TempDir home, work;
  std::string sample = work / "setup_simcity_3000_unlimited_2.0.949(a).exe";
  ASSERT_EQ(RunCapturing("/usr/bin/python3",
                         {test::SourceDir() + "/demo/make-sample-installer.py", sample}),
            0);
  std::string output;
  std::string command = "HOME=" + Quote(home.path()) + " VLMR_DEMO_FAST=1 " + Quote(executable) +
                        " --cli --installer " + Quote(sample) + " --out " + Quote(work / "out");
  ASSERT_EQ(RunCapturing("/bin/bash", {"-c", command}, &output), 0) << output;
  std::string app = work / "out/Velmora 3000.app";
  EXPECT_TRUE(fs::is_regular_file(app + "/Contents/Info.plist"));
  EXPECT_NE(output.find("##done " + app), std::string::npos) << output;
  EXPECT_NE(ReadFile(app + "/Contents/Info.plist").find(VLMR_GAME_BUNDLE_ID), std::string::npos);
}

}  // namespace
}  // namespace vlmr
