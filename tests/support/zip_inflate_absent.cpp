// WebAssembly's tests have no zlib; the program's own workbooks store their parts.

#include <stdexcept>

#include "support/zip_inflate.h"

namespace zolta::test_support {

std::string inflateRaw(std::string_view /*packed*/, std::size_t /*size*/) {
    throw std::runtime_error("zip: a deflated part, and no zlib to inflate it");
}

}  // namespace zolta::test_support
