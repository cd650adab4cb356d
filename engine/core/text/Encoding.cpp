/*
 * Converts between UTF-8 text and bytes in other encodings through ICU, with UTF-16 as the step
 * between. Each conversion opens its own converter from the stored name and closes it on return,
 * so no converter state passes from one call to the next.
 */
#include "engine/core/text/Encoding.h"

#include <unicode/ucnv.h>

#include <algorithm>

#include "engine/core/text/Utf16.h"

namespace Engine {
namespace {

// Holds null when ICU cannot open the name.
icu::LocalUConverterPointer OpenConverter(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::LocalUConverterPointer(ucnv_open(name.c_str(), &status));
}

}  // namespace

std::optional<Encoding> Encoding::Find(std::string_view name) {
    const icu::LocalUConverterPointer converter = OpenConverter(std::string(name));
    if (name.empty() || converter.isNull()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Keeps ICU's own name instead of the one asked for, so that "utf8" compares equal to Utf8().
    return Encoding(ucnv_getName(converter.getAlias(), &status));
}

std::string Encoding::DecodeDetected(ByteView bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 mark must come before the little-endian UTF-16 one, which is its first two bytes.
    // The sv suffix keeps the zero bytes in its length.
    const std::pair<std::string_view, Encoding> marks[] = {{"\xEF\xBB\xBF"sv, Utf8()},
                                                           {"\xFF\xFE\0\0"sv, Utf32()},
                                                           {"\xFF\xFE"sv, Utf16()},
                                                           {"\xFE\xFF"sv, Utf16BigEndian()}};
    for (const auto& [mark, encoding] : marks) {
        if (AsText(bytes).starts_with(mark)) {
            return encoding.GetString(bytes.subspan(mark.size()));
        }
    }
    return Utf8().GetString(bytes);
}

Bytes Encoding::Convert(const Encoding& from, const Encoding& to, ByteView bytes) {
    return to.GetBytes(from.GetString(bytes));
}

Bytes Encoding::GetBytes(std::string_view text) const {
    const icu::LocalUConverterPointer converter = OpenConverter(m_Name);
    const std::u16string units = Engine::Utf16::FromUtf8(text);
    const auto length = static_cast<int>(units.size());
    // Sized for the worst case, then cut to the length that was written.
    Bytes bytes(UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(converter.getAlias())));

    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstString(converter.getAlias(), u"?", 1, &status);
    bytes.resize(ucnv_fromUChars(converter.getAlias(), reinterpret_cast<char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), units.data(), length, &status));
    return bytes;
}

std::string Encoding::GetString(ByteView bytes) const {
    const icu::LocalUConverterPointer converter = OpenConverter(m_Name);
    // Allows two units for each byte, and one more for ICU's closing zero.
    std::u16string units(2 * bytes.size() + 1, u'\0');

    UErrorCode status = U_ZERO_ERROR;
    units.resize(ucnv_toUChars(converter.getAlias(), units.data(), static_cast<int>(units.size()), AsText(bytes).data(),
                               static_cast<int>(bytes.size()), &status));
    if (*this == Ascii()) {
        std::ranges::replace(units, u'\uFFFD', u'?');
    }
    return Engine::Utf16::ToUtf8(units);
}

}  // namespace Engine
