#pragma once

#include "engine/ui/canvas/UIBehaviour.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

/// Base of the components that take part in the layout: has it rebuilt whenever they come, go, move or are resized.
class LayoutBehaviour : public UIBehaviour {
protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnValidate() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    void SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(this)); }

    template <class T>
    void SetProperty(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
};

}  // namespace Engine
