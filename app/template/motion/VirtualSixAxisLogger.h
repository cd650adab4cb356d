#pragma once

#include <string>
#include <vector>

#include "app/template/motion/EUpdate.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Inputs {

class VirtualSixAxis;

/// Records the readings of the VirtualSixAxis on its object between StartLog and EndLog, and appends each recording
/// as one block to a text file named once per object. Main thread only.
class VirtualSixAxisLogger : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<VirtualSixAxisLogger>& type);

    void StartLog();
    /// Appends the block; a failure to write reaches the caller and keeps the lines for the next try.
    void EndLog();

    bool IsLogging() const { return m_DataLoggingInProgress; }
    const std::vector<std::string>& LoggedData() const { return m_LoggedData; }
    /// The folder, with its final slash, and the file.
    std::string FilePath() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Record(Const::EUpdate phase);

    Engine::Ref<VirtualSixAxis> m_VirtualSixAxis;
    std::vector<std::string> m_LoggedData;
    bool m_DataLoggingInProgress = false;
    std::string m_LogLabel = "Gesture";
    std::string m_OutputPath;  // the persistent folder's "Data" unless the scene says otherwise
    std::string m_Filename = "virtualSixAxisLoggerRawData";
};

}  // namespace QBGame::Inputs
