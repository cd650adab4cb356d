#pragma once

namespace Quorvel {

/// The switch for unloading assets that nothing uses. Nothing in the app calls it. Class-wide; main thread only.
class GarbageCollectorQv {
public:
    /// Switches it on and unloads every unused asset now.
    static void EnableGarbageCollection();
    static void DisableGarbageCollection();
    static bool IsEnabled();
};

}  // namespace Quorvel
