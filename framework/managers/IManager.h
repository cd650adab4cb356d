#pragma once

#include <string_view>

namespace ZADidaz {

/// The root that the managers' scene objects and the debug components live on.
inline constexpr std::string_view c_CoreSystems = "CoreSystems";

/// What the application object drives every frame.
class IManager {
public:
    virtual ~IManager() = default;

    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    virtual void Shutdown() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void FixedUpdate() = 0;
    virtual void OnGUI() = 0;
    virtual void OnDrawGizmos() = 0;
};

}  // namespace ZADidaz
