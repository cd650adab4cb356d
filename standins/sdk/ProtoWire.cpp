/*
 * Reads and writes the protobuf wire format without a schema, and wraps messages in a five-byte
 * frame. ProtoMessage::Read splits bytes into a flat list of fields and leaves nested messages as
 * bytes, which Message and Messages decode when asked. ProtoWriter appends fields to a buffer, and
 * its setters return the writer so that calls can be chained. Malformed input raises ProtoError,
 * while a missing field reads as an empty or zero value.
 */
#include "standins/sdk/ProtoWire.h"

namespace StandIns {
namespace {

// Joins groups of seven bits, lowest first, and moves the position past them: AC 02 gives 44 + (2
// << 7) = 300. The loop ends after ten bytes, enough for 64 bits.
std::uint64_t ReadVarint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (at >= bytes.size()) {
            throw ProtoError("A varint runs past the end");
        }
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    throw ProtoError("A varint is longer than ten bytes");
}

std::string Take(std::string_view bytes, std::size_t& at, std::uint64_t count) {
    // The position never exceeds the size here, so the subtraction cannot wrap; at + count could
    // overflow with a huge count.
    if (count > bytes.size() - at) {
        throw ProtoError("A field runs past the end");
    }
    std::string taken(bytes.substr(at, count));
    at += count;
    return taken;
}

}  // namespace

ProtoMessage ProtoMessage::Read(std::string_view bytes) {
    ProtoMessage message;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The low three bits are the wire type and the rest is the field number: 0x12 is field 2
        // of type 2.
        const std::uint64_t key = ReadVarint(bytes, at);
        ProtoField field;
        field.Number = static_cast<int>(key >> 3);
        field.Type = static_cast<int>(key & 7);
        if (field.Number == 0) {
            throw ProtoError("A field is numbered 0");
        }
        switch (field.Type) {
            case 0:
                field.Varint = ReadVarint(bytes, at);
                break;
            case 1:
                field.Bytes = Take(bytes, at, 8);
                break;
            case 2:
                // Take receives the position by reference, so it starts behind the length that
                // ReadVarint has just read.
                field.Bytes = Take(bytes, at, ReadVarint(bytes, at));
                break;
            case 5:
                field.Bytes = Take(bytes, at, 4);
                break;
            default:
                throw ProtoError("Unknown wire type " + std::to_string(field.Type));
        }
        message.m_Fields.push_back(std::move(field));
    }
    return message;
}

ProtoMessage ProtoMessage::ReadPacked(std::string_view bytes) {
    ProtoMessage message;
    std::size_t at = 0;
    while (at < bytes.size()) {
        ProtoField field;
        field.Number = 1;
        field.Varint = ReadVarint(bytes, at);
        message.m_Fields.push_back(std::move(field));
    }
    return message;
}

// The last field with the number wins, as protobuf asks for a single value sent more than once.
const ProtoField* ProtoMessage::Find(int number) const {
    const ProtoField* found = nullptr;
    for (const auto& field : m_Fields) {
        if (field.Number == number) {
            found = &field;
        }
    }
    return found;
}

std::string ProtoMessage::Text(int number) const {
    const ProtoField* field = Find(number);
    return field != nullptr && field->Type == 2 ? field->Bytes : std::string();
}

std::uint64_t ProtoMessage::Number(int number) const {
    const ProtoField* field = Find(number);
    return field != nullptr && field->Type == 0 ? field->Varint : 0;
}

// A missing field gives an empty message, so lookups can be chained without tests. Errors inside a
// nested message surface here, not in Read.
ProtoMessage ProtoMessage::Message(int number) const {
    const ProtoField* field = Find(number);
    return field != nullptr && field->Type == 2 ? Read(field->Bytes) : ProtoMessage();
}

std::vector<ProtoMessage> ProtoMessage::Messages(int number) const {
    std::vector<ProtoMessage> messages;
    for (const auto& field : m_Fields) {
        if (field.Number == number && field.Type == 2) {
            messages.push_back(Read(field.Bytes));
        }
    }
    return messages;
}

// Writes the low groups first, marking all but the last with the high bit: 300 becomes AC 02, and
// 0 is a single zero byte.
void ProtoWriter::Raw(std::uint64_t value) {
    while (value >= 0x80) {
        m_Data += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    m_Data += static_cast<char>(value);
}

ProtoWriter& ProtoWriter::Varint(int number, std::uint64_t value) {
    Raw(static_cast<std::uint64_t>(number) << 3);
    Raw(value);
    return *this;
}

// Leaves out zero, which reads back the same as a missing field; Varint writes it regardless.
ProtoWriter& ProtoWriter::Number(int number, std::int64_t value) {
    return value == 0 ? *this : Varint(number, static_cast<std::uint64_t>(value));
}

ProtoWriter& ProtoWriter::Bytes(int number, std::string_view bytes) {
    Raw((static_cast<std::uint64_t>(number) << 3) | 2);
    Raw(bytes.size());
    m_Data += bytes;
    return *this;
}

ProtoWriter& ProtoWriter::Text(int number, std::string_view text) {
    return text.empty() ? *this : Bytes(number, text);
}

// Written even when empty, unlike Text, so the reader can tell that the field is there.
ProtoWriter& ProtoWriter::Message(int number, const ProtoWriter& message) {
    return Bytes(number, message.Data());
}

std::string FrameCall(std::string_view message) {
    std::string body(1, '\0');
    const auto length = static_cast<std::uint32_t>(message.size());
    // The length goes highest byte first: a message of 300 bytes starts with 00 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) {
        body += static_cast<char>((length >> shift) & 0xFF);
    }
    return body + std::string(message);
}

// The result is a view into the body, which has to outlive it.
std::string_view UnframeCall(std::string_view body) {
    if (body.size() < 5 || body[0] != '\0') {
        throw ProtoError("The body is no uncompressed frame");
    }
    std::uint32_t length = 0;
    for (int i = 1; i <= 4; ++i) {
        length = (length << 8) | static_cast<unsigned char>(body[static_cast<std::size_t>(i)]);
    }
    // The body must hold exactly one frame; extra bytes are refused just like missing ones.
    if (length != body.size() - 5) {
        throw ProtoError("The frame's length does not match its body");
    }
    return body.substr(5);
}

}  // namespace StandIns
