#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/data/DataType.h"
#include "framework/data/Hashtable.h"
#include "framework/serialization/BinarySerializer.h"
#include "framework/xml/XmlNode.h"

namespace ZADidaz::Data {

/// The way between collections and their stored forms: JSON (MiniJson), typed binary (TypedBinarySerializer) and XML.
///
/// In XML every key and value is StringSerializer's text under a type tag. A list has no such text and cannot be a
/// value. A side of a typed container is "inheritable" when its items may be of derived types; each then carries its
/// own tag. An unknown tag, a repeated key and a value without a text form raise an error.
class CollectionSerializer {
public:
    /// What GetIDictionaryFromXML found in the attributes.
    struct DictionaryTypes {
        const DataType* Key = nullptr;
        const DataType* Value = nullptr;
        const DataType* Container = nullptr;
    };

    static std::optional<std::string> ToJson(const Value& value, bool indent, int decimalPrecision = -1);
    /// Null when the text holds anything else.
    /// More values than `valueBudget` (see `JsonReader`) raise `Engine::DataError`.
    static HashtablePtr HashtableFromJson(std::string_view json, bool highPrecisionNumber = false,
                                          std::size_t valueBudget = std::numeric_limits<std::size_t>::max());
    static ArrayListPtr ArrayListFromJson(std::string_view json, bool highPrecisionNumber = false);

    static HashtablePtr HashtableFromBinary(ByteView bytes, int& index);
    static HashtablePtr HashtableFromBinary(ByteView bytes, bool typed, int& index);

    static void ToXML(const Hashtable& table, XmlNode& parent);

    template <typename Collection>
    static void ToXML(const Collection& collection, XmlNode& parent, bool inheritableStoredType) {
        using Item = typename Collection::value_type;
        constexpr bool isSet = requires {
            typename Collection::key_type;
        };
        ArrayList items;
        for (const Item& item : collection) {
            items.push_back(ToValue(item));
        }
        WriteCollection(items, parent, isSet ? ContainerNames::c_Set : ContainerNames::c_List,
                        SideOf<Item>(inheritableStoredType));
    }

    template <typename Dictionary>
    static void ToXML(const Dictionary& dictionary, XmlNode& parent, bool inheritableKeyType,
                      bool inheritableValueType) {
        std::vector<DictionaryEntry> entries;
        for (const auto& [key, value] : dictionary) {
            entries.push_back({ToValue(key), ToValue(value)});
        }
        WriteDictionary(entries, parent, SideOf<typename Dictionary::key_type>(inheritableKeyType),
                        SideOf<typename Dictionary::mapped_type>(inheritableValueType));
    }

    /// Null, and logged, for an empty element of another name.
    static HashtablePtr HashtableFromXML(const XmlNode& node);

    // These take the container's own element or its parent.
    template <typename Collection>
    static void FillICollectionFromXML(const XmlNode& node, Collection& collection, bool inheritableStoredType) {
        if (const XmlNode* element = FindContainer(node, "ICollection")) {
            for (const XmlNode& item : element->Children) {
                collection.insert(collection.end(),
                                  XMLParse<typename Collection::value_type>(item, inheritableStoredType));
            }
        }
    }

    template <typename Dictionary>
    static void FillIDictionaryFromXML(const XmlNode& node, Dictionary& dictionary, bool inheritableKeyType,
                                       bool inheritableValueType) {
        if (const XmlNode* element = FindContainer(node, "IDictionary")) {
            for (const XmlNode& pair : element->Children) {
                auto key = XMLParse<typename Dictionary::key_type>(pair.Child("Key"), inheritableKeyType);
                auto value = XMLParse<typename Dictionary::mapped_type>(pair.Child("Value"), inheritableValueType);
                if (!dictionary.emplace(std::move(key), std::move(value)).second) {
                    throw std::invalid_argument("Item has already been added. Key: " + pair.Child("Key").Text);
                }
            }
        }
    }

    /// Reads a dictionary whose types only its element knows. Null, and logged, when they cannot be resolved.
    static HashtablePtr GetIDictionaryFromXML(const XmlNode& node);
    static HashtablePtr GetIDictionaryFromXML(const XmlNode& node, DictionaryTypes& types);

private:
    /// The declared type of a container's items, keys or values.
    struct Side {
        const std::type_info& Type;
        bool IsInheritable;
    };

    template <typename T>
    static Side SideOf(bool inheritable) {
        return {typeid(typename Detail::Pointee<T>::Type), inheritable};
    }

    /// An object that serializes itself is known as one only behind a shared pointer.
    template <typename T>
    static Value ToValue(const T& item) {
        if constexpr (std::is_polymorphic_v<T>) {
            return std::make_shared<T>(item);
        } else {
            return Value::From(item);
        }
    }

    template <typename T>
    static T XMLParse(const XmlNode& node, bool inheritable) {
        const Value value =
            inheritable ? XMLParse(node) : XMLParse(node, DataType::Of<typename Detail::Pointee<T>::Type>());
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(value.As<std::int32_t>());
        } else if constexpr (std::is_polymorphic_v<T>) {
            return value.IsNull() ? T() : *value.As<std::shared_ptr<T>>();
        } else {
            return value.As<T>();
        }
    }

    static std::string TypeName(const std::type_info& type);
    static std::string GenericTypeName(std::string_view containerName);
    static void WriteItem(const Value& item, XmlNode& element, const Side& side);
    static void WriteTable(const Hashtable& table, XmlNode& parent, int depth);
    static void WriteCollection(const ArrayList& items, XmlNode& parent, std::string_view containerName,
                                const Side& side);
    static void WriteDictionary(const std::vector<DictionaryEntry>& entries, XmlNode& parent, const Side& keys,
                                const Side& values);

    static const XmlNode* FindContainer(const XmlNode& node, std::string_view name);
    static const DataType* GetValueType(const XmlNode& node);
    static Value XMLParse(const XmlNode& node);
    static Value XMLParse(const XmlNode& node, const DataType& type);
};

}  // namespace ZADidaz::Data
