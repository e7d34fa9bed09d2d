#pragma once
// A program started as a child of the test, its output in a file, waited
// for within a bound: past it the child is killed, so a program that hangs
// fails its test instead of holding up the run.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace korvan::test {

class ChildProcess {
public:
    // Starts `argv[0]` (a path) with exactly the environment `env`; its
    // standard output and error go to `log`. Throws std::runtime_error when
    // it cannot be started.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::filesystem::path& log);
    // Kills a child that is still running, with every process of its group.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The child's exit code once it has ended; none when it did not end
    // within `bound` (it is killed then) or ended by a signal.
    std::optional<int> Wait(std::chrono::milliseconds bound);
    // Asks the child and its group to end (SIGTERM), and waits for it
    // within `bound`; past it the child is killed.
    void Stop(std::chrono::milliseconds bound);
    // Whether the child has not ended yet.
    bool Running() const;
    // Whether the last Wait ran out of time.
    bool TimedOut() const { return timedOut_; }

private:
    void Reap();

    pid_t pid_ = -1;
    int pidFd_ = -1;
    int status_ = 0;
    bool timedOut_ = false;
};

// This process's environment less every variable starting with one of
// `dropPrefixes` ("KORVAN_", "QT_QPA_PLATFORM="), with `add` after it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& dropPrefixes,
                                         const std::vector<std::string>& add);

// The whole of a text file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

} // namespace korvan::test
