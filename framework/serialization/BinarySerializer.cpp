#include "framework/serialization/BinarySerializer.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/text/Utf16.h"
#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Data {

namespace {

static_assert(std::endian::native == std::endian::little, "Floats are stored as they lie in memory");

template <typename T>
ByteArray MemoryOf(T value) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    return {bytes.begin(), bytes.end()};
}

template <typename... Parts>
ByteArray SerializeEach(const Parts&... parts) {
    ByteArray bytes;
    for (const ByteArray& part : {BinarySerializer::SerializeB(parts)...}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

template <typename... Parts>
void UnSerializeEach(ByteView buffer, int& index, Parts&... parts) {
    (BinarySerializer::UnSerializeB(buffer, index, parts), ...);
}

}  // namespace

ByteArray BinarySerializer::SerializeB(std::uint32_t value) {
    const auto byte = [value](int shift, std::uint32_t marker = 0) {
        return static_cast<std::uint8_t>(marker | (value >> shift));
    };
    if (value <= c_Max8Bit) {
        return {byte(0)};
    }
    if (value <= c_Max16Bit) {
        return {byte(8, 0x40), byte(0)};
    }
    if (value <= c_Max32Bit) {
        return {byte(24, 0x80), byte(16), byte(8), byte(0)};
    }
    return {0xC0, byte(24), byte(16), byte(8), byte(0)};
}

ByteArray BinarySerializer::SerializeB(std::uint8_t value) {
    return {value};
}

ByteArray BinarySerializer::SerializeB(bool value) {
    return SerializeB(value ? 1u : 0u);
}

ByteArray BinarySerializer::SerializeB(std::int16_t value) {
    return SerializeB(static_cast<std::uint32_t>(value));
}

ByteArray BinarySerializer::SerializeB(std::uint16_t value) {
    return SerializeB(static_cast<std::uint32_t>(value));
}

ByteArray BinarySerializer::SerializeB(std::int32_t value) {
    return SerializeB(static_cast<std::uint32_t>(value));
}

ByteArray BinarySerializer::SerializeB(std::int64_t value) {
    return SerializeB(static_cast<std::uint64_t>(value));
}

ByteArray BinarySerializer::SerializeB(std::uint64_t value) {
    return SerializeEach(static_cast<std::uint32_t>(value >> 32), static_cast<std::uint32_t>(value));
}

ByteArray BinarySerializer::SerializeB(float value) {
    return MemoryOf(value);
}

ByteArray BinarySerializer::SerializeB(double value) {
    return MemoryOf(value);
}

ByteArray BinarySerializer::SerializeB(const std::string& value) {
    ByteArray bytes = SerializeB(static_cast<std::uint32_t>(value.size()));
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

ByteArray BinarySerializer::SerializeB(const char* value) {
    if (value == nullptr) {
        throw std::invalid_argument("A null text has no binary form");
    }
    return SerializeB(std::string(value));
}

ByteArray BinarySerializer::SerializeB(const Engine::Vector2& value) {
    return SerializeEach(value.x, value.y);
}

ByteArray BinarySerializer::SerializeB(const Engine::Vector3& value) {
    return SerializeEach(value.x, value.y, value.z);
}

ByteArray BinarySerializer::SerializeB(const Engine::Vector4& value) {
    return SerializeEach(value.x, value.y, value.z, value.w);
}

ByteArray BinarySerializer::SerializeB(const Engine::Color& value) {
    return SerializeEach(value.r, value.g, value.b, value.a);
}

ByteArray BinarySerializer::SerializeB(const Engine::Quaternion& value) {
    return SerializeB(Engine::QuaternionMath::EulerAngles(value));
}

ByteArray BinarySerializer::SerializeB(const Value& value) {
    using EKind = Value::EKind;
    switch (value.Kind()) {
        case EKind::Null:
            throw NullValueError("A null value has no binary form");
        case EKind::Enum:
            if (!value.IsIntEnum()) {
                throw InvalidCastError(value.FullTypeName() + " is not an enumeration of ints");
            }
            return SerializeB(static_cast<std::int32_t>(value.EnumNumber()));
        case EKind::Bool:
            return SerializeB(value.As<bool>());
        case EKind::Byte:
            return SerializeB(value.As<std::uint8_t>());
        case EKind::Short:
            return SerializeB(value.As<std::int16_t>());
        case EKind::Int:
            return SerializeB(value.As<std::int32_t>());
        case EKind::UInt:
            return SerializeB(value.As<std::uint32_t>());
        case EKind::Long:
            return SerializeB(value.As<std::int64_t>());
        case EKind::ULong:
            return SerializeB(value.As<std::uint64_t>());
        case EKind::Float:
            return SerializeB(value.As<float>());
        case EKind::Double:
            return SerializeB(value.As<double>());
        case EKind::String:
            return SerializeB(value.As<std::string>());
        case EKind::Vector2:
            return SerializeB(value.As<Engine::Vector2>());
        case EKind::Vector3:
            return SerializeB(value.As<Engine::Vector3>());
        case EKind::Color:
            return SerializeB(value.As<Engine::Color>());
        case EKind::Quaternion:
            return SerializeB(value.As<Engine::Quaternion>());
        default:
            if (const auto object = value.TryAs<std::shared_ptr<IBinarySerializer>>()) {
                return (*object)->SerializeB();
            }
            throw NotImplementedError(value.FullTypeName());
    }
}

ByteView BinarySerializer::Take(ByteView buffer, int& index, std::int64_t count) {
    if (index < 0 || count < 0 || index + count > std::ssize(buffer)) {
        throw std::out_of_range(fmt::format("Cannot read {} bytes at {} of {}", count, index, buffer.size()));
    }
    const ByteView taken = buffer.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    index += static_cast<int>(count);
    return taken;
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::uint32_t& result) {
    const std::uint8_t first = Take(buffer, index, 1).front();
    std::uint32_t value = first & 0x3Fu;
    for (const std::uint8_t byte : Take(buffer, index, (first >> 6) + (first >> 7))) {
        value = (value << 8) | byte;
    }
    result = value;
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::uint8_t& result) {
    result = Take(buffer, index, 1).front();
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, bool& result) {
    result = Read<std::uint32_t>(buffer, index) != 0;
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::int16_t& result) {
    result = static_cast<std::int16_t>(Read<std::uint32_t>(buffer, index));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::uint16_t& result) {
    result = static_cast<std::uint16_t>(Read<std::uint32_t>(buffer, index));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::int32_t& result) {
    result = static_cast<std::int32_t>(Read<std::uint32_t>(buffer, index));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::int64_t& result) {
    result = static_cast<std::int64_t>(Read<std::uint64_t>(buffer, index));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::uint64_t& result) {
    const std::uint64_t high = Read<std::uint32_t>(buffer, index);
    result = (high << 32) | Read<std::uint32_t>(buffer, index);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, float& result) {
    std::memcpy(&result, Take(buffer, index, sizeof result).data(), sizeof result);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, double& result) {
    std::memcpy(&result, Take(buffer, index, sizeof result).data(), sizeof result);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, std::string& result) {
    const int count = Read<std::int32_t>(buffer, index);
    const ByteView bytes = Take(buffer, index, count);
    // The way through UTF-16 replaces whatever is malformed.
    result = Engine::Utf16::ToUtf8(Engine::Utf16::FromUtf8(std::string(bytes.begin(), bytes.end())));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Engine::Vector2& result) {
    UnSerializeEach(buffer, index, result.x, result.y);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Engine::Vector3& result) {
    UnSerializeEach(buffer, index, result.x, result.y, result.z);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Engine::Vector4& result) {
    UnSerializeEach(buffer, index, result.x, result.y, result.z, result.w);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Engine::Color& result) {
    UnSerializeEach(buffer, index, result.r, result.g, result.b, result.a);
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Engine::Quaternion& result) {
    result = Engine::QuaternionMath::Euler(Read<Engine::Vector3>(buffer, index));
}

void BinarySerializer::UnSerializeB(ByteView buffer, int& index, Value& result) {
    if (result.IsNull()) {
        QBLog::LogRed("Serializer::Unserialized - NullReff Passed by ref");
    } else if (result.Kind() == Value::EKind::Enum) {
        result = Read<std::int32_t>(buffer, index);
    } else if (const auto object = result.TryAs<std::shared_ptr<IBinarySerializer>>()) {
        (*object)->UnSerializeB(buffer, index);
    } else {
        QBLog::LogYellow("Serializer::Unserialized (object) - " + result.FullTypeName() + " is undefined");
    }
}

void BinarySerializer::LogUndefined(const std::string& typeName) {
    QBLog::LogYellow("Serializer::Unserialized (T)- " + typeName + " is undefined");
}

}  // namespace ZADidaz::Data
