/*
 * Answers intersection, containment and distance questions, mostly in 2D and mostly by the sign
 * and size of Determinant. The work is done by the Vector2 forms and by the float form that yields
 * the circle's terms; the other float forms only repack their arguments. The forms for a plane
 * drop one axis, run the 2D test and, where they return points, lift these back into space. The 3D
 * segment test has no solution of its own: it combines the XY and XZ answers.
 */
#include "framework/math/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/VectorMath.h"
#include "framework/math/Planes.h"

namespace ZADidaz::Matht {
namespace {

// The two conversions of one plane. They must use the same axes in the same order, or a result
// comes back on the wrong ones.
struct AxisPlane {
    Engine::Vector2 (*flatten)(Engine::Vector3);
    Engine::Vector3 (*lift)(Engine::Vector2);
};

constexpr AxisPlane c_PlaneXY{EngineExtensions::XY, EngineExtensions::ToVector3XY};
constexpr AxisPlane c_PlaneXZ{EngineExtensions::XZ, EngineExtensions::ToVector3XZ};
constexpr AxisPlane c_PlaneYZ{EngineExtensions::YZ, EngineExtensions::ToVector3YZ};

bool BoxesOverlap(Engine::Vector2 start1, Engine::Vector2 end1, Engine::Vector2 start2, Engine::Vector2 end2) {
    // The corners may come in any order, and boxes that only touch count as overlapping.
    return !glm::any(glm::lessThan(glm::max(start1, end1), glm::min(start2, end2))) &&
           !glm::any(glm::greaterThan(glm::min(start1, end1), glm::max(start2, end2)));
}

/// Whether the quotient is outside [0, 1], without dividing.
bool IsOutsideUnitRange(float numerator, float denominator) {
    // The bounds follow the denominator's sign: -1 over -4 is inside, as 0.25, while 3 over -4 is
    // outside. Over a zero denominator only a zero numerator is inside, which lets segments on one
    // line through to the parallel test.
    return numerator < std::min(0.0f, denominator) || numerator > std::max(0.0f, denominator);
}

EResult IntersectSegmentsIn(AxisPlane plane, Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2,
                            Engine::Vector3 end2, float p, Engine::Vector3& point) {
    Engine::Vector2 flat{};
    const EResult result = SegmentsIntersect(plane.flatten(start1), plane.flatten(end1), plane.flatten(start2),
                                             plane.flatten(end2), p, flat);
    point = plane.lift(flat);
    return result;
}

bool IntersectCircleIn(AxisPlane plane, Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b,
                       Engine::Vector3& hit1, Engine::Vector3& hit2) {
    Engine::Vector2 flat1{};
    Engine::Vector2 flat2{};
    const bool hit = CircleSegmentIntersect(plane.flatten(center), r, plane.flatten(a), plane.flatten(b), flat1, flat2);
    hit1 = plane.lift(flat1);
    hit2 = plane.lift(flat2);
    return hit;
}

}  // namespace

EResult SegmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float p,
                          float& x, float& y) {
    Engine::Vector2 point{};
    const EResult result = SegmentsIntersect(Engine::Vector2(x1, y1), {x2, y2}, {x3, y3}, {x4, y4}, p, point);
    x = point.x;
    y = point.y;
    return result;
}

EResult SegmentsIntersect(Engine::Vector2 start1, Engine::Vector2 end1, Engine::Vector2 start2, Engine::Vector2 end2,
                          float p, Engine::Vector2& point) {
    point = {};
    const Engine::Vector2 first = end1 - start1;
    // Runs from end to start, unlike `first`. The signs of both numerators below rely on that.
    const Engine::Vector2 second = start2 - end2;
    const Engine::Vector2 gap = start1 - start2;
    // Cramer's rule: the share along the first segment is alongFirst / denominator, and that along
    // the second is Determinant(first, gap) / denominator. For (0, 0)-(2, 2) and (0, 2)-(2, 0) the
    // denominator is -8 and both numerators are -4, so both shares are 0.5 and the point is (1,
    // 1).
    const float denominator = Determinant(second, first);
    const float alongFirst = Determinant(gap, second);
    // The boxes are needed for separate segments on one line, such as (0, 0)-(1, 0) and (2, 0)-(3,
    // 0): all determinants are 0 there, and the range tests pass. Parallel segments side by side
    // have a numerator other than 0 and leave here too, so Parallel is left for those that overlap
    // or nearly do.
    if (!BoxesOverlap(start1, end1, start2, end2) || IsOutsideUnitRange(alongFirst, denominator) ||
        IsOutsideUnitRange(Determinant(first, gap), denominator)) {
        return EResult::DontIntersect;
    }
    // `p` must be above 0 to keep a zero determinant from the division. It is no angle, since the
    // determinant grows with both lengths: two segments of 0.01 at right angles reach only 0.0001.
    if (std::abs(denominator) < p) {
        return EResult::Parallel;
    }
    point = start1 + alongFirst / denominator * first;
    return EResult::Intersect;
}

