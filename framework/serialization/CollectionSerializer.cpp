#include "framework/serialization/CollectionSerializer.h"

#include <fmt/format.h>

#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"
#include "framework/misc/Misc.h"
#include "framework/serialization/MiniJson.h"
#include "framework/serialization/StringSerializer.h"
#include "framework/serialization/TypedBinarySerializer.h"

namespace ZADidaz::Data {

namespace {

void LogUnserialized(const std::string& reason) {
    QBLog::LogRed("CollectionSerializer::Unserialized - " + reason);
}

void LogInvalidNode(std::string_view readAs, const XmlNode& node) {
    QBLog::LogRed("Error",
                  fmt::format("XMLNode read as {} {} is invalid, please check it's loading way", readAs, node.Name));
}

}  // namespace

std::optional<std::string> CollectionSerializer::ToJson(const Value& value, bool indent, int decimalPrecision) {
    return MiniJson::JsonEncode(value, indent ? 0 : MiniJson::c_Compact, decimalPrecision);
}

HashtablePtr CollectionSerializer::HashtableFromJson(std::string_view json, bool highPrecisionNumber,
                                                     std::size_t valueBudget) {
    return MiniJson::JsonDecode(json, highPrecisionNumber, valueBudget).Table();
}

ArrayListPtr CollectionSerializer::ArrayListFromJson(std::string_view json, bool highPrecisionNumber) {
    return MiniJson::JsonDecode(json, highPrecisionNumber).List();
}

HashtablePtr CollectionSerializer::HashtableFromBinary(ByteView bytes, int& index) {
    return HashtableFromBinary(bytes, true, index);
}

HashtablePtr CollectionSerializer::HashtableFromBinary(ByteView bytes, bool typed, int& index) {
    bool error = false;
    return TypedBinarySerializer::ParseBinaryHashtable(bytes, typed, index, error);
}

std::string CollectionSerializer::TypeName(const std::type_info& type) {
    // Stored files have two blanks before the module.
    const std::string name = FullTypeNameOf(type);
    return name + ",  " + (name.starts_with("System.") ? "mscorlib" : "Companion");
}

std::string CollectionSerializer::GenericTypeName(std::string_view containerName) {
    return fmt::format("{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=null", containerName);
}

void CollectionSerializer::WriteItem(const Value& item, XmlNode& element, const Side& side) {
    element.Text = StringSerializer::SerializeS(item);
    if (side.IsInheritable || side.Type == typeid(Value)) {
        element.AppendAttribute("Type", TypeName(item.Type()));
    }
}

void CollectionSerializer::ToXML(const Hashtable& table, XmlNode& parent) {
    WriteTable(table, parent, 1);
}

void CollectionSerializer::WriteTable(const Hashtable& table, XmlNode& parent, int depth) {
    if (depth > c_MaxNesting) {
        throw FormatError("The table is nested too deeply for the XML form");
    }
    const Side tagged = SideOf<Value>(false);
    XmlNode& element = parent.AppendChild("Hashtable");
    element.AppendAttribute("Count", std::to_string(table.Count()));
    for (const auto& [key, value] : table) {
        XmlNode& pair = element.AppendChild("Pair");
        WriteItem(key, pair.AppendChild("Key"), tagged);
        XmlNode& valueElement = pair.AppendChild("Value");
        if (const HashtablePtr inner = value.Table()) {
            // A derived table is tagged as a plain one, which is all that the reader can make of it.
            valueElement.AppendAttribute("Type", TypeName(typeid(Hashtable)));
            WriteTable(*inner, valueElement, depth + 1);
        } else {
            WriteItem(value, valueElement, tagged);
        }
    }
}

void CollectionSerializer::WriteCollection(const ArrayList& items, XmlNode& parent, std::string_view containerName,
                                           const Side& side) {
    XmlNode& element = parent.AppendChild("ICollection");
    element.AppendAttribute("ContainerType", GenericTypeName(containerName));
    element.AppendAttribute("Count", std::to_string(items.size()));
    element.AppendAttribute("Type", TypeName(side.Type));
    if (side.IsInheritable) {
        element.AppendAttribute("InheritableStoredType", "");
    }
    for (const Value& item : items) {
        WriteItem(item, element.AppendChild("Element"), side);
    }
}

void CollectionSerializer::WriteDictionary(const std::vector<DictionaryEntry>& entries, XmlNode& parent,
                                           const Side& keys, const Side& values) {
    XmlNode& element = parent.AppendChild("IDictionary");
    element.AppendAttribute("ContainerType", GenericTypeName(ContainerNames::c_Dictionary));
    element.AppendAttribute("Count", std::to_string(entries.size()));
    element.AppendAttribute("KeyType", TypeName(keys.Type));
    element.AppendAttribute("ValueType", TypeName(values.Type));
    if (keys.IsInheritable) {
        element.AppendAttribute("InheritableKeyType", "");
    }
    if (values.IsInheritable) {
        element.AppendAttribute("InheritableValueType", "");
    }
    for (const auto& [key, value] : entries) {
        XmlNode& pair = element.AppendChild("Pair");
        WriteItem(key, pair.AppendChild("Key"), keys);
        WriteItem(value, pair.AppendChild("Value"), values);
    }
}

HashtablePtr CollectionSerializer::HashtableFromXML(const XmlNode& node) {
    if (node.Name != "Hashtable" && !node.HasChildNodes()) {
        LogInvalidNode("Hastable", node);
        return nullptr;
    }
    const HashtablePtr table = MakeHashtable();
    for (const XmlNode& pair : node.Children) {
        const Value key = XMLParse(pair.Child("Key"));
        table->Add(key, XMLParse(pair.Child("Value")));
    }
    return table;
}

const XmlNode* CollectionSerializer::FindContainer(const XmlNode& node, std::string_view name) {
    if (node.Name == name) {
        return &node;
    }
    if (node.Children.empty()) {
        LogInvalidNode(name, node);
        return nullptr;
    }
    return &node.Children.front();
}

HashtablePtr CollectionSerializer::GetIDictionaryFromXML(const XmlNode& node) {
    DictionaryTypes types;
    return GetIDictionaryFromXML(node, types);
}

HashtablePtr CollectionSerializer::GetIDictionaryFromXML(const XmlNode& node, DictionaryTypes& types) {
    types = {};
    const XmlNode* element = FindContainer(node, "IDictionary");
    if (element == nullptr) {
        return nullptr;
    }
    const auto containerName = element->Attribute("ContainerType");
    if (!containerName) {
        LogUnserialized("No type Configuration Found");
        return nullptr;
    }
    types.Container = DataType::Find(*containerName);
    const HashtablePtr dictionary = types.Container != nullptr ? types.Container->Create().Table() : nullptr;
    if (!dictionary) {
        LogUnserialized("No type Found corresponding to " + element->Name);
        return nullptr;
    }
    const auto keyTag = element->Attribute("KeyType");
    const auto valueTag = element->Attribute("ValueType");
    if (!keyTag || !valueTag) {
        LogUnserialized("No type Attribute Found");
        return nullptr;
    }
    const std::string anyType = FullTypeNameOf<Value>();
    types.Key = Misc::GetType(element->Attribute("InheritableKeyType") ? anyType : *keyTag);
    types.Value = Misc::GetType(element->Attribute("InheritableValueType") ? anyType : *valueTag);
    if (types.Key == nullptr || types.Value == nullptr) {
        LogUnserialized(*keyTag + " or " + *valueTag + " is unsupported");
        return nullptr;
    }
    for (const XmlNode& pair : element->Children) {
        const Value key = XMLParse(pair.Child("Key"), *types.Key);
        dictionary->Add(key, XMLParse(pair.Child("Value"), *types.Value));
    }
    return dictionary;
}

const DataType* CollectionSerializer::GetValueType(const XmlNode& node) {
    const auto tag = node.Attribute("Type");
    if (!tag) {
        LogUnserialized("No type Attribute Found");
        return nullptr;
    }
    const DataType* type = Misc::GetType(*tag);
    if (type == nullptr) {
        LogUnserialized(*tag + " is unsupported");
    }
    return type;
}

Value CollectionSerializer::XMLParse(const XmlNode& node) {
    const DataType* type = GetValueType(node);
    if (type == nullptr || type->Id() == typeid(Value)) {
        throw FormatError("The element " + node.Name + " has no type that can be read");
    }
    return XMLParse(node, *type);
}

Value CollectionSerializer::XMLParse(const XmlNode& node, const DataType& type) {
    if (type.Id() == typeid(Value)) {
        return XMLParse(node);
    }
    if (type.Id() == typeid(Hashtable)) {
        return HashtableFromXML(node.Child("Hashtable"));
    }
    Value value = type.Create();
    if (value.IsNull()) {
        LogUnserialized("Type Need to be Hardcoded, or need Constructor(void) : " + type.FullName());
        return {};
    }
    int index = 0;
    StringSerializer::UnSerializeS(node.Text, index, value);
    return value;
}

}  // namespace ZADidaz::Data
