/*
 * Keeps the first row of the sheet "Input" in process state, fetched on the first request and
 * replaced after pulls.
 */
#include "app/sheets/InputRSD.h"

#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<InputRSD> c_InputRSDType("QBGame.InputRSD");

struct InputRSDStatics {
    std::shared_ptr<InputRSD> instance;
};

std::shared_ptr<InputRSD>& InputRSDInstance() {
    return Engine::ProcessState<InputRSDStatics>().instance;
}

}  // namespace

void InputRSD::Describe(Engine::TypeBuilder<InputRSD>& type) {
    type.Field("SlideSensitivity", &InputRSD::SlideSensitivity);
    type.Field("SlideSmoothStrength", &InputRSD::SlideSmoothStrength);
}

void InputRSD::Init() {
    FetchInput();
    ZADidaz::RSD::RegisterOnPullSuccess(&InputRSD::FetchInput, true);
}

void InputRSD::FetchInput() {
    const auto rows = ZADidaz::RSD::GetSheet<InputRSD>("Input");
    if (!rows.empty()) {
        // Further rows are ignored. An empty sheet leaves the last row in place, so a pull without
        // rows does not turn Instance() back to null.
        InputRSDInstance() = rows.front();
    }
}

std::shared_ptr<InputRSD> InputRSD::Instance() {
    if (!InputRSDInstance()) {
        Init();
    }
    return InputRSDInstance();
}

}  // namespace QBGame
