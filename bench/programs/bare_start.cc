// The baseline of the start-up benchmark: a program that prints one line and waits, as bare
// as a C++ program of ours can start.
#include <unistd.h>

#include <cstdio>

int main() {
    std::puts("Ready.");
    std::fflush(stdout);
    for (;;)
        pause();
}
