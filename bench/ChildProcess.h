// SPDX-License-Identifier: MIT
#pragma once

// Figures that need a fresh process (peak memory, a cold start-up): the
// report runs itself again with a mode argument and reads the line the child
// prints.

#include <cstdio>
#include <string>

namespace bench {

// The child's report: the first line it prints that starts with its mode
// (the first word of `arguments`), or "" when it printed none (it failed or
// could not start).
inline std::string childLine(const std::string& self, const std::string& arguments) {
    const std::string prefix = arguments.substr(0, arguments.find(' ')) + " ";
    const std::string command = "'" + self + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string found;
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
        if (found.empty() && std::string(line).compare(0, prefix.size(), prefix) == 0) found = line;
    pclose(pipe);
    return found;
}

}  // namespace bench