EResult SegmentsIntersectXY(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point) {
    return IntersectSegmentsIn(c_PlaneXY, start1, end1, start2, end2, p, point);
}

EResult SegmentsIntersectXZ(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point) {
    return IntersectSegmentsIn(c_PlaneXZ, start1, end1, start2, end2, p, point);
}

EResult SegmentsIntersectYZ(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point) {
    return IntersectSegmentsIn(c_PlaneYZ, start1, end1, start2, end2, p, point);
}

EResult SegmentsIntersect(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                          float p, Engine::Vector3& point) {
    Engine::Vector3 pointXY{};
    const EResult inXY = SegmentsIntersectXY(start1, end1, start2, end2, p, pointXY);
    const EResult inXZ = SegmentsIntersectXZ(start1, end1, start2, end2, p, point);
    // XY gives x and y, and the XZ point adds z, which is 0 unless that shadow intersects as well.
    if (inXY == EResult::Intersect) {
        point = {pointXY.x, pointXY.y, point.z};
        return EResult::Intersect;
    }
    // Without a crossing in XY the answer and the point come from XZ. Level segments need this:
    // (0, 0, 0)-(2, 0, 2) and (0, 0, 2)-(2, 0, 0) are parallel in XY and meet at (1, 0, 1) in XZ.
    // A miss in XY still outweighs Parallel in XZ.
    return inXY == EResult::DontIntersect && inXZ == EResult::Parallel ? EResult::DontIntersect : inXZ;
}

bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2, float& dx, float& dy,
                            float& dr, float& d, float& delta) {
    dx = x2 - x1;
    dy = y2 - y1;
    dr = dx * dx + dy * dy;
    // Taken relative to the centre, so that |d| / sqrt(dr) is the distance from the centre to the
    // line.
    d = Determinant(x1 - cx, y1 - cy, x2 - cx, y2 - cy);
    // Not negative exactly when that distance is at most r, so a tangent counts as a hit. With r =
    // 5 around the origin and the line (3, -6)-(3, 6), dr is 144, d is 36 and delta is 3600 - 1296
    // = 2304.
    delta = r * r * dr - d * d;
    return delta >= 0.0f;
}

bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2) {
    return CircleSegmentIntersect(Engine::Vector2(cx, cy), r, {x1, y1}, {x2, y2});
}

bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2, float& hitX1,
                            float& hitY1, float& hitX2, float& hitY2) {
    Engine::Vector2 hit1{};
    Engine::Vector2 hit2{};
    const bool hit = CircleSegmentIntersect(Engine::Vector2(cx, cy), r, {x1, y1}, {x2, y2}, hit1, hit2);
    hitX1 = hit1.x;
    hitY1 = hit1.y;
    hitX2 = hit2.x;
    hitY2 = hit2.y;
    return hit;
}

bool CircleSegmentIntersect(Engine::Vector2 center, float r, Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 unused{};
    // One variable can take both hits, because they are only written.
    return CircleSegmentIntersect(center, r, a, b, unused, unused);
}

