/*
 * Prints extra C++ into the header and source that protoc's C++ generator writes, at the insertion
 * points it leaves there. Generate goes over the messages twice: first to add members inside each
 * class, then to add setter bodies at namespace scope, followed by the enumeration helpers. The
 * print functions keep no state between them: each reads a descriptor and writes to the Printer it
 * is given. A setter declared in the first pass and its body from the second meet only because
 * both take their spelling from the functions of Names.h.
 */
#include "tools/contracts/ContractGenerator.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>

#include "tools/contracts/Names.h"

namespace Contracts {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::io::Printer;

std::string RepeatedType(const FieldDescriptor& field) {
    const bool scalar =
        field.cpp_type() != FieldDescriptor::CPPTYPE_STRING && field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
    // Protobuf stores repeated enumerations as plain ints, so the enumeration's own type would not
    // match what the stock accessor returns. This test has to come before the next one, since an
    // enumeration also counts as scalar here.
    if (field.cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
        return "::google::protobuf::RepeatedField<int>";
    }
    if (scalar) {
        return "::google::protobuf::RepeatedField<" + ValueType(field) + ">";
    }
    // Strings and messages are held through pointers, which is why protobuf gives them another
    // container than numbers.
    return "::google::protobuf::RepeatedPtrField<" + ValueType(field) + ">";
}

void PrintFieldMembers(Printer& out, const FieldDescriptor& field);

// The stock accessors of a deprecated field are marked so; the properties are not, so they may use them quietly.
void PrintField(Printer& out, const FieldDescriptor& field) {
    const bool deprecated = field.options().deprecated();
    if (deprecated) {
        out.Print("#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored \"-Wdeprecated-declarations\"\n");
    }
    PrintFieldMembers(out, field);
    if (deprecated) {
        out.Print("#pragma GCC diagnostic pop\n");
    }
}

// A string field `user_name = 3` gives `UserNameFieldNumber = 3`, a getter `UserName()` that calls
// the stock `user_name()`, and `SetUserName` that calls `set_user_name()`.
void PrintFieldMembers(Printer& out, const FieldDescriptor& field) {
    const std::map<std::string, std::string> names = {
        {"property", PropertyName(field.name())},
        {"field", field.name()},
        {"number", std::to_string(field.number())},
        {"type", ValueType(field)},
    };
    out.Print(names, "static constexpr int $property$FieldNumber = $number$;\n");
    if (field.is_repeated()) {
        // Two getters that differ in constness and no setter: a caller changes the list through
        // the mutable reference.
        const std::map<std::string, std::string> repeated = {
            {"property", PropertyName(field.name())}, {"field", field.name()}, {"list", RepeatedType(field)}};
        out.Print(repeated, "const $list$& $property$() const { return $field$(); }\n");
        out.Print(repeated, "$list$& $property$() { return *mutable_$field$(); }\n");
        // A repeated field has the cpp_type of its elements, so without this return it would also
        // run into the switch and get the accessors of a single value.
        return;
    }
    switch (field.cpp_type()) {
        // Fields of type `bytes` come here too, as protobuf gives them the same cpp_type as
        // `string`.
        case FieldDescriptor::CPPTYPE_STRING:
            out.Print(names, "const std::string& $property$() const { return $field$(); }\n");
            out.Print(names,
                      "/// Refuses an absent text, as the contracts do.\n"
                      "void Set$property$(std::optional<std::string_view> value) {\n"
                      "    set_$field$(::Kavrin::Contracts::Required(value));\n"
                      "}\n");
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // The stock getter returns a default instance for an absent message, so presence is
            // asked first and absence becomes null. The setter is only declared here;
            // PrintSetterDefinitions prints its body.
            out.Print(names,
                      "/// Null while the field is absent.\n"
                      "const $type$* $property$() const { return has_$field$() ? &$field$() : nullptr; }\n"
                      "/// Null makes the field absent; anything else is copied in.\n"
                      "void Set$property$(const $type$* value);\n");
            break;
        default:
            // Numbers, bools and enumerations go by value. An absent field reads as its default,
            // so these getters do not tell absent from default.
            out.Print(names, "$type$ $property$() const { return $field$(); }\n");
            out.Print(names, "void Set$property$($type$ value) { set_$field$(value); }\n");
            break;
    }
}

// The setters of message fields, whose types are complete only once every class is declared.
void PrintSetterDefinitions(Printer& out, const Descriptor& message) {
    for (int i = 0; i < message.field_count(); ++i) {
        const FieldDescriptor& field = *message.field(i);
        // The fields that pass must be just those for which PrintFieldMembers declares a setter
        // without a body: single message fields. Skip one of them and its setter has no
        // definition; let another through and the body has no declaration.
        if (field.is_repeated() || field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        const bool deprecated = field.options().deprecated();
        if (deprecated) {
            out.Print("#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored \"-Wdeprecated-declarations\"\n");
        }
        // `inline` is needed because the body lands in a header that several sources may include.
        // Calling `mutable_` marks the field as present even when the copied message is empty, so
        // an empty message and null stay different.
        out.Print({{"class", QualifiedName(message.full_name())},
                   {"property", PropertyName(field.name())},
                   {"field", field.name()},
                   {"type", ValueType(field)}},
                  "\ninline void $class$::Set$property$(const $type$* value) {\n"
                  "    if (value == nullptr) {\n"
                  "        clear_$field$();\n"
                  "    } else {\n"
                  "        *mutable_$field$() = *value;\n"
                  "    }\n"
                  "}\n");
        if (deprecated) {
            out.Print("#pragma GCC diagnostic pop\n");
        }
    }
}

void PrintMessage(Printer& out, const Descriptor& message) {
    const std::map<std::string, std::string> names = {{"class", QualifiedName(message.full_name())}};
    out.Print("// The contract conventions: properties, value equality and the text form.\n");
    for (int i = 0; i < message.field_count(); ++i) {
        PrintField(out, *message.field(i));
    }
    // This block is the same for each message, with or without fields; only the class name varies.
    // The bodies may use the class by value, since C++ compiles them as if the class were already
    // complete.
    out.Print(
        names,
        "/// Throws Kavrin::Contracts::ParseError on bytes that are no such message.\n"
        "static $class$ ParseFrom(std::string_view bytes) { return ::Kavrin::Contracts::Parse<$class$>(bytes); }\n"
        "/// By value, unknown fields included.\n"
        "bool Equals(const $class$& other) const { return ::Kavrin::Contracts::SameValue(*this, other); }\n"
        "std::size_t GetHashCode() const { return ::Kavrin::Contracts::ValueHash(*this); }\n"
        "/// The JSON form, for logs.\n"
        "std::string ToString() const { return ::Kavrin::Contracts::JsonText(*this); }\n"
        "$class$ Clone() const { return *this; }\n"
        "std::size_t CalculateSize() const { return ByteSizeLong(); }\n"
        "std::string ToBytes() const { return SerializeAsString(); }\n");
}

void PrintEnumDeclarations(Printer& out, const EnumDescriptor& type) {
    const std::map<std::string, std::string> names = {{"enum", type.name()}};
    out.Print(names, "\n/// $enum$ under its short names.\nnamespace $enum$Values {\n");
    for (int i = 0; i < type.value_count(); ++i) {
        const auto& value = *type.value(i);
        // For an enumeration `Genre` with the value `GENRE_POP`, this prints `inline constexpr
        // Genre Pop = GENRE_POP;` inside `GenreValues`. The namespace of its own keeps short names
        // of different enumerations from clashing.
        out.Print({{"enum", type.name()}, {"short", EnumValueName(type.name(), value.name())}, {"value", value.name()}},
                  "inline constexpr $enum$ $short$ = $value$;\n");
    }
    out.Print(names,
              "}  // namespace $enum$Values\n"
              "/// The short name of a value; a number that the enumeration lacks as its decimal digits.\n"
              "std::string EnumText($enum$ value);\n");
}

void PrintEnumDefinitions(Printer& out, const EnumDescriptor& type) {
    // The printed switch works on the int, because a proto3 enumeration can carry a number that
    // has no name; such a number reaches the default branch and comes out as digits.
    out.Print({{"enum", type.name()}},
              "\nstd::string EnumText($enum$ value) {\n    switch (static_cast<int>(value)) {\n");
    for (int i = 0; i < type.value_count(); ++i) {
        const auto& value = *type.value(i);
        out.Print({{"number", std::to_string(value.number())}, {"short", EnumValueName(type.name(), value.name())}},
                  "        case $number$:\n            return \"$short$\";\n");
    }
    out.Print("        default:\n            return std::to_string(static_cast<int>(value));\n    }\n}\n");
}

// Visits a message before those nested in it, depth first: for M holding A and C, with B inside A,
// the order is M, A, B, C.
void ForEachMessage(const Descriptor& message, const std::function<void(const Descriptor&)>& visit) {
    visit(message);
    for (int i = 0; i < message.nested_type_count(); ++i) {
        ForEachMessage(*message.nested_type(i), visit);
    }
}

}  // namespace

bool ContractGenerator::Generate(const google::protobuf::FileDescriptor* file, const std::string&,
                                 google::protobuf::compiler::GeneratorContext* context, std::string*) const {
    std::string base = file->name();
    // Relies on the name ending in ".proto" and cuts those six characters: "songs/list.proto"
    // becomes "songs/list", and so "songs/list.pb.h" and "songs/list.pb.cc".
    base.erase(base.size() - std::string(".proto").size());
    const std::string header = base + ".pb.h";
    const std::string source = base + ".pb.cc";
    {
        std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context->OpenForInsert(header, "includes"));
        // The Printer is declared after its stream and so destroyed before it, which matters
        // because its destructor hands unused buffer space back to the stream. The block ends both
        // before the next insertion is opened.
        Printer out(stream.get(), '$');
        out.Print("#include \"sdk/contracts/ContractSupport.h\"\n");
    }
    for (int i = 0; i < file->message_type_count(); ++i) {
        ForEachMessage(*file->message_type(i), [&](const Descriptor& message) {
            // Protoc names a class's insertion point after the full name with its dots, nested
            // messages included, so the C++ spelling from QualifiedName would not find it.
            std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(
                context->OpenForInsert(header, "class_scope:" + message.full_name()));
            Printer out(stream.get(), '$');
            PrintMessage(out, message);
        });
    }
    {
        // This point lies behind the classes of the header, so the types that the setter bodies
        // copy are complete by then.
        std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> declarations(
            context->OpenForInsert(header, "namespace_scope"));
        Printer out(declarations.get(), '$');
        for (int i = 0; i < file->message_type_count(); ++i) {
            ForEachMessage(*file->message_type(i),
                           [&](const Descriptor& message) { PrintSetterDefinitions(out, message); });
        }
        for (int i = 0; i < file->enum_type_count(); ++i) {
            PrintEnumDeclarations(out, *file->enum_type(i));
        }
    }
    // The source file is opened only for EnumText bodies; everything else that is printed lives in
    // the header.
    if (file->enum_type_count() > 0) {
        std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> definitions(
            context->OpenForInsert(source, "namespace_scope"));
        Printer code(definitions.get(), '$');
        for (int i = 0; i < file->enum_type_count(); ++i) {
            PrintEnumDefinitions(code, *file->enum_type(i));
        }
    }
    return true;
}

}  // namespace Contracts
