#pragma once
// The motion rules of a scroll view along one axis, as plain functions of numbers so that they
// can be checked without any objects: how far dragged content may overshoot, how a released
// fling slows down, and how overshot content springs back.
namespace runtime::scroll {

// Content dragged `overStretch` units past its bound moves only this far past it: the further
// it is pulled the less it follows, and it never gets a whole view size away.
float rubberDelta(float overStretch, float viewSize);

// Released velocity after `dt` seconds of deceleration. `decelerationRate` is the share of the
// velocity left after one second (0 stops at once, 1 never slows). Below `kRestSpeed` units
// per second the content is at rest.
inline constexpr float kRestSpeed = 1.0f;
float decelerate(float velocity, float decelerationRate, float dt);

// One step of a critically damped spring from `current` towards `target`; `velocity` is the
// spring's state and is updated. `smoothTime` is roughly the time to get there. Never
// overshoots the target.
float springStep(float current, float target, float& velocity, float smoothTime, float dt);

// How far content spanning [contentMin, contentMax] has to move to sit inside the view
// [viewMin, viewMax]: 0 when it already covers the view as far as it can. Content smaller
// than the view counts as the view's size, grown around the content's pivot share
// `pivot` (0 = its min edge stays, 1 = its max edge stays).
float boundsOffset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot);

// 0 with the content's min edge on the view's min edge, 1 with its max edge on the view's max
// edge; outside [0, 1] while overshooting. Content no larger than the view reads 0 when it sits
// at or above the view's min edge, 1 below.
float normalizedPosition(float contentMin, float contentMax, float viewMin, float viewMax);
// The shift that puts the content at normalized position `value`.
float shiftForNormalized(float contentMin, float contentMax, float viewMin, float viewMax, float value);

}  // namespace runtime::scroll
