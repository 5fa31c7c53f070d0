#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace talvor {

struct ShellResult {
    int exitCode = -1;
    std::string output;  ///< Standard output and standard error.
};

/// The path of one of the project's programs, which lie beside the tests.
inline std::string Program(const std::string& name) {
    return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}

inline ShellResult RunShell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += char(c);
    int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace talvor
