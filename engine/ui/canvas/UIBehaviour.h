#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

struct CanvasNode;

/// Base of the components of the user interface. Adding one gives its object a `RectTransform`.
class UIBehaviour : public Behaviour {
public:
    static void Describe(TypeBuilder<UIBehaviour>& type);

    /// Never null.
    RectTransform* GetRectTransform() const { return static_cast<RectTransform*>(GetTransform()); }

    /// Grows with every change of what the component shows; canvases record their picture again when it did.
    uint32_t Revision() const { return m_Revision; }

protected:
    /// While active and enabled: the own rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}
    /// While active and enabled: a `CanvasGroup` here or above changed what it allows.
    virtual void OnCanvasGroupChanged() {}

    void SetVisualsDirty() { ++m_Revision; }

    /// Assigns, and counts a revision if that changed anything.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) {
            return false;
        }
        field = value;
        SetVisualsDirty();
        return true;
    }

private:
    friend class CanvasGroup;
    friend class CanvasPicture;
    friend class RectTransform;

    /// A component that takes part in drawing enters itself in the record of its object.
    virtual void Join(CanvasNode&) {}

    uint32_t m_Revision = 0;
};

}  // namespace Engine
