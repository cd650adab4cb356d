#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace ZADidaz::Matht {

enum class EResult { DontIntersect, Intersect, Parallel };

/// Segments whose determinant is smaller than `p` count as parallel. The point is zero unless they intersect, and
/// always zero on the third axis of a plane.
EResult SegmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float p,
                          float& x, float& y);
EResult SegmentsIntersect(Engine::Vector2 start1, Engine::Vector2 end1, Engine::Vector2 start2, Engine::Vector2 end2,
                          float p, Engine::Vector2& point);
EResult SegmentsIntersectXY(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point);
EResult SegmentsIntersectXZ(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point);
EResult SegmentsIntersectYZ(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                            float p, Engine::Vector3& point);
/// Compares the segments' shadows on XY and XZ, so segments that pass each other can still intersect.
EResult SegmentsIntersect(Engine::Vector3 start1, Engine::Vector3 end1, Engine::Vector3 start2, Engine::Vector3 end2,
                          float p, Engine::Vector3& point);

/// These test the whole line through the two points. The first gives the terms of the equation: `dr` is the squared
/// distance of the points, `delta` the discriminant. The hits are zero on a miss.
bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2, float& dx, float& dy,
                            float& dr, float& d, float& delta);
bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2);
bool CircleSegmentIntersect(float cx, float cy, float r, float x1, float y1, float x2, float y2, float& hitX1,
                            float& hitY1, float& hitX2, float& hitY2);
bool CircleSegmentIntersect(Engine::Vector2 center, float r, Engine::Vector2 a, Engine::Vector2 b);
bool CircleSegmentIntersect(Engine::Vector2 center, float r, Engine::Vector2 a, Engine::Vector2 b,
                            Engine::Vector2& hit1, Engine::Vector2& hit2);
bool CircleSegmentIntersectXY(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b);
bool CircleSegmentIntersectXY(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b,
                              Engine::Vector3& hit1, Engine::Vector3& hit2);
bool CircleSegmentIntersectXZ(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b);
bool CircleSegmentIntersectXZ(Engine::Vector3 center, float r, Engine::Vector3 a, Engine::Vector3 b,
                              Engine::Vector3& hit1, Engine::Vector3& hit2);

/// `q` and `r` are the corners next to `p`. The edges belong to it.
bool ParallelogramContainsPoint(float px, float py, float qx, float qy, float rx, float ry, float x, float y);
bool ParallelogramContainsPoint(Engine::Vector2 p, Engine::Vector2 q, Engine::Vector2 r, Engine::Vector2 point);
bool ParallelogramContainsPointXY(Engine::Vector3 p, Engine::Vector3 q, Engine::Vector3 r, Engine::Vector3 point);
bool ParallelogramContainsPointXZ(Engine::Vector3 p, Engine::Vector3 q, Engine::Vector3 r, Engine::Vector3 point);

/// The edges belong to it; a triangle without area holds nothing.
bool IsInTriangle(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
/// Positive on the left of the direction from a to b, 0 on the line.
float IsInLeftSide(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 point);
float Determinant(float x1, float y1, float x2, float y2);
float Determinant(Engine::Vector2 a, Engine::Vector2 b);
/// The line through both is y = a * x + b.
void GetLineEquationCoef(Engine::Vector2 pointA, Engine::Vector2 pointB, float& a, float& b);
/// Moves a point outside the rectangle towards its centre, as far as the border.
Engine::Vector2 ClipToRect(Engine::Vector2 point, const Engine::Rect& rect);
/// Whether `v`, less `p` on each axis, lies in the box of the two corners, faces included.
bool IsBetween(Engine::Vector3 v, Engine::Vector3 c1, Engine::Vector3 c2, float p);

/// From the point to its `projection`, the nearest point of the segment, which lies at `ratio` along it.
float GetSqrDistance(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point, bool& inSegment, float& ratio,
                     Engine::Vector3& projection);
float GetDistance(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 point, bool& inSegment, float& ratio,
                  Engine::Vector3& projection);
float SquareDist(float x1, float y1, float x2, float y2);
float SquareDistXY(Engine::Vector3 a, Engine::Vector3 b);
float SquareDistXZ(Engine::Vector3 a, Engine::Vector3 b);
bool AreNearXY(Engine::Vector3 a, Engine::Vector3 b, float minSquareDist);
bool AreNearXZ(Engine::Vector3 a, Engine::Vector3 b, float minSquareDist);

}  // namespace ZADidaz::Matht
