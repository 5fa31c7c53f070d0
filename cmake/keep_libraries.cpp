// Linked into every program of the sanitizer build. Libraries that the graphics and sound drivers load and unload
// while the game runs would leave what they keep reported as leaks of an unknown module; kept loaded until the process
// ends, they are reported by name, and tests/leaks.txt can pass over them.
extern "C" int dlclose(void*) {
    return 0;
}
