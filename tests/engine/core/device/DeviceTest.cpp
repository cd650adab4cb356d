#include "engine/core/device/Device.h"

#include "engine/core/storage/Settings.h"
#include "engine/core/text/Culture.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using DeviceTest = Testing::BaseFixture;

TEST_F(DeviceTest, KeepsItsIdentityAcrossARestart) {
    const std::string identity = Device::UniqueIdentifier();
    Restart();
    EXPECT_EQ(identity.size(), 32U);
    EXPECT_EQ(Device::UniqueIdentifier(), identity);
}

TEST_F(DeviceTest, SettingsShapeTheProfile) {
    const SettingOverride language("device.language", "french");
    const SettingOverride microphone("device.microphone", "Denied");
    const SettingOverride platform("device.platform", "Toaster");
    Restart();

    EXPECT_EQ(Culture::Current().Name(), "fr-FR");
    EXPECT_FALSE(Device::RequestMicrophonePermission());
    EXPECT_EQ(Device::PlatformName(), "Android");
    EXPECT_TRUE(Logged("\"Toaster\" does not suit device.platform"));
}

}  // namespace
}  // namespace Engine
