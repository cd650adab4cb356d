#pragma once

namespace Engine {

/// How the process's heap gives back what the program frees. Pictures, their copies in the graphics driver, meshes
/// and render targets come and go with the screens; left to itself, the allocator raises the size from which a block
/// gets a mapping of its own to that of the largest block freed so far, and from then on keeps every freed picture in
/// its arenas, where the next smaller blocks split it: the process then grows with use although what it holds does not.
/// Main thread.
namespace Heap {

/// Blocks of c_OwnMappingBytes and more get a mapping each, which goes back to the system when they are freed. The
/// frame loop calls it; the first call counts.
void KeepLargeBlocksApart();

/// Asks that the pages that the arenas hold free go back to the system once this frame's destroyed objects are freed:
/// after an unload of unused assets, say.
void RequestTrim();

/// The frame loop calls it once the destroyed objects are freed. True when pages were given back.
bool TrimIfRequested();

inline constexpr int c_OwnMappingBytes = 256 * 1024;

}  // namespace Heap

}  // namespace Engine
