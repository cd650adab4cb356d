#include <optional>
#include <string>

#include "engine/core/reflection/Boxed.h"

namespace Quorvel::Reflection {
namespace {

// Content and bound events hand plain text to fields whose text may be absent, as text variables hold it.
const Engine::ImplicitConversion<std::string, std::optional<std::string>> c_TextToOptionalText;

}  // namespace
}  // namespace Quorvel::Reflection
