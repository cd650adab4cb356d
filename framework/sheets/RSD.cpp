#include "framework/sheets/RSD.h"

#include <map>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "framework/misc/Misc.h"

namespace ZADidaz {

struct RSD::State {
    static State& Get() { return Engine::ProcessState<State>(); }

    bool s_Initialized = false;
    std::string s_RSDPath = "RapidSheetData/RSD";
    Engine::Ref<SheetAsset> s_DataAsset;
    Engine::Event<> s_OnPullSuccessForRSDObjects;
    Engine::Event<> s_OnPullSuccess;
    std::map<ListenerKey, bool> s_OnPullSuccessToRSDObject;
};

void RSD::Initialize() {
    State& state = State::Get();
    if (state.s_Initialized) {
        return;
    }
    state.s_Initialized = true;
    state.s_DataAsset = Misc::LoadAsset<SheetAsset>(state.s_RSDPath);
    if (!state.s_DataAsset) {
        Engine::Log::Error("RSD file not found, please check if ManagersInitializer exist in the scene");
    }
}

bool RSD::Initialized() {
    Initialize();
    return State::Get().s_DataAsset != nullptr;
}

void RSD::SetRSDPath(std::string path) {
    if (State::Get().s_Initialized) {
        Engine::Log::Error("RSDManager.SetRSDPath() failed because it has already been initialized");
        return;
    }
    State::Get().s_RSDPath = std::move(path);
}

std::vector<SheetAsset::Row> RSD::Rows(const std::string& sheet) {
    return Initialized() ? State::Get().s_DataAsset->Rows(sheet) : std::vector<SheetAsset::Row>();
}

void RSD::PullData() {
    if (Initialized()) {
        State::Get().s_DataAsset->PullData(&OnPullCompleted);
    }
}

void RSD::OnPullCompleted(bool success) {
    if (!success) {
        Engine::Log::Error("RSDManager.PullData() failed");
        return;
    }
    State::Get().s_OnPullSuccessForRSDObjects.Raise();
    State::Get().s_OnPullSuccess.Raise();
}

void RSD::RegisterOnPullSuccess(void (*onPullSuccess)(), bool isRsdObject) {
    Record(KeyOf(nullptr, onPullSuccess), isRsdObject).Subscribe(onPullSuccess);
}

void RSD::UnregisterOnPullSuccess(void (*onPullSuccess)()) {
    RecordedList(KeyOf(nullptr, onPullSuccess)).Unsubscribe(onPullSuccess);
}

Engine::Event<>& RSD::Record(const ListenerKey& key, bool isRsdObject) {
    State::Get().s_OnPullSuccessToRSDObject[key] = isRsdObject;
    return RecordedList(key);
}

Engine::Event<>& RSD::RecordedList(const ListenerKey& key) {
    State& state = State::Get();
    const auto found = state.s_OnPullSuccessToRSDObject.find(key);
    const bool isRsdObject = found != state.s_OnPullSuccessToRSDObject.end() && found->second;
    return isRsdObject ? state.s_OnPullSuccessForRSDObjects : state.s_OnPullSuccess;
}

}  // namespace ZADidaz
