#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrova::cli {

// What one reading of a table got: its length and a hash of its bytes
// (64-bit FNV-1a), so that a later reading can tell it got the same table.
class TableDigest {
public:
    void add(const char* bytes, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            m_hash = (m_hash ^ static_cast<unsigned char>(bytes[i])) * Prime;
        m_length += size;
    }

    bool operator==(const TableDigest&) const = default;

private:
    static constexpr std::uint64_t Prime = 0x100000001b3;
    std::uint64_t m_hash = 0xcbf29ce484222325;
    std::uint64_t m_length = 0;
};

}  // namespace kestrova::cli
