#pragma once

#include <string>

#include "app/template/bootstrap/QBPlatform.h"

namespace QBGame {

/// The platform of a console without save storage: every save finds nothing stored and keeps nothing, and bundles are
/// read into memory. It starts the app just before its first frame.
class QBPlatform_Switch : public QBPlatform {
protected:
    void Awake() override;
    void Start() override;

private:
    // Static, so that the hooks a refused duplicate installs point at nothing that dies with it.
    static void SaveData(const std::string& saveName, const std::string& data);
    static std::string LoadData(const std::string& saveName);
    static bool Exists(const std::string& saveName);
    static void DeleteData(const std::string& saveName);
};

}  // namespace QBGame
