/*
 * Resizes a texture on the CPU, with bilinear or nearest-pixel sampling. ThreadedScale copies the
 * pixels into a shared job, splits the new rows into bands, and runs one band on the calling
 * thread and the others on worker threads. The texture itself is touched by the calling thread
 * alone, before the workers start and after they have been joined.
 */
#include "app/toolkit/textures/TextureScale.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/device/Device.h"
#include "engine/graphics/textures/Texture2D.h"

namespace QBGame {
namespace {

/// What the bands read and write. The bands write disjoint rows of `newColors` and read the rest only.
struct ScaleJob {
    std::vector<Engine::Color> texColors;
    std::vector<Engine::Color> newColors;
    int w = 0;
    int h = 0;
    float ratioX = 0.0f;
    float ratioY = 0.0f;
    int w2 = 0;
    // Bands completed so far; atomic because several threads increment it.
    std::atomic<int> finishCount = 0;
};

Engine::Color ColorLerpUnclamped(const Engine::Color& c1, const Engine::Color& c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

void BilinearScale(ScaleJob& job, TextureScale::ThreadData band) {
    for (int y = band.start; y < band.end; ++y) {
        // Maps the new row to a source position and splits it into a whole row and a fraction.
        // Going from 4 rows to 8 the ratio is 0.375, so y = 7 gives 2.625: row 2 blended with row
        // 3 at 0.625.
        const int yFloor = std::min(static_cast<int>(std::floor(static_cast<float>(y) * job.ratioY)), job.h - 1);
        const float yLerp = static_cast<float>(y) * job.ratioY - static_cast<float>(yFloor);
        const int y1 = yFloor * job.w;
        // The neighbour is clamped, so the last source row blends with itself instead of reading
        // past the picture.
        const int y2 = std::min(yFloor + 1, job.h - 1) * job.w;
        for (int x = 0; x < job.w2; ++x) {
            const int xFloor = std::min(static_cast<int>(std::floor(static_cast<float>(x) * job.ratioX)), job.w - 1);
            const float xLerp = static_cast<float>(x) * job.ratioX - static_cast<float>(xFloor);
            const int xNext = std::min(xFloor + 1, job.w - 1);
            const Engine::Color top = ColorLerpUnclamped(job.texColors[y1 + xFloor], job.texColors[y1 + xNext], xLerp);
            const Engine::Color bottom =
                ColorLerpUnclamped(job.texColors[y2 + xFloor], job.texColors[y2 + xNext], xLerp);
            job.newColors[y * job.w2 + x] = ColorLerpUnclamped(top, bottom, yLerp);
        }
    }
    ++job.finishCount;
}

void PointScale(ScaleJob& job, TextureScale::ThreadData band) {
    const int last = static_cast<int>(job.texColors.size()) - 1;
    for (int y = band.start; y < band.end; ++y) {
        // Truncation picks the source row: from 4 rows to 8 the ratio is 0.5, so new rows 6 and 7
        // both read row 3.
        const int row = std::min(static_cast<int>(job.ratioY * static_cast<float>(y)), job.h - 1);
        const float rowStart = static_cast<float>(row * job.w);
        for (int x = 0; x < job.w2; ++x) {
            // The float sum may round past the last pixel of the row, or of the picture.
            const int column = std::min(static_cast<int>(job.ratioX * static_cast<float>(x)), job.w - 1);
            const int index = std::min(static_cast<int>(rowStart + static_cast<float>(column)), last);
            job.newColors[y * job.w2 + x] = job.texColors[index];
        }
    }
    ++job.finishCount;
}

}  // namespace

void TextureScale::Bilinear(Engine::Texture2D& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true);
}

void TextureScale::Point(Engine::Texture2D& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, false);
}

std::vector<TextureScale::ThreadData> TextureScale::Bands(int newHeight) {
    const int processors = std::max(Engine::Device::Profile().ProcessorCount, 1);
    // Never more bands than rows, so no band is empty. A single processor or a single row gives
    // one band and no extra thread.
    const int count = std::min(processors, newHeight);
    if (count < 2) {
        return {ThreadData(0, newHeight)};
    }
    const int slice = newHeight / count;
    std::vector<ThreadData> bands;
    for (int i = 0; i < count - 1; ++i) {
        bands.emplace_back(slice * i, slice * (i + 1));
    }
    // The last band takes the remainder of the division. Ten rows on four processors give a slice
    // of 2 and the bands 0-2, 2-4, 4-6 and 6-10, each end exclusive.
    bands.emplace_back(slice * (count - 1), newHeight);
    return bands;
}

void TextureScale::ThreadedScale(Engine::Texture2D& texture, int newWidth, int newHeight, bool useBilinear) {
    // Sizes below 1 become 1, which keeps the divisions below and the band list valid.
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    ScaleJob job;
    job.texColors = texture.GetPixels();
    job.newColors.resize(static_cast<size_t>(newWidth) * newHeight);
    job.w = texture.Width();
    job.h = texture.Height();
    if (useBilinear) {
        // Uses the source size minus one because sampling runs between pixel positions. For a
        // source one pixel wide the inner division gives infinity and the ratio becomes 0, so each
        // sample reads column 0.
        job.ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(job.w - 1));
        job.ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(job.h - 1));
    } else {
        job.ratioX = static_cast<float>(job.w) / static_cast<float>(newWidth);
        job.ratioY = static_cast<float>(job.h) / static_cast<float>(newHeight);
    }
    job.w2 = newWidth;
    const auto scale = useBilinear ? &BilinearScale : &PointScale;

    const std::vector<ThreadData> bands = Bands(newHeight);
    std::vector<std::thread> workers;
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
        // The workers hold a reference to the job on this stack frame, so the function must not
        // return before they are joined.
        workers.emplace_back(scale, std::ref(job), bands[i]);
    }
    // The calling thread does the last band itself: four bands need three workers.
    scale(job, bands.back());
    while (job.finishCount.load() < static_cast<int>(bands.size())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    // The texture takes its new size first, since the new pixel array fits only that size.
    texture.Reinitialize(newWidth, newHeight);
    texture.SetPixels(job.newColors);
    texture.Apply();
}

}  // namespace QBGame
