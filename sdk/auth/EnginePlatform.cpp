#include "sdk/auth/EnginePlatform.h"

namespace Kavrin::EnginePlatform {

Kavrin::Global::Api::Auth::BuildPlatform Resolve(int runtimePlatform) {
    namespace Build = Kavrin::Global::Api::Auth::BuildPlatformValues;
    switch (runtimePlatform) {
        case 2:   // Windows player
        case 5:   // Windows web player
        case 7:   // Windows editor
        case 44:  // Windows server
            return Build::Win64;
        case 11:
            return Build::Android;
        case 27:  // Xbox One
        case 37:  // Xbox One on Game Core
            return Build::Durango;
        case 8:  // iPhone
            return Build::Darwinarm64;
        case 1:  // macOS player; the macOS editor (0) is in no list
            return Build::Darwinx64;
        case 13:  // Linux player
        case 16:  // Linux editor
        case 43:  // Linux server
            return Build::Linux64;
        case 25:
            return Build::Orbis;
        case 38:
            return Build::Prospero;
        case 36:  // Xbox Series on Game Core
            return Build::Scarlett;
        case 34:
            return Build::Stadia;
        case 32:
            return Build::Switch;
        default:
            return Build::Unknown;
    }
}

}  // namespace Kavrin::EnginePlatform
