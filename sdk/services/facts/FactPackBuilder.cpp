#include "sdk/services/facts/FactPackBuilder.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/compression/Compression.h"
#include "sdk/core/helpers/DateTimeExtensions.h"

namespace Kavrin {
namespace {

using Kavrin::Api::Facts::FactsContext;

constexpr std::uint8_t c_Guid = 1;
constexpr std::uint8_t c_Boolean = 3;
constexpr std::uint8_t c_Character = 4;
constexpr std::uint8_t c_Real32 = 13;
constexpr std::uint8_t c_Real64 = 14;
constexpr std::uint8_t c_Decimal = 15;
constexpr std::uint8_t c_DateTime = 16;
constexpr std::uint8_t c_String = 18;

template <class T>
void AppendLittle(std::string& block, T value) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    const auto bits = std::bit_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        block += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

// One byte a character: what lies outside ASCII becomes "?".
std::string Ascii(const std::string& text) {
    std::string ascii;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else if ((byte & 0xC0) != 0x80) {
            ascii += '?';
        }
    }
    return ascii;
}

void AppendString(std::string& block, const std::string& text) {
    const std::string ascii = Ascii(text);
    auto length = static_cast<std::uint32_t>(ascii.size());
    while (length >= 0x80) {
        block += static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    block += static_cast<char>(length);
    block += ascii;
}

// The type byte of an integer of that many bytes: 5 and 6 for one, then 7 and 8, 9 and 10, 11 and 12.
std::uint8_t IntegerType(int size, bool isSigned) {
    const int step = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3;
    return static_cast<std::uint8_t>(5 + 2 * step + (isSigned ? 0 : 1));
}

void AppendInteger(std::string& data, int size, std::uint64_t bits) {
    for (int i = 0; i < size; ++i) {
        data += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

// The binary form of a GUID keeps its first three fields (4, 2 and 2 bytes) little-endian and the last 8 bytes in the
// order of the text.
void AppendGuid(std::string& data, const Engine::Guid& guid) {
    constexpr std::size_t c_Swapped[] = {3, 2, 1, 0, 5, 4, 7, 6};
    for (const std::size_t at : c_Swapped) {
        data += static_cast<char>(guid.bytes[at]);
    }
    for (std::size_t at = 8; at < guid.bytes.size(); ++at) {
        data += static_cast<char>(guid.bytes[at]);
    }
}

void AppendDecimal(std::string& data, const Decimal& value) {
    for (const std::uint32_t word : value.Words()) {
        AppendLittle(data, word);
    }
    AppendLittle(data, value.Flags());
}

void AppendArgument(std::string& data, const LogArgument& argument) {
    switch (argument.GetKind()) {
        case LogArgument::Kind::Boolean:
            data += static_cast<char>(c_Boolean);
            data += static_cast<char>(argument.Signed() != 0 ? 1 : 0);
            return;
        case LogArgument::Kind::Character:
            data += static_cast<char>(c_Character);
            data += static_cast<unsigned char>(argument.Signed()) < 0x80 ? static_cast<char>(argument.Signed()) : '?';
            return;
        case LogArgument::Kind::Integer:
            data += static_cast<char>(IntegerType(argument.Size(), true));
            AppendInteger(data, argument.Size(), static_cast<std::uint64_t>(argument.Signed()));
            return;
        case LogArgument::Kind::Unsigned:
            data += static_cast<char>(IntegerType(argument.Size(), false));
            AppendInteger(data, argument.Size(), argument.Unsigned());
            return;
        case LogArgument::Kind::Real:
            if (argument.Size() == 4) {
                data += static_cast<char>(c_Real32);
                AppendLittle(data, static_cast<float>(argument.Real()));
            } else {
                data += static_cast<char>(c_Real64);
                AppendLittle(data, argument.Real());
            }
            return;
        case LogArgument::Kind::Guid:
            data += static_cast<char>(c_Guid);
            AppendGuid(data, argument.GuidValue());
            return;
        case LogArgument::Kind::Decimal:
            data += static_cast<char>(c_Decimal);
            AppendDecimal(data, argument.DecimalValue());
            return;
        case LogArgument::Kind::DateTime:
            data += static_cast<char>(c_DateTime);
            AppendLittle(data, argument.Signed());
            return;
        default:
            // Texts, enumeration values ("Type.Value") and messages travel as their text; an absent argument as the
            // empty string, so that a reader never takes the bytes that follow for it.
            data += static_cast<char>(c_String);
            AppendString(data, argument.QualifiedText());
            return;
    }
}

}  // namespace

FactPackBuilder::FactPackBuilder() : m_PreviousPackTime(Engine::DateTime::UtcNow()) {}

std::pair<std::string, std::string> FactPackBuilder::BuildBody(const std::vector<FactEntry>& entries,
                                                               const Engine::DateTime& origin) {
    std::string index;
    std::string data;
    std::map<std::string, std::int32_t> written;
    const auto reference = [&](const std::string& text) -> std::int32_t {
        if (text.empty()) {
            return -1;
        }
        const auto [found, added] = written.try_emplace(text, static_cast<std::int32_t>(data.size()));
        if (added) {
            AppendString(data, text);
        }
        return found->second;
    };
    for (const auto& entry : entries) {
        const std::int64_t milliseconds = (entry.Time - origin).Ticks() / Engine::TimeSpan::c_TicksPerMillisecond;
        const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            milliseconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        AppendLittle(index, clamped);
        AppendLittle(index, reference(entry.Category));
        AppendLittle(index, entry.Context
                                ? reference(entry.Context->PropertyName() + "=" + entry.Context->PropertyValue())
                                : std::int32_t{-1});
        AppendLittle(index, reference(entry.Description));
        AppendLittle(index, static_cast<std::int32_t>(entry.Args.size()));
        if (!entry.Args.empty()) {
            AppendLittle(index, static_cast<std::int32_t>(data.size()));
        }
        for (const auto& argument : entry.Args) {
            AppendArgument(data, argument);
        }
    }
    return {index, data};
}

FactPack FactPackBuilder::Build(const Kavrin::Api::Facts::FactsPackOptions& options, std::vector<FactEntry> entries,
                                const SdkSessionInfo& session, const std::vector<FactsContext>& globalContext) {
    int total = 0;
    for (const auto& entry : entries) {
        total += entry.Size;
    }
    const int count = static_cast<int>(entries.size());
    entries.emplace_back("SDK/Kavrin/Kavrin.Api.Facts.FactsApi/WriteBinaryPack", std::nullopt,
                         "Entries: {0}, Total size: {1}", std::vector<LogArgument>{count, total});

    FactPack pack;
    auto& header = pack.Header;
    header.SetInitTime(DateTimeExtensions::ToUnixMilliseconds(session.InitTime));
    header.SetStartTime(DateTimeExtensions::ToUnixMilliseconds(m_PreviousPackTime));
    header.SetEndTime(DateTimeExtensions::ToUnixMilliseconds(Engine::DateTime::UtcNow()));
    *header.mutable_options() = options;
    header.mutable_version()->SetMajor(MajorVersion);
    header.mutable_version()->SetMinor(MinorVersion);
    header.SetPackNumber(++m_PackNumber);
    header.SetFormat(Kavrin::Api::Facts::FactsPackFormatValues::NetClientPack);
    for (const auto& pair : globalContext) {
        *header.Context().Add() = pair;
    }
    auto [index, data] = BuildBody(entries, session.StartTime);
    if (options.IsCompressed()) {
        index =
            Engine::ToText(Engine::Compression::Compress(Engine::Compression::Format::Gzip, Engine::AsBytes(index)));
        data = Engine::ToText(Engine::Compression::Compress(Engine::Compression::Format::Gzip, Engine::AsBytes(data)));
    }
    pack.Entries = std::move(index);
    pack.Data = std::move(data);
    m_PreviousPackTime = Engine::DateTime::UtcNow();
    return pack;
}

}  // namespace Kavrin
