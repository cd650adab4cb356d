#pragma once

#include "game/binding/links/LinkableEngineObject.h"
#include "game/binding/variables/Families.h"
#include "game/jobs/Job.h"

namespace Quorvel {

/// While `condition` reads true, hands the object that `engineObject` holds to `linkable`, which pushes it into its
/// targets. It does so when enabled, when edited, and whenever it is run. Main thread only.
class OperatorIfAssign : public Job {
public:
    static void Describe(Engine::TypeBuilder<OperatorIfAssign>& type);

    void Do() override;

    DataAssets::Variables::BooleanReference condition;
    DataAssets::Variables::EngineObjectReference engineObject;
    Link::LinkableEngineObject linkable;

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }
};

}  // namespace Quorvel
