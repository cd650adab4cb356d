#include "framework/data/DataType.h"

#include <algorithm>
#include <deque>

#include "engine/core/object/ProcessState.h"
#include "framework/data/Hashtable.h"

namespace ZADidaz {

namespace {

template <typename... Types>
std::deque<DataType> DataTypesOf() {
    return {DataType::Of<Types>()...};
}

struct KnownDataTypes {
    KnownDataTypes() {
        const auto makeList = [] { return Value(MakeArrayList()); };
        const auto makeTable = [] { return Value(MakeHashtable()); };
        All.emplace_back(typeid(ArrayList), std::string(ContainerNames::c_List), makeList);
        All.emplace_back(typeid(ArrayList), std::string(ContainerNames::c_Set), makeList);
        All.emplace_back(typeid(Hashtable), std::string(ContainerNames::c_Dictionary), makeTable);
    }

    std::deque<DataType> All =
        DataTypesOf<Value, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                    std::int64_t, std::uint64_t, float, double, char16_t, std::string, Engine::Vector2, Engine::Vector3,
                    Engine::Vector4, Engine::Color, Engine::Quaternion, Hashtable, ArrayList>();
};

}  // namespace

const DataType* DataType::Find(std::string_view name) {
    const auto& types = Engine::ProcessState<KnownDataTypes>().All;
    const auto found = std::ranges::find(types, name.substr(0, name.find(',')), &DataType::FullName);
    return found == types.end() ? nullptr : &*found;
}

const DataType& DataType::Register(DataType type) {
    if (const DataType* known = Find(type.FullName())) {
        return *known;
    }
    return Engine::ProcessState<KnownDataTypes>().All.emplace_back(std::move(type));
}

}  // namespace ZADidaz
