#pragma once

#include <vector>

namespace Engine {
class Texture2D;
}

namespace QBGame {

/// Resizes a texture in place, by bilinear filtering or by point sampling. The destination rows are split into as
/// many bands as the device has processors; worker threads fill all but the last, which the calling thread fills
/// before it waits for the others. One scaling at a time, from the main thread.
class TextureScale {
public:
    /// A band of destination rows, [start, end).
    struct ThreadData {
        ThreadData(int s, int e) : start(s), end(e) {}
        int start;
        int end;

        bool operator==(const ThreadData&) const = default;
    };

    /// Each new side is at least 1 pixel, and samples never fall outside the source, whatever its size.
    static void Bilinear(Engine::Texture2D& texture, int newWidth, int newHeight);
    static void Point(Engine::Texture2D& texture, int newWidth, int newHeight);

    /// How `newHeight` rows are split: the last band, for the calling thread, takes the remainder.
    static std::vector<ThreadData> Bands(int newHeight);

private:
    static void ThreadedScale(Engine::Texture2D& texture, int newWidth, int newHeight, bool useBilinear);
};

}  // namespace QBGame
