#pragma once

#include <functional>
#include <utility>

namespace ZADidaz {

/// Calls a callback that may be empty. It runs from a copy, so it may replace or drop itself.
template <class... Parameters, class... Arguments>
void CallIfSet(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

}  // namespace ZADidaz
