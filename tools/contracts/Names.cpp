/*
 * Turns protobuf names and field types into the C++ spellings that the generator prints. The
 * functions are pure, so a name asked for twice comes out the same in a declaration and in its
 * definition.
 */
#include "tools/contracts/Names.h"

#include <cctype>

namespace Contracts {
namespace {

std::string Capitalised(const std::string& piece) {
    std::string result;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        // The cast matters: toupper and tolower are undefined for negative values, which a plain
        // char can have.
        const auto c = static_cast<unsigned char>(piece[i]);
        result += static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return result;
}

// The length of the prefix that `valueName` begins with, or 0.
std::size_t EnumPrefixLength(const std::string& enumName, const std::string& valueName) {
    // Compares without regard to case or underscores: for `SongState` and `SONG_STATE_READY` the
    // match ends at position 10, on an underscore, and the result is 11.
    std::size_t position = 0;
    for (const char wanted : enumName) {
        if (wanted == '_') {
            continue;
        }
        while (position < valueName.size() && valueName[position] == '_') {
            ++position;
        }
        if (position == valueName.size() || std::toupper(static_cast<unsigned char>(valueName[position])) !=
                                                std::toupper(static_cast<unsigned char>(wanted))) {
            return 0;
        }
        ++position;
    }
    // The prefix must end at an underscore with the name going on, so `GENRES_POP` keeps its whole
    // name under `Genre`, and a value named just `GENRE` does not become empty.
    if (position >= valueName.size() || valueName[position] != '_') {
        return 0;
    }
    return position + 1;
}

}  // namespace

std::string PropertyName(const std::string& fieldName) {
    std::string result;
    bool upper = true;
    for (const char c : fieldName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // Only the first letter of a piece changes: `user_name` gives `UserName`, and `userID`
        // gives `UserID`.
        result += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return result;
}

std::string EnumValueName(const std::string& enumName, const std::string& valueName) {
    const std::string rest = valueName.substr(EnumPrefixLength(enumName, valueName));
    std::string result;
    std::size_t start = 0;
    while (start <= rest.size()) {
        // The last piece has no underscore after it, so npos is capped to the length. `HIP_HOP`
        // gives `Hip` and `Hop`, joined as `HipHop`.
        const std::size_t end = std::min(rest.find('_', start), rest.size());
        result += Capitalised(rest.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::string QualifiedName(const std::string& fullName) {
    // The leading `::` starts the lookup at the global namespace, so an inner namespace of the
    // same name cannot capture it: `a.b.C` becomes `::a::b::C`.
    std::string result = "::";
    for (const char c : fullName) {
        result += c == '.' ? std::string("::") : std::string(1, c);
    }
    return result;
}

std::string ValueType(const google::protobuf::FieldDescriptor& field) {
    using Field = google::protobuf::FieldDescriptor;
    // Gives the type of one element, even for a repeated field; callers add the container, pointer
    // or const.
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return "int32_t";
        case Field::CPPTYPE_INT64:
            return "int64_t";
        case Field::CPPTYPE_UINT32:
            return "uint32_t";
        case Field::CPPTYPE_UINT64:
            return "uint64_t";
        case Field::CPPTYPE_DOUBLE:
            return "double";
        case Field::CPPTYPE_FLOAT:
            return "float";
        case Field::CPPTYPE_BOOL:
            return "bool";
        case Field::CPPTYPE_ENUM:
            return QualifiedName(field.enum_type()->full_name());
        case Field::CPPTYPE_STRING:
            return "std::string";
        case Field::CPPTYPE_MESSAGE:
            return QualifiedName(field.message_type()->full_name());
    }
    return "void";
}

}  // namespace Contracts
