// The program's command line is a list of files to open. None of it goes to Qt: a file named
// "-reverse" or "-style" is a file, not an option, and so is every name after "--" (Qt's own
// settings are read from its environment variables instead). The first "--" only ends the
// options that are not there; a later one is a file name.
#pragma once

#include <string>
#include <vector>

namespace corvane::shell {

// The files named by argv[1] to argv[argc - 1].
std::vector<std::string> commandLineFiles(int argc, const char* const* argv);

} // namespace corvane::shell
