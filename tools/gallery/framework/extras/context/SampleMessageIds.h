#pragma once

namespace ZADidaz::Samples {

/// The sample title's own recreation id, after the message kind.
enum class ESampleMessage { Cheer = 0, Score = 1, EndSync = 2 };

/// Registers the recreators of the sample title's messages.
void RegisterSampleRecreators();

}  // namespace ZADidaz::Samples
