/*
 * Starts a program as a child process, waits for it to end and reports its wall time, exit status
 * and peak memory. Failures come back in the result's error text rather than as exceptions:
 * started stays unset if the launch failed, and is set if only the wait did.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace lnbench {

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                      const std::string& outputFile) {
    ProcessRun run;
    if (argv.empty()) {
        run.error = "no program given";
        return run;
    }
    // This process's environment with the given entries in place of their namesakes.
    std::vector<std::string> env = environment;
    // Inherited entries are copied unless the caller set the same name. The '=' check makes the
    // whole name match, so PATH=x replaces PATH but not PATHEXT.
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        const std::size_t nameLength = eq ? static_cast<std::size_t>(eq - *e) : std::strlen(*e);
        bool replaced = false;
        for (const std::string& mine : environment)
            if (mine.size() > nameLength && mine[nameLength] == '=' && mine.compare(0, nameLength, *e, nameLength) == 0)
                replaced = true;
        if (!replaced) env.emplace_back(*e);
    }
    std::vector<char*> args, envp;
    // These pointers borrow from argv and env, so neither may change until the spawn is done. Both
    // arrays must end in null.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    // posix_spawn takes a path and doesn't search PATH. It returns the error number itself, hence
    // strerror(rc) and not errno.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.error = argv[0] + ": cannot be started (" + std::strerror(rc) + ")";
        return run;
    }
    run.started = true;
    int status = 0;
    struct rusage usage {};
    // wait4 reports the usage of this one child; a wait broken by a signal is tried again.
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) {
            run.error = argv[0] + ": lost track of it (" + std::strerror(errno) + ")";
            return run;
        }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // A child ended by a signal has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

}  // namespace lnbench
