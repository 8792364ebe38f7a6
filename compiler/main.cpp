#include "Compile.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2 || *argv[1] == '\0') {
        std::cerr << "Usage: hhc.exe PROJECT.hhp\n";
        return EXIT_FAILURE;
    }

    // Nobody reading the progress is no reason to stop, and a file that may not grow is an error like a full disk.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return compile(argv[1], std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}
