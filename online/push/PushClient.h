#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/push/PushMessage.h"

namespace QBGame::Services {

/// The phone's client of the push service named by the setting `push.url`: it registers the device for a token,
/// subscribes and unsubscribes topics, and fetches the messages sent to it. Every request runs on the client's own
/// thread, and every callback and event comes from that thread, never from the caller's. The token stays inside the
/// client and the callbacks that ask for it; it is never logged. Any thread may call.
class PushClient {
public:
    enum class DependencyStatus {
        Available = 0,
        UnavailableDisabled = 1,
        UnavailableInvalid = 2,
        UnavailableMissing = 3,
        UnavailablePermission = 4,
        UnavailableUpdating = 5,
        UnavailableUpdaterequired = 6,
        UnavailableOther = 7,
    };
    enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

    using StatusCallback = std::function<void(DependencyStatus status)>;
    using TokenCallback = std::function<void(bool completed, const std::string& token)>;
    using DoneCallback = std::function<void(bool completed)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;
    using TokenHandler = std::function<void(const std::string& token)>;

    /// The process's client; its thread starts on first use and ends with the process state.
    static PushClient& Instance();

    PushClient();
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;
    ~PushClient();

    /// Available when the service answers; without an address, UnavailableMissing.
    void CheckAndFixDependenciesAsync(StatusCallback done);
    void SetLogLevel(LogLevel level);
    LogLevel GetLogLevel() const;
    /// Registers the device for a token as soon as messaging starts.
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    void SetMessageReceived(MessageHandler handler);
    void SetTokenReceived(TokenHandler handler);
    void GetTokenAsync(TokenCallback done);
    /// This desktop phone has no notification prompt: the request completes, granted.
    void RequestPermissionAsync(DoneCallback done);
    /// Neither is awaited; a failure is not reported.
    void SubscribeAsync(std::string topic);
    void UnsubscribeAsync(std::string topic);

    /// Ends the thread; later calls do nothing.
    void Stop();

private:
    using Task = std::function<void()>;

    void Post(Task task);
    void Run();
    bool EnsureToken();
    void ChangeTopic(const std::string& path, const std::string& topic);
    void FetchMessages();
    std::string Url(const std::string& path) const;

    const std::string m_BaseUrl;
    const int m_PollMilliseconds;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<Task> m_Tasks;
    bool m_Stopping = false;
    bool m_RegisterOnInit = false;
    LogLevel m_LogLevel = LogLevel::Info;
    MessageHandler m_OnMessage;
    TokenHandler m_OnToken;
    // Only the client's thread touches the token.
    std::string m_Token;
    std::thread m_Thread;
};

}  // namespace QBGame::Services
