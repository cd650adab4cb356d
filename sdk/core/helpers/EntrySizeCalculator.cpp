/*
 * Estimates the size of a log entry's text and arguments. The overload for arguments adds up a
 * fixed or self-reported size by kind and falls back on the text overload for the rest.
 */
#include "sdk/core/helpers/EntrySizeCalculator.h"

namespace Kavrin::EntrySizeCalculator {

int GetSize(const std::string& text) {
    int size = 0;
    for (const char c : text) {
        // Continuation bytes of a UTF-8 sequence belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++size;
        }
    }
    return size;
}

int GetSize(const std::vector<LogArgument>& arguments) {
    int size = 0;
    for (const auto& argument : arguments) {
        switch (argument.GetKind()) {
            case LogArgument::Kind::Null:
                break;
            case LogArgument::Kind::Boolean:
                // Four bytes by this count, whatever sizeof(bool) is.
                size += 4;
                break;
            case LogArgument::Kind::Character:
            case LogArgument::Kind::Integer:
            case LogArgument::Kind::Unsigned:
            case LogArgument::Kind::Real:
                // These kinds report their own size instead of a figure fixed here.
                size += argument.Size();
                break;
            case LogArgument::Kind::Guid:
            case LogArgument::Kind::Decimal:
                size += 16;
                break;
            case LogArgument::Kind::DateTime:
                size += 8;
                break;
            default:
                size += GetSize(argument.QualifiedText());
                break;
        }
    }
    return size;
}

}  // namespace Kavrin::EntrySizeCalculator
