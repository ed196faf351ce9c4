/*
 * Inflates one raw deflate stream in a single zlib call into a buffer of the stated size, and
 * throws unless the stream ends with exactly that many bytes written.
 */
#include <zlib.h>

#include <stdexcept>

#include "support/zip_inflate.h"

namespace zolta::test_support {

std::string inflateRaw(std::string_view packed, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    // Negative window bits tell zlib to expect bare deflate data, without a header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("zip: inflateInit2");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || stream.total_out != size)
        throw std::runtime_error("zip: inflate");
    return out;
}

}  // namespace zolta::test_support
