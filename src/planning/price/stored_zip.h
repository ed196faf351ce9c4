#pragma once
// A zip archive of stored (uncompressed) entries, as an Office Open XML file may be: every
// reader takes it, and it needs no deflate. The entries carry a fixed time, so the same parts
// give the same bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zolta::planning {

struct ZipEntry {
    std::string_view name;  // with forward slashes, ASCII
    std::string_view data;
};

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320).
std::uint32_t crc32(std::string_view bytes);

// The archive of the entries in their order.
std::string storedZip(std::span<const ZipEntry> entries);

}  // namespace zolta::planning
