/*
 * Builds the readable text of a failed backend call.
 */
#include "online/backend/PlayFabError.h"

namespace Quorvel::Backend {

std::string PlayFabError::GenerateErrorReport() const {
    std::string report = ApiEndpoint + ": " + ErrorMessage;
    // The map is walked in key order and repeats the name on each line: Name with texts a and b
    // adds "Name: a" and "Name: b".
    for (const auto& [name, lines] : ErrorDetails) {
        for (const std::string& line : lines) {
            report += "\n" + name + ": " + line;
        }
    }
    return report;
}

}  // namespace Quorvel::Backend
