/*
 * Turns a run-time type into its dotted name: a fixed table answers first, and the engine's
 * reflection names whatever the table lacks. The short name is cut from the full one, so the two
 * stay in step. Stored files spell types this way, so an altered table entry may no longer match
 * data already written.
 */
#include "framework/data/TypeNames.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/reflection/TypeInfo.h"
#include "framework/data/Hashtable.h"

namespace ZADidaz {

namespace {

// Matches the exact type only and gives nullptr otherwise: a class derived from Hashtable does not
// get Hashtable's name.
const char* StoredTypeName(const std::type_info& type) {
    static const std::unordered_map<std::type_index, const char*> s_Names = {
        {typeid(bool), "System.Boolean"},
        {typeid(std::int8_t), "System.SByte"},
        {typeid(std::uint8_t), "System.Byte"},
        {typeid(std::int16_t), "System.Int16"},
        {typeid(std::uint16_t), "System.UInt16"},
        {typeid(std::int32_t), "System.Int32"},
        {typeid(std::uint32_t), "System.UInt32"},
        {typeid(std::int64_t), "System.Int64"},
        {typeid(std::uint64_t), "System.UInt64"},
        {typeid(float), "System.Single"},
        {typeid(double), "System.Double"},
        {typeid(char16_t), "System.Char"},
        {typeid(std::string), "System.String"},
        {typeid(Value), "System.Object"},
        {typeid(ByteArray), "System.Byte[]"},
        {typeid(IntArray), "System.Int32[]"},
        {typeid(FloatArray), "System.Single[]"},
        {typeid(Hashtable), "System.Collections.Hashtable"},
        {typeid(ArrayList), "System.Collections.ArrayList"},
        {typeid(Engine::Vector2), "Engine.Vector2"},
        {typeid(Engine::Vector3), "Engine.Vector3"},
        {typeid(Engine::Vector4), "Engine.Vector4"},
        {typeid(Engine::Quaternion), "Engine.Quaternion"},
    };
    const auto found = s_Names.find(type);
    return found == s_Names.end() ? nullptr : found->second;
}

}  // namespace

std::string FullTypeNameOf(const std::type_info& type) {
    if (const char* stored = StoredTypeName(type)) {
        return stored;
    }
    return Engine::Types::DottedName(type);
}

std::string TypeNameOf(const std::type_info& type) {
    const std::string name = FullTypeNameOf(type);
    // The search for the last dot runs backwards from the first angle bracket, so dots in template
    // arguments do not count: A.B<C.D> gives B<C.D>. Without a bracket it starts at the end.
    const std::size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace ZADidaz
