/*
 * Holds the shared helpers behind Misc: two replaceable hooks, grid indexing over flat containers,
 * text helpers, and device and timing checks. The hooks live in one process-wide state; type
 * lookup turns to its hook only after the registry fails, while asset loading prefers its hook to
 * the engine's loader. The grid templates in the header reach their elements through FindCell,
 * which adds container checks to GetElementIndex.
 */
#include "framework/misc/Misc.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Utf16.h"
#include "framework/data/DataType.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {

namespace {

struct MiscHooks {
    Misc::GetTypeDlg s_GetTypeFromName;
    Misc::LoadAssetDlg s_AssetLoader;
};

}  // namespace

const Misc::GetTypeDlg& Misc::TypeGetter() {
    return Engine::ProcessState<MiscHooks>().s_GetTypeFromName;
}

void Misc::SetTypeGetter(GetTypeDlg getter) {
    Engine::ProcessState<MiscHooks>().s_GetTypeFromName = std::move(getter);
}

const DataType* Misc::GetType(const std::string& typeName, const Engine::Object* context) {
    if (const DataType* type = DataType::Find(typeName)) {
        return type;
    }
    if (TypeGetter()) {
        // The getter's answer is final: if it returns null, so does this, without a log entry.
        return TypeGetter()(typeName);
    }
    QBLog::LogRedWithContext("Error",
                             "CollectionSerializer::Unserialized type: " + typeName +
                                 " - Maybe you should consider using the Misc.TypeGetter delegate",
                             context);
    return nullptr;
}

const Misc::LoadAssetDlg& Misc::AssetLoader() {
    return Engine::ProcessState<MiscHooks>().s_AssetLoader;
}

void Misc::SetAssetLoader(LoadAssetDlg loader) {
    Engine::ProcessState<MiscHooks>().s_AssetLoader = std::move(loader);
}

Engine::Ref<Engine::Object> Misc::LoadAssetOfType(const std::string& assetName, bool instantiate,
                                                  const Engine::TypeInfo& type) {
    // Calls a copy, so the function stays alive even if it sets another loader while it runs. A
    // loader is told whether to instantiate and must do so itself; only the engine path below
    // clones here.
    if (const LoadAssetDlg loader = AssetLoader()) {
        return loader(assetName, instantiate, type);
    }
    Engine::Ref<Engine::Object> asset = Engine::Assets::Load(assetName, type);
    if (instantiate) {
        Instantiate(asset);
    }
    return asset;
}

void Misc::LogUnknownEnumName(std::string_view value, const std::string& typeName) {
    QBLog::Log("Error", fmt::format("{} is not found in {}", value, typeName));
}

bool Misc::GetElementIndex(int& idx, int i, int j, int width, int height) {
    idx = -1;
    // A width below 1 refuses every column. In a grid of width 4, column 2 of row 1 gives 2 + 1 *
    // 4 = 6.
    if (i < 0 || i >= width || (height >= 1 && (j < 0 || j >= height))) {
        return false;
    }
    idx = static_cast<int>(i + std::int64_t{j} * width);
    return true;
}

bool Misc::GetElementPosition(int idx, int& i, int& j, int width, int height) {
    i = -1;
    j = -1;
    // The width test also guards the division below; index 6 at width 4 gives column 2, row 1.
    if (idx < 0 || width < 1 || (height >= 1 && idx >= std::int64_t{width} * height)) {
        return false;
    }
    i = idx % width;
    j = idx / width;
    return true;
}

std::optional<std::size_t> Misc::FindCell(std::size_t count, int i, int j, int width, int height) {
    // A bounded grid must fill its container exactly: 4 by 3 needs 12 elements, not 13. The
    // std::cmp functions compare signed with unsigned values without turning a negative one into a
    // huge count.
    if (height >= 1 && std::cmp_not_equal(count, std::int64_t{width} * height)) {
        return std::nullopt;
    }
    int idx = -1;
    // In a grid without row bounds a negative row can give a negative index, and a late row one
    // past the end, so both are tested here.
    if (!GetElementIndex(idx, i, j, width, height) || idx < 0 || std::cmp_greater_equal(idx, count)) {
        return std::nullopt;
    }
    return idx;
}

int Misc::ComputeDifference(std::optional<std::string_view> strA, std::optional<std::string_view> strB) {
    if (!strA || !strB) {
        return strA || strB ? std::numeric_limits<int>::max() - 1 : 0;
    }
    const std::u16string a = Engine::Utf16::FromUtf8(*strA);
    const std::u16string b = Engine::Utf16::FromUtf8(*strB);
    // Starts from the longer length and takes one off per match: "abcd" and "abxyz" give 5 - 2 =
    // 3. Texts are compared position by position, so "abc" and "xabc" differ by 4.
    int difference = static_cast<int>(std::max(a.size(), b.size()));
    for (std::size_t at = 0; at < std::min(a.size(), b.size()); ++at) {
        if (a[at] == b[at]) {
            --difference;
        }
    }
    return difference;
}

std::string Misc::RemoveEndingNumChars(std::string_view str) {
    // For text that is empty or all digits the search gives npos, and npos + 1 wraps to 0, so the
    // result is empty. "Tree12" gives "Tree".
    return std::string(str.substr(0, str.find_last_not_of("0123456789") + 1));
}

std::string Misc::AbsoluteToEngineRelative(std::string_view path) {
    const std::size_t at = path.find("/Assets/");
    // The + 1 drops the slash before the folder: "/p/Assets/a.png" becomes "Assets/a.png".
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

bool Misc::IsConsole() {
    using enum Engine::RuntimePlatform;
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    return platform == Switch || platform == XboxOne || platform == PS4;
}

void Misc::ConsumeTime(float maxTargetFps, bool editorOnly) {
    if (editorOnly && !Engine::Device::Profile().IsEditor) {
        return;
    }
    // The frame clock stands still within a frame, so it cannot end this wait.
    std::this_thread::sleep_for(std::chrono::duration<float>(1.0f / std::max(5.0f, maxTargetFps)));
}

}  // namespace ZADidaz
