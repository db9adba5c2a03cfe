// Runs a program as a process of its own and waits for it, for the benchmarks that time the whole
// game from its start: the wall time it took, its exit status and the most memory it held at once
// (its peak resident set). The one place in bench/ that speaks to the operating system.
#pragma once

#include <string>
#include <vector>

namespace lnbench {

struct ProcessRun {
    bool started = false;
    int status = -1;        // the exit status (-1: killed by a signal or not started)
    double seconds = 0.0;   // wall time from the start to the exit
    double peakMiB = 0.0;   // peak resident set, MiB
    std::string error;      // why it did not start
};

// Runs `argv` (argv[0] is the program's path) with `environment` added to this process's own
// ("NAME=value" entries replace a variable of the same name); its output goes to `outputFile`
// (empty: thrown away).
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                      const std::string& outputFile = "");

}  // namespace lnbench
