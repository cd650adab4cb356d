#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace Testing {

/// How a body run by RunBounded ended.
enum class ChildEnd { Passed, Failed, Crashed, Hung };

/// Runs the body in a forked child whose address space may grow by `megabytes` at most, so that a fault that would
/// take gigabytes fails there instead of taking the machine, and kills the child when it has not ended after
/// `patience`, so that one that would hang ends too. Only the calling thread lives on in the child: the body should
/// not wait for another. Under a sanitizer, whose allocator reserves terabytes, the address space is not limited.
ChildEnd RunBounded(const std::function<bool()>& body, std::size_t megabytes,
                    std::chrono::seconds patience = std::chrono::seconds(60));

}  // namespace Testing