bool CircleSegmentIntersect(Engine::Vector2 center, float r, Engine::Vector2 a, Engine::Vector2 b,
                            Engine::Vector2& hit1, Engine::Vector2& hit2) {
    Engine::Vector2 direction{};
    float dr = 0.0f;
    float d = 0.0f;
    float delta = 0.0f;
    if (!CircleSegmentIntersect(center.x, center.y, r, a.x, a.y, b.x, b.y, direction.x, direction.y, dr, d, delta)) {
        hit1 = {};
        hit2 = {};
        return false;
    }
    // Divided by dr, this is the point of the line nearest to the centre, and `halfChord` leads
    // from there to either hit. For the line x = 3 above they come to (3, 0) and (0, 4), which
    // gives (3, 4) and (3, -4). The two points of the line must differ, or dr is 0.
    const Engine::Vector2 toMiddle(d * direction.y, -d * direction.x);
    // The sign makes the half chord point up, so swapping a and b does not swap the hits.
    // glm::sign would not do here: it gives 0 for a level line, and both hits would fall on the
    // middle.
    const Engine::Vector2 halfChord = Engine::Mathf::Sign(direction.y) * direction * std::sqrt(delta);
    hit1 = (toMiddle + halfChord) / dr + center;
    hit2 = (toMiddle - halfChord) / dr + center;
    return true;
}

bool CircleSegmentIntersectXY(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b) {
    return CircleSegmentIntersect(center.x, center.y, r, a.x, a.y, b.x, b.y);
}

bool CircleSegmentIntersectXY(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b,
                              Engine::Vector3& hit1, Engine::Vector3& hit2) {
    return IntersectCircleIn(c_PlaneXY, center, r, a, b, hit1, hit2);
}

bool CircleSegmentIntersectXZ(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b) {
    return CircleSegmentIntersect(center.x, center.z, r, a.x, a.z, b.x, b.z);
}

bool CircleSegmentIntersectXZ(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b,
                              Engine::Vector3& hit1, Engine::Vector3& hit2) {
    return IntersectCircleIn(c_PlaneXZ, center, r, a, b, hit1, hit2);
}

bool ParallelogramContainsPoint(float px, float py, float qx, float qy, float rx, float ry, float x, float y) {
    return ParallelogramContainsPoint({px, py}, {qx, qy}, {rx, ry}, {x, y});
}

