// zorbly: the command line and the process exit codes.
//   0  normal end       1  cannot start (missing documents, fonts, bad cue table)
//   2  no display       3  a script error        64  bad command line
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "zorbly: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 64;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("zorbly " ZORBLY_VERSION);
        return 0;
    }
    return App(*options).Run();
}
