#pragma once

#include "game/containers/EnumArray.h"
#include "game/screens/pages/SubScreenStateBase.h"

namespace Quorvel {

/// A page keyed by a value of its owner's page enumeration `T`, whose show and hide timelines depend on the page it
/// comes from or goes to. Register each use as a type of its own. Main thread only.
template <class T>
class SubScreenState : public SubScreenStateBase {
public:
    using Directors = EnumArray<T, Engine::Ref<Engine::PlayableDirector>>;

    static void Describe(Engine::TypeBuilder<SubScreenState>& type) {
        type.Field("Shows", &SubScreenState::Shows);
        type.Field("Hides", &SubScreenState::Hides);
    }

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override {
        SubScreenStateBase::InitQv(allowMainUserUI, screen);
        Show = Shows.DefaultValue();
        Hide = Hides.DefaultValue();
    }

    /// Chooses the show timeline for an arrival from `FromState`: its own, else the default, else none.
    void GetTimelineShow(T FromState) { Show = Shows.Get(FromState); }
    /// Chooses the hide timeline for a departure toward `ToState`.
    void GetTimelineHide(T ToState) { Hide = Hides.Get(ToState); }

    Directors Shows;
    Directors Hides;
};

}  // namespace Quorvel
