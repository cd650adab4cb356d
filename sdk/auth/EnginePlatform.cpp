#include "sdk/auth/EnginePlatform.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Kavrin::EnginePlatform {

Kavrin::Global::Api::Auth::BuildPlatform Resolve(int runtimePlatform) {
    namespace Build = Kavrin::Global::Api::Auth::BuildPlatformValues;
    using Row = std::pair<Kavrin::Global::Api::Auth::BuildPlatform, std::initializer_list<int>>;
    static const std::initializer_list<Row> c_Rows = {
        {Build::Win64, {2, 5, 7, 44}}, {Build::Android, {11}},  {Build::Durango, {27, 37}},
        {Build::Darwinarm64, {8}},     {Build::Darwinx64, {1}}, {Build::Linux64, {13, 16, 43}},
        {Build::Orbis, {25}},          {Build::Prospero, {38}}, {Build::Scarlett, {36}},
        {Build::Stadia, {34}},         {Build::Switch, {32}},
    };
    for (const auto& [platform, codes] : c_Rows) {
        if (std::find(codes.begin(), codes.end(), runtimePlatform) != codes.end()) {
            return platform;
        }
    }
    return Build::Unknown;
}

}  // namespace Kavrin::EnginePlatform
