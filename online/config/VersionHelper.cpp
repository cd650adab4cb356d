#include "online/config/VersionHelper.h"

#include "engine/core/device/Device.h"

namespace Quorvel::PlayfabOnline {

std::string VersionHelper::GetVersion() {
    return Engine::Device::Profile().Version;
}

}  // namespace Quorvel::PlayfabOnline
