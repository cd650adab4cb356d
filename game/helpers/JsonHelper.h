#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// JSON of the classes and records that describe themselves. An array travels inside an object, as
/// {"Items": [...]}. Both editions use this one. Any thread, for records that nothing else touches meanwhile.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        static void Describe(Engine::TypeBuilder<Wrapper>& type) { type.Field("Items", &Wrapper::Items); }

        std::vector<T> Items;
    };

    template <class T>
    static T FromJson(std::string_view json) {
        return Engine::Json::FromJson<T>(json);
    }

    template <class T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        return Engine::Json::ToJson(value, prettyPrint);
    }

    template <class T>
    static std::vector<T> FromJsonArray(std::string_view json) {
        return Engine::Json::FromJson<Wrapper<T>>(json).Items;
    }

    template <class T>
    static std::string ToJsonArray(const std::vector<T>& array, bool prettyPrint = false) {
        return Engine::Json::ToJson(Wrapper<T>{array}, prettyPrint);
    }
};

}  // namespace Quorvel
