#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/core/reflection/Enum.h"
#include "engine/scene/Instantiate.h"

namespace ZADidaz {

class DataType;

/// Small jobs that the rest of the framework shares. Main thread only.
class Misc {
public:
    using GetTypeDlg = std::function<const DataType*(const std::string& typeName)>;
    /// `type` is the class that the caller wants: it decides which file of that name is loaded.
    using LoadAssetDlg = std::function<Engine::Ref<Engine::Object>(const std::string& assetName, bool instantiate,
                                                                   const Engine::TypeInfo& type)>;

    /// The application's fallback for type names that are not registered.
    static const GetTypeDlg& TypeGetter();
    static void SetTypeGetter(GetTypeDlg getter);
    /// Null, and logged unless there is a TypeGetter, when the name is unknown.
    static const DataType* GetType(const std::string& typeName, const Engine::Object* context = nullptr);

    /// The application's way to load packaged assets. It must be set before the first text or sheet is read.
    static const LoadAssetDlg& AssetLoader();
    static void SetAssetLoader(LoadAssetDlg loader);

    /// Null, silently, when the asset is missing or of another class.
    template <class T>
    static Engine::Ref<T> LoadAsset(const std::string& assetName, bool instantiate = false) {
        return LoadAssetOfType(assetName, instantiate, Engine::TypeOf<T>()).template As<T>();
    }

    /// Replaces the handle by one to a clone of the same name. A null handle is left alone.
    template <class T>
    static void Instantiate(Engine::Ref<T>& object) {
        if (object) {
            const std::string name = object->Name();
            object = Engine::Instantiate(object);
            if (object) {
                object->SetName(name);
            }
        }
    }

    /// Takes an exact name, a number, or a comma list of them.
    template <class T>
    static T ParseEnum(std::string_view value, T defaultValue, bool log = false) {
        const std::optional<T> parsed = Engine::ParseEnum<T>(value);
        if (!parsed && log) {
            LogUnknownEnumName(value, Engine::EnumTableOf<T>().fullName);
        }
        return parsed.value_or(defaultValue);
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    // A grid lies row by row in a flat container: column i of row j is at i + j * width. With a height below 1 the
    // rows have no bounds. Outside the grid these answer false, with -1 in the results.
    static bool GetElementIndex(int& idx, int i, int j, int width, int height = -1);
    static bool GetElementPosition(int idx, int& i, int& j, int width, int height = -1);

    /// False too when the container does not hold width * height elements, or the element is a null handle.
    template <class Container, class T>
    static bool GetElement(const Container& container, T& res, int i, int j, int width, int height = -1) {
        const std::optional<std::size_t> cell = FindCell(std::size(container), i, j, width, height);
        res = cell ? T(container[*cell]) : T();
        if constexpr (requires { res.operator->(); } || std::is_pointer_v<T>) {
            return static_cast<bool>(res);
        } else if constexpr (requires { res.IsNull(); }) {
            return !res.IsNull();
        } else {
            return cell.has_value();
        }
    }

    template <class Container, class T>
    static bool SetElement(Container& container, const T& value, int i, int j, int width, int height = -1) {
        const std::optional<std::size_t> cell = FindCell(std::size(container), i, j, width, height);
        if (cell) {
            container[*cell] = value;
        }
        return cell.has_value();
    }

    /// The UTF-16 positions at which the texts differ, plus the difference of their lengths. An absent text is as far
    /// as can be from a present one.
    static int ComputeDifference(std::optional<std::string_view> strA, std::optional<std::string_view> strB);
    static std::string RemoveEndingNumChars(std::string_view str);
    /// From the first "Assets/" folder on; a path without one is unchanged.
    static std::string AbsoluteToEngineRelative(std::string_view path);

    static bool IsConsole();
    /// Holds the thread for one frame at that rate, 0.2 s at most, to try the program on a slow device.
    static void ConsumeTime(float maxTargetFps, bool editorOnly = true);

private:
    static Engine::Ref<Engine::Object> LoadAssetOfType(const std::string& assetName, bool instantiate,
                                                       const Engine::TypeInfo& type);
    static void LogUnknownEnumName(std::string_view value, const std::string& typeName);
    static std::optional<std::size_t> FindCell(std::size_t count, int i, int j, int width, int height);
};

}  // namespace ZADidaz
