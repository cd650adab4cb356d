#pragma once

#include <string>

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Shows in its object's raw image the render texture registered under its reference name. Main thread only.
class RTTApplyer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RTTApplyer>& type);

protected:
    void Awake() override;

private:
    std::string m_ReferenceName;
};

}  // namespace QBGame
