/*
 * Holds one current save per edition in process state, made on first use and replaced by the
 * setters.
 */
#include "game/save/CurrentSave.h"

#include "engine/core/object/ProcessState.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace Quorvel {
namespace {

template <class Save>
struct CurrentSaveState {
    std::shared_ptr<Save> save;
};

// `save` is a reference to the stored pointer, so the default made here stays for later calls.
template <class Save>
const std::shared_ptr<Save>& Current() {
    std::shared_ptr<Save>& save = Engine::ProcessState<CurrentSaveState<Save>>().save;
    if (!save) {
        save = std::make_shared<Save>();
    }
    return save;
}

}  // namespace

// The reference does not keep the save alive across `SetCurrentSave`.
SaveGlobals& CurrentSave() {
    return *Current<SaveGlobals>();
}

std::shared_ptr<SaveGlobals> CurrentSavePtr() {
    return Current<SaveGlobals>();
}

void SetCurrentSave(std::shared_ptr<SaveGlobals> save) {
    Engine::ProcessState<CurrentSaveState<SaveGlobals>>().save = std::move(save);
}

}  // namespace Quorvel

namespace Quorvel::ZR2024 {

// `SaveGlobals` names the 2024 type here, so this state is separate from the 2025 one.
SaveGlobals& CurrentSave() {
    return *Quorvel::Current<SaveGlobals>();
}

std::shared_ptr<SaveGlobals> CurrentSavePtr() {
    return Quorvel::Current<SaveGlobals>();
}

void SetCurrentSave(std::shared_ptr<SaveGlobals> save) {
    Engine::ProcessState<Quorvel::CurrentSaveState<SaveGlobals>>().save = std::move(save);
}

}  // namespace Quorvel::ZR2024
