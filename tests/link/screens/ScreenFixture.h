#pragma once

#include "app/states/AppStateKeys.h"
#include "framework/fsm/FSM.h"
#include "link/client/NetworkController.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// The link's screens on a machine of their own, in front of the real content, beside stand-ins in another process.
/// The screens they lead to (Home, the pairing tutorial) are plain states here, so a test sees which one was asked
/// for. Time passes only as frames are stepped, 60 to the second; the network goes at its own pace.
class ScreenFixture : public EngineFixture {
public:
    using Network = Quorvel::Network::Client::NetworkController;

    ScreenFixture();
    ~ScreenFixture() override;

    void Choose(Engine::Edition chosen);
    ZADidaz::AdvancedFSM::FSM& Machine() const { return *m_Machine; }

    /// Requests the screen and runs frames until it is on top and takes taps.
    template <class Key>
    void Open(Key key) {
        Machine().SetState(QBGame::AppKey(key, edition));
        ASSERT_TRUE(WaitForTop(key));
        ASSERT_TRUE(WaitUntilTapsCount());
    }
    /// Until the entry animation has let go of the input.
    bool WaitUntilTapsCount();
    template <class Key>
    bool IsTop(Key key) const {
        const auto* top = Machine().TopState();
        return top && top->Reference() == QBGame::AppKey(key, edition);
    }
    template <class Key>
    bool WaitForTop(Key key, double seconds = 5.0) {
        return WaitUntilReal([&] { return IsTop(key); }, seconds, 1.0);
    }

    /// Runs frames at the real clock's pace until it holds.
    bool Within(double seconds, const std::function<bool()>& condition) {
        return WaitUntilReal(condition, seconds, 1.0);
    }
    void TypeCode(const std::string& digits);
    /// Pairs through the service and the console as the code screen does, and stores the reply.
    void StorePairing();
    std::string Term(const std::string& key) const;

    StandIns standIns;
    Engine::Edition edition = Engine::Edition::ZR2025;

private:
    void Build();

    std::shared_ptr<ZADidaz::AdvancedFSM::FSM> m_Machine;
    Engine::Ref<Engine::GameObject> m_Host;
    Engine::SettingOverride m_Patience{"link.timeout_ms", "4000"};
};

}  // namespace Testing
