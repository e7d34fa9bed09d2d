/*
 * Starts a program for tests with posix_spawn, sending its stdout and stderr to a log file,
 * reading stdin from /dev/null, in a process group of its own, and watches it through a pidfd.
 * Wait polls the pidfd with a time-out, kills the whole group on time-out, and reaps. Stop sends
 * SIGTERM to the group before waiting. Reap sets pid_ to -1, which the other members take as
 * already reaped; the destructor kills and reaps anything not yet reaped. EnvironmentWith builds a
 * filtered environment and ReadText reads a log back.
 */
#include "tests/app/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace korvan::test {

namespace {

// The pointers point into texts, which must outlive them and stay unchanged. The null pointer ends
// the list as exec-style calls require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::filesystem::path& log) {
    if (argv.empty())
        throw std::runtime_error("no program to start");
    // Mutable copies, since Pointers needs non-const char* for posix_spawn.
    std::vector<std::string> args = argv, vars = env;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The log must be opened as fd 1 before the dup2, so that stderr shares it. O_TRUNC starts
    // each run with an empty log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // A group of its own: what the child starts in turn (a session bus
    // beside a window manager) ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    // The temporary pointer vectors live to the end of this full expression, which covers the
    // call.
    const int failed = posix_spawn(&pid_, args[0].c_str(), &actions, &attributes, Pointers(args).data(),
                                   Pointers(vars).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // With pid_ at -1, the destructor neither kills nor reaps.
        pid_ = -1;
        throw std::runtime_error("cannot start " + args[0]);
    }
    // Through the system call: this C library's header declares the
    // wrapper without C linkage.
    pidFd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) {
        // A negative pid signals the whole process group.
        kill(-pid_, SIGKILL);
        Reap();
        throw std::runtime_error("cannot watch " + args[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);
        Reap();
    }
    if (pidFd_ >= 0)
        close(pidFd_);
}

// The descriptor becomes readable when the child ends: the wait blocks on
// that event, with the bound as its time-out.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds bound) {
    // Called again after reaping, it returns the stored status again.
    timedOut_ = false;
    if (pid_ > 0) {
        pollfd ended{pidFd_, POLLIN, 0};
        int ready = 0;
        do
            ready = poll(&ended, 1, int(bound.count()));
        while (ready < 0 && errno == EINTR);
        // A poll error other than EINTR is treated like a time-out.
        if (ready <= 0) {
            timedOut_ = true;
            kill(-pid_, SIGKILL);
        }
        Reap();
    }
    // A child ended by a signal, including the time-out kill, gives no status.
    if (timedOut_ || !WIFEXITED(status_))
        return std::nullopt;
    return WEXITSTATUS(status_);
}

void ChildProcess::Stop(std::chrono::milliseconds bound) {
    if (pid_ > 0)
        kill(-pid_, SIGTERM);
    Wait(bound);
}

bool ChildProcess::Running() const {
    if (pid_ <= 0)
        return false;
    pollfd ended{pidFd_, POLLIN, 0};
    // A readable pidfd means the child has ended; a zero time-out makes this a check, not a wait.
    return poll(&ended, 1, 0) == 0;
}

void ChildProcess::Reap() {
    // Retries only on EINTR; status_ keeps the status for Wait.
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

// Drops every variable whose text starts with any of the prefixes, then appends add. An added name
// that is also kept appears twice.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& dropPrefixes,
                                         const std::vector<std::string>& add) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        bool drop = false;
        for (const auto& prefix : dropPrefixes)
            drop = drop || var.rfind(prefix, 0) == 0;
        if (!drop)
            env.push_back(var);
    }
    env.insert(env.end(), add.begin(), add.end());
    return env;
}

// A file that cannot be opened yields empty text.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace korvan::test
