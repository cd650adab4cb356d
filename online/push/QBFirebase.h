#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "framework/object/QBObject.h"
#include "online/push/ETopic.h"
#include "online/push/PushMessage.h"

namespace QBGame::Services {

/// The app's push messages: it starts the push client, subscribes the phone to the topics the user chose and to the
/// current language's topic, keeps the choices in the save "QBFirebase", and logs and keeps the messages that arrive.
/// The edition's start adds one to the application object. Each edition has its own instance, messages and event;
/// both share one save, so the choices carry over an edition switch. The client's callbacks are queued and run on the
/// main thread in Update.
class QBFirebase : public ZADidaz::QBObject {
public:
    static constexpr const char* c_Tag = "QBFirebase";
    using Edition = Engine::Edition;

    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    /// Subscribes or unsubscribes the topic (Count: the three user topics) and saves the choice.
    static void RegisterTopic(bool b, ETopic topic, Edition edition = Engine::CreationEdition());
    static void RegisterTopic(const std::string& topic, bool b, bool save, Edition edition = Engine::CreationEdition());
    /// The saved choice; for Count, whether all three user topics are chosen. False before the save is read.
    static bool IsTopicRegistered(ETopic topic);

    static Engine::Event<const PushMessage&>& MessageReceived(Edition edition = Engine::CreationEdition());
    static const std::vector<PushMessage>& ReceivedMessages(Edition edition = Engine::CreationEdition());
    static bool IsInitialized(Edition edition = Engine::CreationEdition());

private:
    void StartMessaging();
    void OnPermission(bool completed);
    void OnMessage(const PushMessage& message);
    /// From the client's thread: runs `step` in the next Update of this edition's instance.
    static void ToMainThread(Edition edition, std::function<void()> step);
};

}  // namespace QBGame::Services
