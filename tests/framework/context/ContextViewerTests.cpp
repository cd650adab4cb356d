/*
 * Checks the component that shows the context manager's data on a scene object. Copying happens as
 * frames are stepped, so each change is followed by a step before it is read. Users and colours
 * flow from the manager to the viewer, while the retention switch flows the other way.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "framework/context/ContextViewer.h"
#include "tests/framework/context/ContextFixture.h"

namespace ZADidaz::Context {
namespace {

using ContextViewerTest = ContextFixture;

TEST_F(ContextViewerTest, TheViewerMirrorsTheManagerAndOwnsTheRetentionSwitch) {
    m_Manager->SetAvailableColors(ContextManager::Colors{{1, 0, 0}, {0, 1, 0}});
    m_Manager->AddDefaultUserContext();
    const auto object = Engine::GameObject::Create("Viewer");
    const Engine::Ref<ContextViewer> viewer = object->AddComponent<ContextViewer>();
    Engine::FrameLoop::Step();
    EXPECT_EQ(viewer->UserContexts(), m_Manager->Contextes());
    // User 0 holds the first of the two colours, so just the second is free.
    EXPECT_THAT(viewer->ColorsAvailability(), testing::ElementsAre(false, true));
    EXPECT_TRUE(viewer->Server());
    EXPECT_TRUE(viewer->RetainMessages());

    // A change made elsewhere is undone; one made in the viewer reaches the manager.
    m_Manager->SetRetainMessages(false);
    Engine::FrameLoop::Step();
    EXPECT_TRUE(m_Manager->RetainMessages());
    // The switch is set on the viewer and the manager follows in the next frame.
    viewer->SetRetainMessages(false);
    Engine::FrameLoop::Step();
    EXPECT_FALSE(m_Manager->RetainMessages());
}

}  // namespace
}  // namespace ZADidaz::Context
