#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllerTypes.h"
#include "framework/data/Value.h"
#include "framework/managers/QBManager.h"

namespace ZADidaz {

class Controller;
class SaveFile;

/// For up to 16 players: the kind of controller each uses and the input bound to each button of each kind, with
/// defaults, in the save "Controllers"; every frame it updates the enabled controllers registered with it. A binding is
/// a key code or gesture number, or an axis as (name, sign). Player ids, kinds and buttons stay within their counts.
/// Main thread only.
class ControllerManager : public QBManager<ControllerManager> {
public:
    static constexpr int c_MaxPlayerCount = 16;

    ControllerManager();

    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    void RegisterController(const std::shared_ptr<Controller>& ctrl, bool initializeCtrl);
    void UnRegisterController(const std::shared_ptr<Controller>& ctrl);
    const std::vector<std::shared_ptr<Controller>>& Controllers() const { return m_Controllers; }

    EController GetController(int playerId) const;
    void SetController(int playerId, EController ctrl);

    Value GetInputData(int playerId, EController ctrl, EButton btn) const;
    int GetInputAsKeyCode(int playerId, EController ctrl, EButton btn) const;
    int GetInputAsGesture(int playerId, EController ctrl, EButton btn) const;
    ArrayListPtr GetInputAsAxis(int playerId, EController ctrl, EButton btn) const;
    void SetInputData(int playerId, EController ctrl, EButton btn, const Value& data);
    void SetInputAsKeyCode(int playerId, EController ctrl, EButton btn, int key);
    void SetInputAsGesture(int playerId, EController ctrl, EButton btn, int key);
    void SetInputAsAxis(int playerId, EController ctrl, EButton btn, const std::string& axisName, int axisSign);
    void SaveInputs();

    void SetDefaultInputData(int playerId, EController ctrl, EButton btn, const Value& key);
    Value GetDefaultInputData(int playerId, EController ctrl, EButton btn) const;

    static std::string GetSaveKey(int playerId, EController ctrl, EButton btn);
    static std::string GetSaveAxis(int playerId, EController ctrl, EButton btn);
    static std::string GetControllerSaveKey(int playerId);
    /// "L_XAxis_1" for the left stick's x axis of the first pad.
    static std::string GetAxisName(EAxis axis, int ctrlIdx);

private:
    static size_t Slot(int playerId, EController ctrl, EButton btn);

    std::vector<std::shared_ptr<Controller>> m_Controllers;
    std::vector<Value> m_DefaultKeys;
    std::shared_ptr<SaveFile> m_SaveFile;
};

}  // namespace ZADidaz
