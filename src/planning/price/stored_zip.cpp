#include "planning/price/stored_zip.h"

#include <array>
#include <vector>

namespace zolta::planning {
namespace {

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1U) != 0 ? 0xEDB88320U ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

constexpr std::uint16_t kVersionNeeded = 10;  // 1.0: stored entries, no directories
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDosTime = 0;                // 00:00:00
constexpr std::uint16_t kDosDate = (1U << 5U) | 1U;  // 1980-01-01, the first date zip has

void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFFU);
    out += static_cast<char>((value >> 8U) & 0xFFU);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFFU);
    put16(out, value >> 16U);
}

// What the local header and the central directory both say of an entry, from "version needed"
// to the name's length.
void putEntryFields(std::string& out, const ZipEntry& entry, std::uint32_t crc) {
    put16(out, kVersionNeeded);
    put16(out, 0);  // no flags
    put16(out, kStored);
    put16(out, kDosTime);
    put16(out, kDosDate);
    put32(out, crc);
    put32(out, static_cast<std::uint32_t>(entry.data.size()));  // stored: packed = plain
    put32(out, static_cast<std::uint32_t>(entry.data.size()));
    put16(out, static_cast<std::uint32_t>(entry.name.size()));
    put16(out, 0);  // no extra field
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFU] ^ (crc >> 8U);
    return crc ^ 0xFFFFFFFFU;
}

std::string storedZip(std::span<const ZipEntry> entries) {
    std::string out;
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint32_t> crcs;
    for (const ZipEntry& entry : entries) {
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        crcs.push_back(crc32(entry.data));
        put32(out, 0x04034B50U);  // local file header
        putEntryFields(out, entry, crcs.back());
        out += entry.name;
        out += entry.data;
    }

    const auto directoryStart = static_cast<std::uint32_t>(out.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        put32(out, 0x02014B50U);     // central directory header
        put16(out, kVersionNeeded);  // made by: MS-DOS attributes, zip 1.0
        putEntryFields(out, entries[i], crcs[i]);
        put16(out, 0);  // no comment
        put16(out, 0);  // disk 0
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, offsets[i]);
        out += entries[i].name;
    }
    const auto directorySize = static_cast<std::uint32_t>(out.size()) - directoryStart;

    put32(out, 0x06054B50U);  // end of central directory
    put16(out, 0);            // this disk
    put16(out, 0);            // the directory's disk
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, directorySize);
    put32(out, directoryStart);
    put16(out, 0);  // no comment
    return out;
}

}  // namespace zolta::planning
