#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace StandIns {

/// Bytes that are no protocol-buffers message.
class ProtoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One field as it stands on the wire.
struct ProtoField {
    int Number = 0;
    int Type = 0;  ///< 0 varint, 1 fixed 64, 2 length-delimited, 5 fixed 32
    std::uint64_t Varint = 0;
    std::string Bytes;  ///< of a length-delimited or fixed field
};

/// A message read field by field, with no schema: the stand-in's own reading of what the client sends, so that a
/// mistake in the client's contracts cannot cancel out here.
class ProtoMessage {
public:
    /// Throws ProtoError for a cut or malformed message.
    static ProtoMessage Read(std::string_view bytes);
    /// The varints of a packed repeated field, as fields numbered 1.
    static ProtoMessage ReadPacked(std::string_view bytes);

    const std::vector<ProtoField>& Fields() const { return m_Fields; }
    /// The last occurrence, or null.
    const ProtoField* Find(int number) const;
    /// Empty when absent.
    std::string Text(int number) const;
    std::uint64_t Number(int number) const;
    /// An empty message when absent.
    ProtoMessage Message(int number) const;
    bool Has(int number) const { return Find(number) != nullptr; }
    std::vector<ProtoMessage> Messages(int number) const;

private:
    std::vector<ProtoField> m_Fields;
};

/// Writes fields in the order they are given.
class ProtoWriter {
public:
    ProtoWriter& Varint(int number, std::uint64_t value);
    /// Skipped when 0, as proto3 writes it.
    ProtoWriter& Number(int number, std::int64_t value);
    ProtoWriter& Bytes(int number, std::string_view bytes);
    /// Skipped when empty.
    ProtoWriter& Text(int number, std::string_view text);
    ProtoWriter& Message(int number, const ProtoWriter& message);
    const std::string& Data() const { return m_Data; }

private:
    void Raw(std::uint64_t value);

    std::string m_Data;
};

/// The call framing: a zero byte, the length in four bytes, most significant first, then the message.
std::string FrameCall(std::string_view message);
/// Throws ProtoError unless the body is one whole frame.
std::string_view UnframeCall(std::string_view body);

}  // namespace StandIns