bool ParallelogramContainsPoint(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r, Engine::Vector2 point) {
    // Signed, and the numerators change sign with it, so q and r may be swapped.
    const float area = Determinant(q - p, r - p);
    // `u` and `v` are the shares of the two edges that lead from p to the point. With p (0, 0), q
    // (4, 0), r (1, 2) and the point (3, 1), the area is 8, u is 5 / 8 and v is 4 / 8, so it is
    // inside. An area of 0 gives infinity or NaN, which fail the comparisons, so a flat shape
    // holds nothing.
    const float u = Determinant(point - p, r - p) / area;
    const float v = Determinant(q - p, point - p) / area;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

bool ParallelogramContainsPointXY(Engine::Vector3 p, Engine::Vector3 q, Engine::Vector3 r, Engine::Vector3 point) {
    return ParallelogramContainsPoint(p.x, p.y, q.x, q.y, r.x, r.y, point.x, point.y);
}

bool ParallelogramContainsPointXZ(Engine::Vector3 p, Engine::Vector3 q, Engine::Vector3 r, Engine::Vector3 point) {
    return ParallelogramContainsPoint(p.x, p.z, q.x, q.z, r.x, r.z, point.x, point.z);
}

bool IsInTriangle(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
    // Each is positive when the point is on the same side of an edge as the opposite corner.
    const Engine::Vector3 sides(IsInLeftSide(a, b, point) * IsInLeftSide(a, b, c),
                                IsInLeftSide(c, a, point) * IsInLeftSide(c, a, b),
                                IsInLeftSide(c, b, point) * IsInLeftSide(c, b, a));
    // A triangle without area makes all three products 0, which the first test rejects. In a real
    // one a point lies on two edges at most, at a corner, so the third product stays positive.
    return sides != Engine::VectorMath::Zero && sides.x >= 0.0f && sides.y >= 0.0f && sides.z >= 0.0f;
}

float IsInLeftSide(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 point) {
    // Twice the signed area of the triangle a, b, point; it is a distance from the line only after
    // division by the length of b - a.
    return Determinant(b - a, point - a);
}

float Determinant(float x1, float y1, float x2, float y2) {
    return x1 * y2 - y1 * x2;
}

float Determinant(Engine::Vector2 a, Engine::Vector2 b) {
    return Determinant(a.x, a.y, b.x, b.y);
}

void GetLineEquationCoef(Engine::Vector2 pointA, Engine::Vector2 pointB, float& a, float& b) {
    // The points must differ in x, as a vertical line has no such equation. (1, 2) and (3, 6) give
    // a = 2 and b = 0.
    a = (pointB.y - pointA.y) / (pointB.x - pointA.x);
    b = pointA.y - pointA.x * a;
}

Engine::Vector2 ClipToRect(Engine::Vector2 point, const Engine::Rect& rect) {
    const Engine::Vector2 center = rect.Center();
    // Each pass scales the offset from the centre until one axis is on the border. The second may
    // still be needed: with a 4 by 2 rectangle around (0, 0), the point (8, 2) becomes (4, 1)
    // after y and (2, 0.5) after x. A point inside is returned unchanged.
    for (const int axis : {1, 0}) {
        const int other = 1 - axis;
        const bool below = point[axis] < rect.Min()[axis];
        if (below || point[axis] > rect.Max()[axis]) {
            const float slope = (point[other] - center[other]) / (point[axis] - center[axis]);
            // Below the minimum the offset on `axis` is minus half the size, hence the negated
            // slope.
            point[other] = center[other] + rect.Size()[axis] * 0.5f * (below ? -slope : slope);
            point[axis] = below ? rect.Min()[axis] : rect.Max()[axis];
        }
    }
    return point;
}

bool IsBetween(Engine::Vector3 v, Engine::Vector3 c1, Engine::Vector3 c2, float p) {
    // `p` shifts the range and does not widen it: with corners at 0 and 1 and p = 0.1, an axis
    // accepts 0.1 to 1.1.
    return glm::all(glm::greaterThanEqual(v - p, glm::min(c1, c2))) &&
           glm::all(glm::lessThanEqual(v - p, glm::max(c1, c2)));
}

float GetSqrDistance(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point, bool& inSegment, float& ratio,
                     Engine::Vector3& projection) {
    const Engine::Vector3 direction = end - start;
    const float squaredLength = Engine::VectorMath::SqrMagnitude(direction);
    // The share along the segment, not yet clamped. A segment without length gets -1, which avoids
    // dividing by 0 and gives ratio 0, the start as projection and inSegment false.
    const float along = squaredLength > 0.0f ? glm::dot(point - start, direction) / squaredLength : -1.0f;
    inSegment = along >= 0.0f && along <= 1.0f;
    ratio = Engine::Mathf::Clamp01(along);
    // Beyond the end the end itself is taken, free of rounding. For (0, 0, 0)-(4, 0, 0) and the
    // point (5, 3, 0), `along` is 1.25, so the ratio is 1, the projection (4, 0, 0) and the
    // squared distance 1 + 9 = 10.
    projection = along > 1.0f ? end : start + ratio * direction;
    return Engine::VectorMath::SqrMagnitude(point - projection);
}

float GetDistance(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point, bool& inSegment, float& ratio,
                  Engine::Vector3& projection) {
    return std::sqrt(GetSqrDistance(start, end, point, inSegment, ratio, projection));
}

float SquareDist(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

float SquareDistXY(Engine::Vector3 a, Engine::Vector3 b) {
    return SquareDist(a.x, a.y, b.x, b.y);
}

float SquareDistXZ(Engine::Vector3 a, Engine::Vector3 b) {
    return SquareDist(a.x, a.z, b.x, b.z);
}

bool AreNearXY(Engine::Vector3 a, Engine::Vector3 b, float minSquareDist) {
    // The limit is a squared distance, and itself excluded: 9 accepts points less than 3 apart.
    return SquareDistXY(a, b) < minSquareDist;
}

bool AreNearXZ(Engine::Vector3 a, Engine::Vector3 b, float minSquareDist) {
    return SquareDistXZ(a, b) < minSquareDist;
}

}  // namespace ZADidaz::Matht
