// Opening the game's own files without ever blocking: anything at a name that is not a
// regular file (a FIFO, a device, a directory) is refused instead of waited on.
#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

// The descriptor of path opened with flags (and mode, for O_CREAT) when it names a regular
// file, links followed; -1 otherwise, with errno saying why: the open's own error, EISDIR for
// a directory, EINVAL for any other kind of file. The open itself never waits (O_NONBLOCK,
// taken off again once the file is known to be regular).
int open_regular_file(const std::string& path, int flags, mode_t mode = 0);

// The same, as a stream for reading in binary; null with errno set otherwise.
std::FILE* open_regular_stream(const std::string& path);

// Whether path names a regular file that opens for reading (it is closed again at once).
bool regular_file_opens(const std::string& path);

// The whole of a regular file into contents; false with errno set when it does not open or
// cannot be read to its end.
bool read_regular_file(const std::string& path, std::string& contents);

// Whether the name is taken by anything at all: a file of any kind, or a symbolic link even
// when it leads nowhere or into a loop.
bool name_is_taken(const std::string& path);
