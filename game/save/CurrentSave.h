#pragma once

#include <memory>

namespace Quorvel {

struct SaveGlobals;

/// The 2025 save that records made by id attach themselves to, and the save manager's current save: they are one
/// object. Until the manager hands over the copy it read from the backend, this is a default save made on first use.
SaveGlobals& CurrentSave();
/// The same object, for holders that must keep it across a later load.
std::shared_ptr<SaveGlobals> CurrentSavePtr();
/// Called by the save manager whenever its current save changes; null brings back a fresh default save.
void SetCurrentSave(std::shared_ptr<SaveGlobals> save);

}  // namespace Quorvel

namespace Quorvel::ZR2024 {

struct SaveGlobals;

/// The same for the 2024 save.
SaveGlobals& CurrentSave();
std::shared_ptr<SaveGlobals> CurrentSavePtr();
void SetCurrentSave(std::shared_ptr<SaveGlobals> save);

}  // namespace Quorvel::ZR2024
