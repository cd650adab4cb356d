#pragma once

#include <string>

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// The build's revision, shown in the settings.
struct Revision {
    static constexpr const char* RevisionAsString = "companion";
    static constexpr int RevisionAsNumber = 2740;
    /// The date of the last commit is not recorded in this build.
    static constexpr const char* Date = "";
    /// The application's version, a point and the revision number: "1.0.2740".
    static std::string CompleteRevision();
};

/// Shows the complete revision in its object's text, once. Main thread only.
class RevisionSetter : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RevisionSetter>& type);

protected:
    void OnEnable() override;
};

}  // namespace QBGame
