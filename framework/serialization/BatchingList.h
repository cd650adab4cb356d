#pragma once

#include <cstddef>
#include <string_view>

#include "framework/data/Value.h"

namespace ZADidaz::Data {

/// Gathers the numbers of a message into one array of ints and one of floats, and hands them back in the same order.
/// A read past the end is logged, sets `error` and leaves the position where it was.
class BatchingList {
public:
    /// Takes an int, a float, a Vector2 or a Vector3 and gives null. Any other value comes back, for the caller to
    /// keep.
    Value Add(const Value& value);
    void Clear();

    IntArray IntBuffer() const { return m_IntBuffer; }
    FloatArray FloatBuffer() const { return m_FloatBuffer; }
    /// Reading starts again.
    void SetIntBuffer(IntArray buffer);
    void SetFloatBuffer(FloatArray buffer);

    int GetInteger(bool& error);
    /// NaN on failure.
    float GetFloat(bool& error);
    Engine::Vector2 GetVector2(bool& error);
    Engine::Vector3 GetVector3(bool& error);

private:
    const float* TakeFloats(std::size_t count, std::string_view failure, bool& error);

    IntArray m_IntBuffer;
    FloatArray m_FloatBuffer;
    std::size_t m_IntIndex = 0;
    std::size_t m_FloatIndex = 0;
};

}  // namespace ZADidaz::Data
