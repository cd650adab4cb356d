#pragma once

#include <string>

#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Has the app translate its object's text each time it is enabled, and then disables itself.
class TextLocalizer : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TextLocalizer>& type);

protected:
    void OnEnable() override;

private:
    std::string m_OverridenTextId;  // when empty, the text that is shown is the id
};

}  // namespace ZADidaz
