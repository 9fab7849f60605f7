/*
 * Starts programs in processes of their own and gathers what they print and use. runChild launches
 * this same binary with "--child NAME"; there runAsChildIfAsked finds the registered function,
 * whose childFigure lines travel back through a pipe to runProgram, which parses them and adds
 * times, peak memory and exit state.
 */
#include "BenchChild.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

extern char** environ;

namespace {

// Built on first use, because static ChildRegistration objects in other sources may be constructed
// before any plain global here.
std::map<std::string, ChildMain>& registry() {
    static std::map<std::string, ChildMain> r;
    return r;
}

}  // namespace

ChildRegistration::ChildRegistration(const char* name, ChildMain main) {
    registry()[name] = main;
}

void childFigure(const std::string& key, double value) {
    std::printf("%s %.6f\n", key.c_str(), value);
    // Stdout is a pipe here and so fully buffered; flushing lets a figure survive a later crash.
    std::fflush(stdout);
}

double steadyNowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int runAsChildIfAsked(int argc, char** argv) {
    // A lone "--child" without a name also gives -1, and main goes on as usual.
    if (argc < 3 || std::strcmp(argv[1], "--child") != 0) return -1;
    auto it = registry().find(argv[2]);
    if (it == registry().end()) {
        std::fprintf(stderr, "no bench child \"%s\"\n", argv[2]);
        return 2;
    }
    return it->second(std::vector<std::string>(argv + 3, argv + argc));
}

ChildResult runChild(const std::string& name, const std::vector<std::string>& args) {
    std::vector<std::string> words = {"/proc/self/exe", "--child", name};
    words.insert(words.end(), args.begin(), args.end());
    ChildResult r = runProgram(words);
    if (!r.ok) r.error = "the child \"" + name + "\" " + r.error;
    return r;
}

ChildResult runProgram(const std::vector<std::string>& words, const std::vector<std::string>& env) {
    ChildResult r;
    // Copies, since argv and envp need writable char pointers; neither vector may change until the
    // spawn is done.
    std::vector<std::string> w = words, e = env;
    std::vector<char*> argv, envp;
    for (auto& a : w) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& a : e) envp.push_back(a.data());
    // The caller's entries come first, so getenv, which takes the first match, prefers them over
    // inherited duplicates.
    for (char** p = environ; *p; ++p) envp.push_back(*p);
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        r.error = "could not be started (no pipe)";
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    r.startedMs = steadyNowMs();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before reading, or read would never see the end of the
    // output.
    close(out[1]);
    std::string text;
    if (rc == 0) {
        char buf[4096];
        ssize_t n;
        while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, n);
    }
    close(out[0]);
    if (rc != 0) {
        r.error = "could not be started";
        return r;
    }
    int status = 0;
    rusage usage{};
    // Waits only after the pipe is drained: a child blocked on a full pipe would never exit. wait4
    // reports this child's usage, not the peak over earlier ones.
    pid_t waited = wait4(pid, &status, 0, &usage);
    r.endedMs = steadyNowMs();
    r.elapsedMs = r.endedMs - r.startedMs;
    r.peakRssMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    // Parsing stops at the first pair whose value is no number; a repeated key keeps its last
    // value.
    std::istringstream lines(text);
    std::string key;
    double value;
    while (lines >> key >> value) r.figures[key] = value;
    r.ok = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!r.ok) r.error = "did not end cleanly";
    return r;
}
