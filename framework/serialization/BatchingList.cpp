#include "framework/serialization/BatchingList.h"

#include <fmt/format.h>

#include <limits>

#include "framework/log/QBLog.h"

namespace ZADidaz::Data {

Value BatchingList::Add(const Value& value) {
    if (const auto integer = value.TryAs<int>()) {
        m_IntBuffer.push_back(*integer);
    } else if (const auto number = value.TryAs<float>()) {
        m_FloatBuffer.push_back(*number);
    } else if (const auto flat = value.TryAs<Engine::Vector2>()) {
        m_FloatBuffer.insert(m_FloatBuffer.end(), {flat->x, flat->y});
    } else if (const auto vector = value.TryAs<Engine::Vector3>()) {
        m_FloatBuffer.insert(m_FloatBuffer.end(), {vector->x, vector->y, vector->z});
    } else {
        return value;
    }
    return {};
}

void BatchingList::Clear() {
    SetIntBuffer({});
    SetFloatBuffer({});
}

void BatchingList::SetIntBuffer(IntArray buffer) {
    m_IntBuffer = std::move(buffer);
    m_IntIndex = 0;
}

void BatchingList::SetFloatBuffer(FloatArray buffer) {
    m_FloatBuffer = std::move(buffer);
    m_FloatIndex = 0;
}

int BatchingList::GetInteger(bool& error) {
    error = m_IntIndex >= m_IntBuffer.size();
    if (error) {
        QBLog::Log("Error", fmt::format("BatchingList.GetInteger: no more ints in buffer - {} - {}", m_IntBuffer.size(),
                                        m_IntIndex));
        return 0;
    }
    return m_IntBuffer[m_IntIndex++];
}

const float* BatchingList::TakeFloats(std::size_t count, std::string_view failure, bool& error) {
    error = m_FloatIndex + count > m_FloatBuffer.size();
    if (error) {
        QBLog::Log("Error", fmt::format("{} - {} - {}", failure, m_FloatBuffer.size(), m_FloatIndex));
        return nullptr;
    }
    m_FloatIndex += count;
    return &m_FloatBuffer[m_FloatIndex - count];
}

float BatchingList::GetFloat(bool& error) {
    const float* floats = TakeFloats(1, "BatchingList.GetFloat: no more floats in buffer", error);
    return floats != nullptr ? floats[0] : std::numeric_limits<float>::quiet_NaN();
}

Engine::Vector2 BatchingList::GetVector2(bool& error) {
    const float* floats = TakeFloats(2, "BatchingList.GetVector2: not enough floats in buffer", error);
    return floats != nullptr ? Engine::Vector2(floats[0], floats[1]) : Engine::Vector2(0.0f);
}

Engine::Vector3 BatchingList::GetVector3(bool& error) {
    const float* floats = TakeFloats(3, "BatchingList.GetVector3: not enough floats in buffer", error);
    return floats != nullptr ? Engine::Vector3(floats[0], floats[1], floats[2]) : Engine::Vector3(0.0f);
}

}  // namespace ZADidaz::Data
