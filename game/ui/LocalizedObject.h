#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Shows only the children meant for this platform or for the catalogue edition (SKU) in use, by their names: in
/// platform mode those whose name holds "EDITOR", in SKU mode those whose name holds "SKU" and the edition's code.
/// Names are compared in upper case. It decides when enabled and when content calls `ModifyLocalizedObject`. Main
/// thread only.
class LocalizedObject : public Engine::Behaviour {
public:
    enum class LocalizationType : std::int32_t {
        Platform = 0,
        Sku = 1,
    };

    static void Describe(Engine::TypeBuilder<LocalizedObject>& type);

    void ModifyLocalizedObject();

protected:
    void OnEnable() override { ModifyLocalizedObject(); }

private:
    LocalizationType m_LocalizationType = LocalizationType::Platform;
};

}  // namespace Quorvel
