/*
 * Supplies one shared empty text and a length that is worked out anew on every call.
 */
#include "framework/data/StringUtf16.h"

#include "engine/core/text/Utf16.h"

namespace ZADidaz::Data {

const StringUtf16& StringUtf16::Empty() {
    static const StringUtf16 s_Empty;
    return s_Empty;
}

int StringUtf16::Length() const {
    return Engine::Utf16::Length(m_Value);
}

}  // namespace ZADidaz::Data
