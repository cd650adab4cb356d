/*
 * Evaluates a cubic segment between its two inner points and appends evenly spaced values of t to
 * a caller's list. To follow a longer run, sample, slide the window with UpdateP3 and sample
 * again, pushing the last point only for the final segment so joints are not doubled.
 */
#include "framework/splines/Catmull.h"

#include <string>

#include "framework/log/QBLog.h"

namespace ZADidaz::Spline {

Catmull::Catmull(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3)
    : m_P0(p0), m_P1(p1), m_P2(p2), m_P3(p3) {}

// From 0 by 1 to 4 gives outer points -1 and 7.
Catmull::Catmull(Engine::Vector3 from, Engine::Vector3 almostBy, Engine::Vector3 to)
    : m_P0(2.0f * from - almostBy), m_P1(from), m_P2(to), m_P3(2.0f * to - almostBy) {}

Engine::Vector3 Catmull::ComputeValue(float t) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const Engine::Vector3 linear = (m_P2 - m_P0) * t;
    const Engine::Vector3 square = (2.0f * m_P0 - 5.0f * m_P1 + 4.0f * m_P2 - m_P3) * t2;
    const Engine::Vector3 cube = (3.0f * m_P1 - m_P0 - 3.0f * m_P2 + m_P3) * t3;
    // At t = 0 only P1 remains; at t = 1 the terms cancel to P2.
    return 0.5f * (2.0f * m_P1 + linear + square + cube);
}

void Catmull::Sample(Points* points, int sampleAmount, bool pushLast) const {
    if (!points) {
        QBLog::LogRed("Error", "Catmull.Sample() failed - List<Vector3> points is null");
        return;
    }
    if (sampleAmount < 1) {
        QBLog::LogRed("Error",
                      "Catmull.Sample() failed - sampleAmount must be positive and non null to prevent division by "
                      "zero - sampleAmount: " +
                          std::to_string(sampleAmount));
        return;
    }
    const float step = 1.0f / static_cast<float>(sampleAmount);
    // An amount of 4 gives t = 0, 0.25, 0.5 and 0.75, plus 1 with pushLast.
    const int last = pushLast ? sampleAmount : sampleAmount - 1;
    for (int i = 0; i <= last; ++i) {
        points->push_back(ComputeValue(static_cast<float>(i) * step));
    }
}

void Catmull::Sample(std::shared_ptr<Points>& points, int sampleAmount, bool pushLast) const {
    if (!points) {
        points = std::make_shared<Points>();
    }
    Sample(points.get(), sampleAmount, pushLast);
}

void Catmull::UpdateP3(Engine::Vector3 newP3) {
    // Oldest first: the reverse order would spread newP3 over all four.
    m_P0 = m_P1;
    m_P1 = m_P2;
    m_P2 = m_P3;
    m_P3 = newP3;
}

}  // namespace ZADidaz::Spline
