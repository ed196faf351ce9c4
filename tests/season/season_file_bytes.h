#pragma once
// Season files written by hand, byte by byte at their offsets, so that tests do not lean on the
// encoder they check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolta::test_support {

class FileBytes {
public:
    explicit FileBytes(std::size_t size) : m_bytes(size, '\0') {}

    FileBytes& u8(std::size_t offset, std::uint8_t value) {
        m_bytes.at(offset) = static_cast<char>(value);
        return *this;
    }
    FileBytes& i32(std::size_t offset, std::int32_t value) {
        return bits(offset, static_cast<std::uint32_t>(value), 4);
    }
    // A double given as its IEEE bit pattern.
    FileBytes& f64(std::size_t offset, std::uint64_t pattern) { return bits(offset, pattern, 8); }
    FileBytes& text(std::size_t offset, std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            m_bytes.at(offset + i) = bytes[i];
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    FileBytes& bits(std::size_t offset, std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i)
            u8(offset + static_cast<std::size_t>(i), static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    std::string m_bytes;
};

// IEEE 754 bit patterns of the doubles the hand-made files use.
inline constexpr std::uint64_t k45_5 = 0x4046c00000000000;
inline constexpr std::uint64_t k10_25 = 0x4024800000000000;
inline constexpr std::uint64_t k48_75 = 0x4048600000000000;
inline constexpr std::uint64_t k20 = 0x4034000000000000;
inline constexpr std::uint64_t k50 = 0x4049000000000000;
inline constexpr std::uint64_t k1_25 = 0x3ff4000000000000;
inline constexpr std::uint64_t k0_75 = 0x3fe8000000000000;
inline constexpr std::uint64_t k0_588 = 0x3fe2d0e560418937;
inline constexpr std::uint64_t k0_5 = 0x3fe0000000000000;
inline constexpr std::uint64_t k33_3 = 0x4040a66666666666;
inline constexpr std::uint64_t k2_5 = 0x4004000000000000;

// A header for `count` records with the shape and division given, every other field zero.
inline FileBytes headerOnly(std::int32_t count, std::uint8_t shape = 2, std::int32_t division = 0,
                            std::size_t size = 107) {
    FileBytes file(size);
    file.i32(50, division).i32(54, count).u8(58, shape);
    return file;
}

// A filled record at `at`: name, the three key figures, real attendance.
inline void putFilledRecord(FileBytes& file, std::size_t at, std::string_view name,
                            std::int32_t attendance) {
    file.text(at, name)
        .f64(at + 56, k45_5)
        .f64(at + 80, k48_75)
        .f64(at + 96, k50)
        .i32(at + 136, attendance);
}

// Club "Спартак" in division 2 with the parabola shape; match 1 against "Зенит" is filled and
// carries fill and reserved bytes, match 2 is stored but empty (no league figure).
inline std::string twoRecordFile() {
    FileBytes f(107 + 2 * 142);
    f.text(0, "\xD1\xEF\xE0\xF0\xF2\xE0\xEA")  // "Спартак"
        .u8(49, 0xAA)                          // left behind in the name buffer
        .i32(50, 2)
        .i32(54, 2)
        .u8(58, 1)
        .i32(59, -5)
        .i32(63, 120)
        .i32(67, 7)
        .i32(71, 30)
        .f64(75, k0_75)
        .i32(83, 35)
        .f64(87, k0_588)
        .i32(95, 40)
        .f64(99, k0_5);

    const std::size_t r = 107;
    f.text(r, "\xC7\xE5\xED\xE8\xF2")  // "Зенит"
        .u8(r + 50, 0x11)
        .u8(r + 51, 0x22)
        .i32(r + 52, 12)
        .f64(r + 56, k45_5)
        .f64(r + 64, k10_25)
        .i32(r + 72, 40)
        .text(r + 76, "\x33\x33\x33\x33")
        .f64(r + 80, k48_75)
        .f64(r + 88, k20)
        .f64(r + 96, k50)
        .u8(r + 104, 3)
        .u8(r + 105, 0)
        .u8(r + 106, 1)
        .u8(r + 107, 2)
        .u8(r + 108, 0)
        .u8(r + 109, 0xFF)
        .u8(r + 110, 0)
        .u8(r + 111, 25)
        .u8(r + 112, 4)
        .u8(r + 113, 17)
        .u8(r + 114, 60)
        .u8(r + 115, 9)
        .u8(r + 116, 5)
        .u8(r + 117, 3)
        .text(r + 118, "\xDE\xAD\xBE\xEF")
        .u8(r + 122, 3)
        .text(r + 123, "\x44\x44\x44\x44\x44")
        .f64(r + 128, k1_25)
        .i32(r + 136, 38500)
        .u8(r + 140, 6)
        .u8(r + 141, 1);

    const std::size_t s = 107 + 142;
    f.text(s, "Dinamo").f64(s + 56, k33_3).f64(s + 80, k2_5).i32(s + 136, -1);
    return f.bytes();
}

// Bit patterns that are no finite number.
inline constexpr std::uint64_t kPlusInfinity = 0x7ff0000000000000;
inline constexpr std::uint64_t kMinusInfinity = 0xfff0000000000000;
inline constexpr std::uint64_t kQuietNaN = 0x7ff8000000000000;
inline constexpr std::uint64_t kSignallingNaN = 0x7ff0000000000001;
inline constexpr std::uint64_t kAllOnes = 0xffffffffffffffff;

// The two-record file with the bits at `offset` replaced by a double's pattern.
inline std::string withFigure(std::size_t offset, std::uint64_t pattern) {
    std::string bytes = twoRecordFile();
    for (int i = 0; i < 8; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(pattern >> (8 * i));
    return bytes;
}

// The two-record file with the name buffer at `offset` filled to its end.
inline std::string withUnterminatedName(std::size_t offset) {
    std::string bytes = twoRecordFile();
    bytes.replace(offset, 50, std::string(50, 'x'));
    return bytes;
}

}  // namespace zolta::test_support
