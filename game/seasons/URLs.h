#pragma once

#include <string>

namespace Quorvel::MultiplayerShared {

/// Paths of the content server's files that the online features fetch.
class URLs {
public:
    static std::string GetPlanningURL() { return PLANNING_URL; }

private:
    static constexpr const char* PLANNING_URL = "fest/planning.plan";
};

}  // namespace Quorvel::MultiplayerShared
