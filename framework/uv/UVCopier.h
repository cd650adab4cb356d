#pragma once

#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Copies the first UV channel of its object's mesh into another channel when the object is made, unless the second
/// channel is already filled, and then removes itself. Main thread only.
class UVCopier : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UVCopier>& type);

protected:
    void Awake() override;

private:
    int m_UVChannel = 1;
    bool m_SharedMesh = true;  // false: the filter's own copy
};

}  // namespace ZADidaz
