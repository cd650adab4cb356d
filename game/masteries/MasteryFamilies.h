#pragma once

#include <memory>

#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"
#include "game/masteries/Mastery.h"
#include "game/masteries/zr2024/ProgressionAssets.h"

// The mastery as a shared value in both editions: a variable, an on-change variable, a reference, a linker and a
// link, which shows a mastery in mastery variables and linkers only. Masteries compare by identity.

namespace Quorvel::DataAssets::Variables {

using MasteryVariable = DataAssetVariable<std::shared_ptr<Mastery>>;
using MasteryOnChangeVariable = OnChangeVariable<std::shared_ptr<Mastery>>;
using MasteryReference = DataAssetReference<std::shared_ptr<Mastery>, MasteryVariable>;

class MasteryLinker;

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {

using MasteryOnChangeVariable = OnChangeVariable<std::shared_ptr<ZR2024::Mastery>>;

class MasteryLinker;

}  // namespace Quorvel::ZR2024::DataAssets::Variables

namespace Quorvel::Link {

using LinkableMastery = LinkableValue<std::shared_ptr<Mastery>, DataAssets::Variables::MasteryLinker>;

}  // namespace Quorvel::Link

namespace Quorvel::ZR2024::Link {

using LinkableMastery =
    Quorvel::Link::LinkableValue<std::shared_ptr<ZR2024::Mastery>, DataAssets::Variables::MasteryLinker>;

}  // namespace Quorvel::ZR2024::Link

namespace Quorvel::DataAssets::Variables {

class MasteryLinker
    : public VariableLinker<std::shared_ptr<Mastery>, MasteryVariable, MasteryReference, Link::LinkableMastery> {};

}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::ZR2024::DataAssets::Variables {

class MasteryLinker
    : public Quorvel::DataAssets::Variables::VariableLinker<std::shared_ptr<ZR2024::Mastery>, MasteryVariable,
                                                            MasteryReference, Link::LinkableMastery> {};

}  // namespace Quorvel::ZR2024::DataAssets::Variables
