// The runner's standard streams in binary mode on Windows, as they are on POSIX: its lines end in
// \n rather than \r\n, so what it prints is the native runner's byte for byte.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

const bool kBinaryStreams = [] {
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
    return true;
}();

}  // namespace
