#pragma once

#include <cstdio>

namespace kestrova {

// Where the program's standard output or error (the stream given) reaches
// the user. A window program started from a Windows command prompt has no
// standard streams unless they are redirected, so --version and --help
// would print into nothing: there it is a stream on the console it was
// started from. A stream redirected to a file or a pipe, and every stream
// on Linux, is itself.
std::FILE* StreamToUser(std::FILE* stream);

}  // namespace kestrova
