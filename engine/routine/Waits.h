#pragma once

namespace engine {

// What a routine can wait for. A wait only describes the wait, so one object may be shared by any
// number of routines at once.

// Resumes on the first frame whose scene time has reached the end of the wait.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }

private:
    float seconds_;
};

// Resumes after the after-update hooks (and rendering) of the current frame.
class WaitForEndOfFrame {};

// Resumes after the next physics step.
class WaitForPhysicsStep {};

// Resumes in the routine phase of the next frame.
class WaitForNextFrame {};

}  // namespace engine
