/*
 * Hands the arguments, without the program's name, to RunEditCommand and exits with its code.
 */
#include <vector>

#include "app/edit.h"

int main(int argc, char** argv) {
    return talvor::RunEditCommand(std::vector<std::string>(argv + 1, argv + argc));
}
