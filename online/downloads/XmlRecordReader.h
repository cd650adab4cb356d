#pragma once

#include <string_view>

#include "engine/core/reflection/Node.h"

namespace Quorvel::PlayfabOnline::XmlRecordReader {

/// The document as a tree that a described record reads: the root element stands for the record, attributes and
/// child elements for its members, the text of an element without children for its value, and children that share
/// one name, when there are several, for a list. Throws `Engine::DataError` for a malformed text.
Engine::Node Read(std::string_view text);

}  // namespace Quorvel::PlayfabOnline::XmlRecordReader
