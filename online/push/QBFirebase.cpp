/*
 * Links the push client to the game, with one state per edition. The client calls back on its own
 * thread, so its callbacks pass steps to `ToMainThread`, and `Update` runs them later. Start-up
 * goes from `Initialize` through the dependency check to `StartMessaging` and ends in
 * `OnPermission`, which marks the edition initialized and sends its topics to the service. The
 * steps carry the edition and look the instance up again when they run, so an answer that arrives
 * after `Shutdown` finds no object and does nothing to it.
 */
#include "online/push/QBFirebase.h"

#include <mutex>

#include "app/toolkit/devpanels/PushNotificationsTest.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/log/QBLog.h"
#include "framework/saves/SaveFile.h"
#include "online/push/PushClient.h"

namespace QBGame::Services {
namespace {

using ZADidaz::QBLog;
using ZADidaz::SaveFile;

// `queueMutex` guards `queue` alone. The other members have no lock, which is why the client's
// callbacks change them only through queued steps.
struct LineState {
    Engine::Ref<ZADidaz::QBObject> instance;
    std::vector<PushMessage> receivedMessages;
    bool initialized = false;
    Engine::Event<const PushMessage&> messageReceived;
    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;
};

struct FirebaseStatics {
    Engine::PerEdition<LineState> lines;
    // One save for both lines, so that a choice made in one is what the other reads.
    std::shared_ptr<SaveFile> saveFile;
};

FirebaseStatics& Statics() {
    return Engine::ProcessState<FirebaseStatics>();
}

LineState& Line(Engine::Edition edition) {
    return Statics().lines[edition];
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The enumerator's name is both the topic sent to the service and the key in the save, so renaming
// one loses the player's stored choice and addresses another topic.
std::string TopicName(ETopic topic) {
    return Engine::EnumName(topic);
}

// The topics that `Count` expands to. `Cheat` is left out, so switching the whole group never
// touches it.
constexpr ETopic c_UserTopics[] = {ETopic::News, ETopic::Event, ETopic::Update};

/// The save, declared and read on first use.
SaveFile& Save() {
    std::shared_ptr<SaveFile>& save = Statics().saveFile;
    if (!save) {
        save = ZADidaz::MakeQBObject<SaveFile>("QBFirebase", SaveFile::EOutputMode::Json, 0);
        for (const ETopic topic : c_UserTopics) {
            save->AddPatternEntry(TopicName(topic), 1, 0);
        }
        save->AddPatternEntry(TopicName(ETopic::Cheat), 0, 0);
        save->Initialize();
    }
    return *save;
}

}  // namespace

Engine::Event<const PushMessage&>& QBFirebase::MessageReceived(Edition edition) {
    return Line(edition).messageReceived;
}

const std::vector<PushMessage>& QBFirebase::ReceivedMessages(Edition edition) {
    return Line(edition).receivedMessages;
}

bool QBFirebase::IsInitialized(Edition edition) {
    return Line(edition).initialized;
}

// A step stays in its edition's queue until an `Update` of that edition takes it.
void QBFirebase::ToMainThread(Edition edition, std::function<void()> step) {
    LineState& line = Line(edition);
    const std::lock_guard lock(line.queueMutex);
    line.queue.push_back(std::move(step));
}

void QBFirebase::Update() {
    QBObject::Update();
    LineState& line = Line(GetEdition());
    std::vector<std::function<void()>> steps;
    {
        const std::lock_guard lock(line.queueMutex);
        // The steps are moved out so that they run without the lock. A step that queues another
        // would otherwise lock the same mutex twice; this way the new one waits for the next
        // `Update`.
        steps.swap(line.queue);
    }
    for (const auto& step : steps) {
        step();
    }
}

void QBFirebase::Initialize() {
    QBObject::Initialize();
    LineState& line = Line(GetEdition());
    // The first object of an edition keeps the role; a further one switches itself off before it
    // subscribes to anything.
    if (line.instance) {
        SetQBActive(false);
        return;
    }
    line.instance = this;
    QBLog::Log(c_Tag, "QBFirebase.Initialize()");
    const Edition edition = GetEdition();
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().Subscribe(
        this, [edition] { RegisterTopic(true, ETopic::Cheat, edition); });
    // Creates the save now, because `IsTopicRegistered` does not create it and answers false while
    // there is none.
    Save();
    UI::PushNotificationsTest::SetReceivedMessagesSource([edition] {
        const std::vector<PushMessage>& received = ReceivedMessages(edition);
        return std::vector<std::optional<PushMessage>>(received.begin(), received.end());
    });
    PushClient::Instance().CheckAndFixDependenciesAsync([edition](PushClient::DependencyStatus status) {
        ToMainThread(edition, [edition, status] {
            LineState& current = Line(edition);
            auto* self = dynamic_cast<QBFirebase*>(current.instance.Get());
            if (!self) {
                return;
            }
            // A failed check ends the start-up here: `initialized` stays false, so later topic
            // choices are saved but not sent.
            if (status != PushClient::DependencyStatus::Available) {
                QBLog::Log("Error", "QBFirebase.Initialize() failed - Could not resolve all Firebase dependencies: " +
                                        Engine::EnumName(status));
                return;
            }
            PushClient::Instance().SetLogLevel(PushClient::LogLevel::Verbose);
            QBLog::Log(c_Tag, "QBFirebase.Initialize() succeeded - task.Result: " + Engine::EnumName(status));
            self->StartMessaging();
        });
    });
}

void QBFirebase::Shutdown() {
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().UnsubscribeAll(this);
    LineState& line = Line(GetEdition());
    // An object that was switched off as a duplicate must not clear the entry of the one in use.
    if (line.instance.Get() == this) {
        line.instance = nullptr;
    }
    QBObject::Shutdown();
}

// The client works through its tasks in order, so the attempt to get a token is over, with or
// without success, before the permission answer leads to `OnPermission`.
void QBFirebase::StartMessaging() {
    const Edition edition = GetEdition();
    PushClient& client = PushClient::Instance();
    client.SetTokenRegistrationOnInitEnabled(true);
    client.SetMessageReceived([edition](const PushMessage& message) {
        // The message is captured by value, as the client's reference is good only during the
        // callback and the step runs later.
        ToMainThread(edition, [edition, message] {
            if (auto* self = dynamic_cast<QBFirebase*>(Line(edition).instance.Get())) {
                self->OnMessage(message);
            }
        });
    });
    // The token is the phone's address for the service: it is neither logged nor kept here.
    client.SetTokenReceived([edition](const std::string&) {
        ToMainThread(edition, [] { QBLog::Log(c_Tag, "Received a registration token"); });
    });
    client.GetTokenAsync([edition](bool completed, const std::string&) {
        ToMainThread(edition, [completed] {
            QBLog::Log(c_Tag, std::string("GetTokenAsync() - IsCompleted: ") + TrueFalse(completed));
        });
    });
    client.RequestPermissionAsync([edition](bool completed) {
        ToMainThread(edition, [edition, completed] {
            if (auto* self = dynamic_cast<QBFirebase*>(Line(edition).instance.Get())) {
                self->OnPermission(completed);
            }
        });
    });
}

void QBFirebase::OnPermission(bool completed) {
    const Edition edition = GetEdition();
    // Must be set before the topics below, since `RegisterTopic` contacts the service only when it
    // is true. `completed` is merely logged and does not change what follows.
    Line(edition).initialized = true;
    QBLog::Log(c_Tag, std::string("InitializeFirebaseMessaging() - IsCompleted: ") + TrueFalse(completed));
    for (const ETopic topic : c_UserTopics) {
        // Sends the stored choice again, on or off; it comes from the save, so it is not written
        // back.
        RegisterTopic(TopicName(topic), IsTopicRegistered(topic), false, edition);
    }
    const Engine::TermLanguage& current = Engine::Terms::CurrentLanguage();
    // Leaves the topics of the other languages, so that one joined under an earlier language
    // setting ends. With English and French known and French current, English is unsubscribed here
    // and French subscribed after the loop.
    for (const Engine::TermLanguage& language : Engine::Terms::Languages()) {
        if (language.Name != current.Name) {
            RegisterTopic(std::string(language.Name), false, false, edition);
        }
    }
    RegisterTopic(std::string(current.Name), true, false, edition);
}

void QBFirebase::OnMessage(const PushMessage& message) {
    QBLog::Log(c_Tag, "Received a new message");
    if (message.Notification) {
        QBLog::Log(c_Tag, "title: " + message.Notification->Title);
        QBLog::Log(c_Tag, "body: " + message.Notification->Body);
    }
    if (!message.From.empty()) {
        QBLog::Log(c_Tag, "from: " + message.From);
    }
    if (message.Link) {
        QBLog::Log(c_Tag, "link: " + *message.Link);
    }
    if (!message.Data.empty()) {
        QBLog::Log(c_Tag, "data:");
        for (const auto& [key, value] : message.Data) {
            QBLog::Log(c_Tag, "  " + key + ": " + value);
        }
    }
    LineState& line = Line(GetEdition());
    // Stored before the event is raised, so a listener that reads `ReceivedMessages` already finds
    // the message there.
    line.receivedMessages.push_back(message);
    line.messageReceived.Raise(message);
}

// Before the edition is initialized nothing is sent. A user topic changed that early still reaches
// the service when it is saved, because `OnPermission` reads the save and sends it.
void QBFirebase::RegisterTopic(const std::string& topic, bool b, bool save, Edition edition) {
    QBLog::Log(c_Tag, "RegisterTopic - topic: " + topic + " - b: " + TrueFalse(b) + " - save: " + TrueFalse(save));
    if (Line(edition).initialized) {
        if (b) {
            PushClient::Instance().SubscribeAsync(topic);
        } else {
            PushClient::Instance().UnsubscribeAsync(topic);
        }
    }
    if (save) {
        SaveFile& file = Save();
        file.SetValue(topic, b ? 1 : 0);
        file.WriteSave();
    }
}

void QBFirebase::RegisterTopic(bool b, ETopic topic, Edition edition) {
    // `Count` is no topic of its own: it becomes three calls, each of which writes the save.
    if (topic == ETopic::Count) {
        for (const ETopic userTopic : c_UserTopics) {
            RegisterTopic(TopicName(userTopic), b, true, edition);
        }
        return;
    }
    RegisterTopic(TopicName(topic), b, true, edition);
}

bool QBFirebase::IsTopicRegistered(ETopic topic) {
    const std::shared_ptr<SaveFile>& save = Statics().saveFile;
    if (!save) {
        return false;
    }
    // The group counts as registered only when all its topics are: with News and Event at 1 and
    // Update at 0 the answer is false.
    if (topic == ETopic::Count) {
        return std::ranges::all_of(c_UserTopics, [](ETopic userTopic) { return IsTopicRegistered(userTopic); });
    }
    return save->GetValue<int>(TopicName(topic)) == 1;
}

}  // namespace QBGame::Services
