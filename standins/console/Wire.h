#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/core/text/Bytes.h"

namespace StandIns {

// The console's own reading and writing of messages. It shares nothing with the phone's, so that a mistake on one
// side cannot cancel out.

static_assert(std::endian::native == std::endian::little, "Values are copied to and from the wire as they are");

class WireWriter {
public:
    explicit WireWriter(char type) { Add(type); }

    template <class Number>
    WireWriter& Add(Number value) {
        // Copied by size rather than inserted as a range: g++ 12 at -O2 warns of an overflow that cannot happen.
        const std::size_t end = m_Bytes.size();
        m_Bytes.resize(end + sizeof value);
        std::memcpy(m_Bytes.data() + end, &value, sizeof value);
        return *this;
    }

    WireWriter& AddText(std::string_view text) {
        Add(static_cast<std::int32_t>(text.size()));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        return *this;
    }

    const Engine::Bytes& Bytes() const { return m_Bytes; }

private:
    Engine::Bytes m_Bytes;
};

/// Throws std::runtime_error for a message that is too short.
class WireReader {
public:
    explicit WireReader(Engine::ByteView bytes) : m_Rest(bytes) {}

    std::size_t Left() const { return m_Rest.size(); }

    Engine::ByteView TakeBytes(std::size_t count) {
        if (count > m_Rest.size()) {
            throw std::runtime_error("the message is cut short");
        }
        const Engine::ByteView taken = m_Rest.first(count);
        m_Rest = m_Rest.subspan(count);
        return taken;
    }

    template <class Number>
    Number Take() {
        Number value{};
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string TakeText() { return Engine::ToText(TakeBytes(Take<std::uint32_t>())); }

private:
    Engine::ByteView m_Rest;
};

}  // namespace StandIns
