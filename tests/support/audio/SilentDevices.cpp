#include <gtest/gtest.h>

#include "engine/core/storage/Settings.h"

namespace Testing {
namespace {

/// Unless a test says otherwise, sound keeps pace with the frames that it steps and no device is opened.
class SilentDevices : public testing::Environment {
public:
    void SetUp() override { Engine::Settings::Set("audio.output", "frames"); }
};

const testing::Environment* const c_SilentDevices =
    testing::AddGlobalTestEnvironment(std::make_unique<SilentDevices>().release());

}  // namespace
}  // namespace Testing
