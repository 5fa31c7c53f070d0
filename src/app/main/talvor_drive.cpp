/*
 * Passes standard input to a Driver line by line and prints each answer as JSON, flushed at once
 * so that a program on the other end of a pipe can wait for it.
 */
#include <fmt/core.h>

#include <iostream>

#include "app/driver.h"

int main(int argc, char** argv) {
    using namespace talvor;
    try {
        std::optional<Options> options = Options::Parse(Options::Program::Driver, {argv + 1, argv + argc});
        if (!options) return 0;
        Driver driver(*options);
        for (std::string line; std::getline(std::cin, line);) {
            size_t start = line.find_first_not_of(" \t\r");
            // Blank lines and lines starting with # get no answer at all, so answers must not be
            // matched to input by line count.
            if (start != line.npos && line[start] != '#') std::cout << driver.Execute(line).ToJson() << std::endl;
        }
        return driver.Quit() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "talvor-drive: {}\n", error.what());
        return 2;
    }
}
