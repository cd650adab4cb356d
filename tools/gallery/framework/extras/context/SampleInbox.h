#pragma once

#include <string>
#include <vector>

namespace ZADidaz::Samples {

/// The lines the sample title's messages write when they are executed, oldest first. Main thread only.
class SampleInbox {
public:
    static std::vector<std::string>& Lines();
    static void Add(std::string line);
};

}  // namespace ZADidaz::Samples
