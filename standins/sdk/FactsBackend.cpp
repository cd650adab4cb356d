/*
 * Decodes packs of facts sent by a client and records their contents in the journal as text. Serve
 * unframes the body, checks the user and, if the header says so, unzips the two blocks; FactReader
 * then walks the index block and follows its references into the data block. A whole pack is
 * decoded before the first fact is recorded, so a malformed one leaves no facts in the journal.
 * Errors in the layout travel as ProtoError up to Serve, which turns them into a status reply.
 * Start has to run before the first call, because it supplies the backend that checks users.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <ctime>

#include "engine/core/compression/Compression.h"
#include "engine/core/text/Strings.h"
#include "standins/sdk/SdkBackend.h"

namespace StandIns {
namespace {

constexpr const char* c_FactsService = "Kavrin.Api.Facts.FactsApi";
constexpr int c_MalformedFacts = 3;
constexpr int c_UnknownFactsCall = 12;

/// Reads the two blocks of a fact pack and notes how far into the data block it has read.
class FactReader {
public:
    FactReader(std::string index, std::string data) : m_Index(std::move(index)), m_Data(std::move(data)) {}

    /// Each fact as (category, context, description, arguments joined by "|"); throws ProtoError when a reference,
    /// a type or a length does not fit, or when a byte of the data block is left unread.
    std::vector<std::array<std::string, 4>> ReadAll() {
        // A fact takes 20 bytes of the index: a time, three text references and an argument count.
        // When the count is above zero, 4 more bytes say where its arguments start, so facts vary
        // in length and have to be read in order.
        std::vector<std::array<std::string, 4>> facts;
        std::size_t at = 0;
        while (at < m_Index.size()) {
            Need(m_Index, at, 20);
            at += 4;  // the time
            const std::int32_t category = Int32(m_Index, at);
            const std::int32_t context = Int32(m_Index, at + 4);
            const std::int32_t description = Int32(m_Index, at + 8);
            const std::int32_t count = Int32(m_Index, at + 12);
            at += 16;
            std::string arguments;
            if (count > 0) {
                Need(m_Index, at, 4);
                std::size_t cursor = static_cast<std::size_t>(Int32(m_Index, at));
                at += 4;
                // The index gives only the position of the first argument; Argument moves the
                // cursor on to the next. A count that is too large ends in a ProtoError, since an
                // argument uses up at least its type byte.
                for (std::int32_t i = 0; i < count; ++i) {
                    arguments += (i == 0 ? "" : "|") + Argument(cursor);
                }
            } else if (count < 0) {
                throw ProtoError("A fact has a negative argument count");
            }
            facts.push_back({Text(category), Text(context), Text(description), arguments});
        }
        if (m_Read != m_Data.size()) {
            throw ProtoError(fmt::format("The data block has {} bytes, of which {} were read", m_Data.size(), m_Read));
        }
        return facts;
    }

private:
    static void Need(const std::string& block, std::size_t at, std::size_t count) {
        // The first test keeps the subtraction from wrapping, and comparing with what is left
        // avoids at + count, which could overflow. A negative position cast to size_t becomes huge
        // and is caught here as well.
        if (at > block.size() || count > block.size() - at) {
            throw ProtoError("A fact runs past the end of its block");
        }
    }

    // Reads four bytes, lowest first, by starting at the last one: 2C 01 00 00 gives 300.
    static std::int32_t Int32(const std::string& block, std::size_t at) {
        Need(block, at, 4);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(block[at + static_cast<std::size_t>(i)]);
        }
        return static_cast<std::int32_t>(value);
    }

    // Reads a length in groups of seven bits, lowest first, then that many bytes, and leaves the
    // position behind them. The length bytes 96 01 give 22 + (1 << 7) = 150.
    std::string String(std::size_t& at) {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Need(m_Data, at, 1);
            const auto byte = static_cast<unsigned char>(m_Data[at++]);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                break;
            }
            if (shift > 28) {
                throw ProtoError("A string length is too long");
            }
        }
        Need(m_Data, at, length);
        std::string text = m_Data.substr(at, length);
        at += length;
        m_Read = std::max(m_Read, at);
        return text;
    }

    // A reference of -1 means that the fact has no such text and gives an empty string. The
    // position is a local copy here, so reading a text does not disturb the cursor of the
    // arguments.
    std::string Text(std::int32_t reference) {
        if (reference == -1) {
            return {};
        }
        std::size_t at = static_cast<std::size_t>(reference);
        return String(at);
    }

    // Reads a type byte and then a value whose size depends on it, moving the cursor past both.
    // Strings carry their own length and so are handled before the table of fixed sizes.
    std::string Argument(std::size_t& at) {
        Need(m_Data, at, 1);
        const auto type = static_cast<unsigned char>(m_Data[at++]);
        m_Read = std::max(m_Read, at);
        if (type == 18) {
            return String(at);
        }
        static const std::map<unsigned char, std::size_t> c_Sizes = {{1, 16}, {3, 1},  {4, 1},  {5, 1},   {6, 1},
                                                                     {7, 2},  {8, 2},  {9, 4},  {10, 4},  {11, 8},
                                                                     {12, 8}, {13, 4}, {14, 8}, {15, 16}, {16, 8}};
        const auto size = c_Sizes.find(type);
        if (size == c_Sizes.end()) {
            throw ProtoError(fmt::format("Unknown argument type {}", type));
        }
        Need(m_Data, at, size->second);
        // These two types take 16 bytes, more than the 64-bit integer below can hold, so they are
        // turned into text from their raw bytes.
        if (type == 1 || type == 15) {
            const std::string bytes = m_Data.substr(at, 16);
            at += 16;
            m_Read = std::max(m_Read, at);
            return type == 1 ? GuidText(bytes) : DecimalText(bytes);
        }
        std::uint64_t bits = 0;
        for (std::size_t i = std::min<std::size_t>(size->second, 8); i-- > 0;) {
            bits = (bits << 8) | static_cast<unsigned char>(m_Data[at + i]);
        }
        at += size->second;
        m_Read = std::max(m_Read, at);
        // The casts to narrower signed types bring the sign back: the bytes FE FF of type 7 give
        // 65534 in bits and -2 as int16_t. The unsigned types 6, 8, 10 and 12 need no cast and
        // reach the default.
        switch (type) {
            case 3:
                return bits != 0 ? "true" : "false";
            case 4:
                return std::string(1, static_cast<char>(bits));
            case 5:
                return std::to_string(static_cast<std::int8_t>(bits));
            case 7:
                return std::to_string(static_cast<std::int16_t>(bits));
            case 9:
                return std::to_string(static_cast<std::int32_t>(bits));
            case 11:
                return std::to_string(static_cast<std::int64_t>(bits));
            case 13:
                // The bits are reinterpreted, not converted: 0x3FC00000 is printed as 1.5.
                return fmt::format("{}", std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            case 14:
                return fmt::format("{}", std::bit_cast<double>(bits));
            case 16:
                return TimeText(static_cast<std::int64_t>(bits));
            default:
                return std::to_string(bits);
        }
    }

    // The first three fields come little-endian, the last eight bytes as the text shows them.
    static std::string GuidText(const std::string& bytes) {
        // Picks bytes by position, so the order in the list is the order in the text. The bytes 00
        // to 0f in sequence give 03020100-0504-0706-0809-0a0b0c0d0e0f.
        const auto hex = [&](std::initializer_list<int> order) {
            std::string text;
            for (const int i : order) {
                text += fmt::format("{:02x}", static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]));
            }
            return text;
        };
        return hex({3, 2, 1, 0}) + "-" + hex({5, 4}) + "-" + hex({7, 6}) + "-" + hex({8, 9}) + "-" +
               hex({10, 11, 12, 13, 14, 15});
    }

    // Low, middle and high words of a 96-bit integer, then the scale in bits 16 to 23 and the sign in bit 31.
    static std::string DecimalText(const std::string& bytes) {
        // The cast to unsigned matters for the widening below: a negative int32_t would fill the
        // upper bits of the 128-bit integer with ones.
        const auto word = [&](std::size_t at) { return static_cast<std::uint32_t>(Int32(bytes, at)); };
        const std::uint32_t flags = word(12);
        const unsigned scale = (flags >> 16) & 0xFF;
        if ((flags & 0x7F00FFFF) != 0 || scale > 28) {
            throw ProtoError(fmt::format("{:#x} are no flags of a decimal", flags));
        }
        unsigned __int128 integer =
            (static_cast<unsigned __int128>(word(8)) << 64) | (static_cast<unsigned __int128>(word(4)) << 32) | word(0);
        std::string digits;
        // The loop runs at least once, so that zero yields the digit 0 and not an empty text.
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(integer % 10)));
            integer /= 10;
        } while (integer != 0);
        // Pads with zeros until one digit stands before the point. The integer 5 with scale 3
        // becomes 0005 and then 0.005; 150 with scale 2 needs no padding and keeps its last zero
        // as 1.50.
        if (digits.size() <= scale) {
            digits.insert(0, scale + 1 - digits.size(), '0');
        }
        if (scale > 0) {
            digits.insert(digits.size() - scale, ".");
        }
        // A zero may carry a sign bit, but it is written without the minus.
        const bool zero = digits.find_first_not_of("0.") == std::string::npos;
        return (flags & 0x80000000U) != 0 && !zero ? "-" + digits : digits;
    }

    // Unix milliseconds as an ISO 8601 time in UTC, of the years 1 to 9999.
    static std::string TimeText(std::int64_t milliseconds) {
        constexpr std::int64_t c_First = -62'135'596'800'000;
        constexpr std::int64_t c_Last = 253'402'300'799'999;
        // This test has to come before the division below, where 999 - milliseconds would overflow
        // for the lowest 64-bit values.
        if (milliseconds < c_First || milliseconds > c_Last) {
            throw ProtoError(fmt::format("{} ms is no time of the years 1 to 9999", milliseconds));
        }
        // Rounds down for times before 1970 too, so that the milliseconds left over stay between 0
        // and 999. For -1 this gives second -1 and 999 ms, which is 1969-12-31T23:59:59.999Z.
        const std::int64_t seconds = milliseconds >= 0 ? milliseconds / 1000 : -((999 - milliseconds) / 1000);
        const std::time_t time = static_cast<std::time_t>(seconds);
        return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(time), milliseconds - seconds * 1000);
    }

    std::string m_Index;
    std::string m_Data;
    // End of the furthest read so far, not a sum of lengths, because several facts may refer to
    // the same text.
    std::size_t m_Read = 0;
};

std::string Gunzip(const std::string& block) {
    const auto plain = Engine::Compression::Decompress(Engine::Compression::Format::Gzip, Engine::AsBytes(block));
    if (!plain) {
        throw ProtoError("A block is no gzip member");
    }
    return Engine::ToText(*plain);
}

/// The facts service: unpacks every pack with its own reader and notes each fact it holds.
class FactsBackend : public Service {
public:
    // The route keeps a pointer to this object, so the object has to stay in place for as long as
    // calls can come in.
    explicit FactsBackend(World& world) : m_World(world) {
        SdkBackend::RouteCalls(world, c_FactsService,
                               [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
    }

    void Start() override { m_Backend = &m_World.Get<SdkBackend>(); }

private:
    WebReply Serve(const WebCall& call, const std::string& method) {
        if (method != "WriteBinaryPackUser") {
            return SdkBackend::Status(c_UnknownFactsCall, "The call " + method + " is not served here");
        }
        try {
            const ProtoMessage request = ProtoMessage::Read(UnframeCall(call.Body));
            // CheckUser answers either the user or a finished reply; the reply is passed on as it
            // is, before the blocks are unpacked.
            const auto user = m_Backend->CheckUser(call, request.Message(1));
            if (std::holds_alternative<WebReply>(user)) {
                return std::get<WebReply>(user);
            }
            const ProtoMessage header = request.Message(4);
            const bool compressed = header.Message(9).Number(3) != 0;
            FactReader reader(compressed ? Gunzip(request.Text(2)) : request.Text(2),
                              compressed ? Gunzip(request.Text(3)) : request.Text(3));
            const std::string pack = std::to_string(header.Number(3));
            const std::string final = header.Message(9).Number(1) != 0 ? "true" : "false";
            // ReadAll runs once, before the loop body, and throws for a fault anywhere in the
            // pack. Recording while reading would leave the first facts of a bad pack in the
            // journal.
            for (const auto& [category, context, description, arguments] : reader.ReadAll()) {
                m_World.GetJournal().Record("sdk.fact", {{"pack", pack},
                                                         {"final", final},
                                                         {"category", category},
                                                         {"context", context},
                                                         {"description", description},
                                                         {"arguments", arguments}});
            }
            return SdkBackend::Reply(ProtoWriter());
        } catch (const ProtoError& error) {
            return SdkBackend::Status(c_MalformedFacts, error.what());
        }
    }

    World& m_World;
    // Null until Start has run; Serve uses it without a test.
    SdkBackend* m_Backend = nullptr;
};

const Registered<FactsBackend> c_FactsBackend;

}  // namespace
}  // namespace StandIns
