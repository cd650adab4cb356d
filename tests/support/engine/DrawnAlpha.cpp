/*
 * Multiplies the alpha of the canvas groups by that of the object's own graphic: 0.5 and 0.5 give
 * 0.25. A query that the driver rejects with an error counts as not drawn.
 */
#include "tests/support/engine/DrawnAlpha.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "tools/driver/Driver.h"

namespace Testing {

float DrawnAlpha(std::string_view query) {
    Engine::Ref<Engine::GameObject> object;
    try {
        object = Driver::Find(query);
    } catch (const DriverError&) {
        return 0.0f;
    }
    if (!object || !object->ActiveInHierarchy()) {
        return 0.0f;
    }
    float alpha = Engine::CanvasGroup::EffectOn(object->GetTransform()).Alpha;
    if (const Engine::Ref<Engine::Graphic> graphic = object->GetComponent<Engine::Graphic>()) {
        // A disabled graphic leaves the factor at 1.
        if (graphic->Enabled()) {
            alpha *= graphic->GetColor().a;
        }
    }
    return alpha;
}

}  // namespace Testing
