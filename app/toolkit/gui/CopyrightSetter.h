#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame::Gui {

/// Writes the copyright line, with the current year, into the text beside it once, then disables itself. While the
/// game is a work in progress the line says so.
class CopyrightSetter : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CopyrightSetter>& type);

protected:
    void OnEnable() override;

private:
    bool m_WorkInProgress = true;
};

}  // namespace QBGame::Gui
