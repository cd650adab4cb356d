#pragma once

#include <string_view>
#include <vector>

#include "online/push/PushMessage.h"

namespace QBGame::Services {

/// The messages of the push service's answer to a fetch, in its order. An answer that is no JSON list gives none, and
/// an entry that is not in the form of a message is skipped; members of another kind than the form's read as absent.
/// Any thread may call.
std::vector<PushMessage> ReadPushMessages(std::string_view answer);

}  // namespace QBGame::Services
