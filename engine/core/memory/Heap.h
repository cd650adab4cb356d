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

/// Asks for the same once the frames after a change of screen have settled: the screen's first frames compile its
/// shaders and rasterise its glyphs, and free most of what that took. A new request puts it off again. While the
/// screen stays, the trim comes again every c_RepeatFrames, for what the threads that it started free later.
void RequestSettledTrim();

/// True in the frame at whose end a settled trim is made: the moment for other clearing up to go first.
bool SettledTrimIsDue();

/// What a frame's end did about the heap's free pages.
enum class TrimResult {
    NotDue,            ///< no trim was requested or due
    NothingGivenBack,  ///< the allocator was asked, and gave no page back (a sanitizer's allocator never does)
    PagesGivenBack,    ///< the allocator gave pages back to the system
};

/// The frame loop calls it at the end of each frame, once the destroyed objects are freed.
TrimResult TrimIfRequested();

inline constexpr int c_OwnMappingBytes = 256 * 1024;
/// Frames from a settled trim's request to the trim: two seconds at 60 a second, past a screen's transition.
inline constexpr int c_SettleFrames = 120;
/// Half a minute at 60 frames a second.
inline constexpr int c_RepeatFrames = 1800;

}  // namespace Heap

}  // namespace Engine
