#pragma once

// The few system calls behind InputFile and OutputFile that differ between
// platforms; userfiles.cpp builds everything else from them. Each one that
// fails leaves its reason in errno.

#include <string>
#include <string_view>

namespace kestrova::filesystemcalls {

int StandardInput();
int StandardOutput();
// 0 when the descriptor closed cleanly.
int Close(int fd);
// Bytes written, at least one; -1 on failure, with errno never 0.
long WriteSome(int fd, std::string_view text);
// Removes a temporary file, which a signal then no longer needs to remove.
void Remove(const std::string& path);

}  // namespace kestrova::filesystemcalls
