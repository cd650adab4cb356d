// The push service's answers to a fetch of messages, read as the push client reads them. The reader refuses
// nothing: an answer or an entry out of form gives no message, so any exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/push/PushMessageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    for (const QBGame::Services::PushMessage& message : QBGame::Services::ReadPushMessages(answer)) {
        // What the log and the notifications panel show of it.
        std::string shown = message.From + message.Link.value_or("");
        if (message.Notification) {
            shown += message.Notification->Title + message.Notification->Body;
        }
        for (const auto& [key, value] : message.Data) {
            shown += key + value;
        }
    }
    return 0;
}
