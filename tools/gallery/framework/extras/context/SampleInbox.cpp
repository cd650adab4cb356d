/*
 * Keeps the lines in the engine's process state instead of in a static of its own.
 */
#include "tools/gallery/framework/extras/context/SampleInbox.h"

#include "engine/core/object/ProcessState.h"

namespace ZADidaz::Samples {
namespace {

// A type of its own, as the process state is looked up by type.
struct InboxLines {
    std::vector<std::string> Lines;
};

}  // namespace

// Returns the stored list itself, so a caller's changes stay.
std::vector<std::string>& SampleInbox::Lines() {
    return Engine::ProcessState<InboxLines>().Lines;
}

void SampleInbox::Add(std::string line) {
    Lines().push_back(std::move(line));
}

}  // namespace ZADidaz::Samples
