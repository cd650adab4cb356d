#pragma once

/// The frame clock, in seconds. It moves only when the frame loop advances it: by the time that really passed in a
/// program, by a chosen step in a test. Main thread only, but for Now() and Real().
namespace Engine::Time {

int FrameCount();

/// Scaled time at the start of the frame, and since the frame before (the fixed step inside a fixed update).
float Now();
double NowPrecise();
float Delta();

float Unscaled();
float UnscaledDelta();

/// The unscaled time, which also counts the whole of a long stall.
float Real();
double RealPrecise();

float Scale();
void SetScale(float scale);

float FixedDelta();
void SetFixedDelta(float seconds);

/// Begins a frame. Scaled time takes a third of a second at most.
void Advance(double realSeconds);

/// True, and inside a fixed step until the next call, while a step is due.
bool NextFixedStep();

}  // namespace Engine::Time
