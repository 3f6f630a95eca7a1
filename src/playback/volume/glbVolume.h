#pragma once
// Volume numbers between the volume bar (positions 0..100) and the audio library (fractions 0.0
// to 1.0), level readings of a stream, and the audio library's volume and level operations as
// the volume classes use them (replaceable, so the logic can be exercised without sound).
// Threading: main thread (the conversions are pure and safe anywhere).

#include "glbDecl.h"

// A position as the library's fraction: p / 100.
float VolumePositionToFraction(Integer position);
// A fraction from the library as a position: f x 100 rounded to the nearest integer (halves to
// even), clamped to 0..100 (so the library's failure value -1 gives 0).
Integer VolumeFractionToPosition(float fraction);

// number x numerator / denominator, computed in 64 bits and rounded to the nearest integer
// (halves away from zero); -1 when the denominator is 0.
Integer MulDiv(Integer number, Integer numerator, Integer denominator);

// A level reading of the library (low 16 bits left, high 16 bits right, each 0..32768) as two
// percentages 0..100. A reading that is negative as a signed 32-bit number (the library's error
// value, or a right half of 32768) gives 0 and 0, and false.
bool LevelsFromReading(Cardinal reading, Integer& left, Integer& right);

// The audio library's operations the volume classes need.
class TAudioVolumeOps {
public:
    virtual ~TAudioVolumeOps() = default;
    virtual void SetGlobalVolume(float fraction) = 0;
    // -1 when the volume cannot be read.
    virtual float GetGlobalVolume() = 0;
    virtual void SetChannelVolume(Cardinal stream, float fraction) = 0;
    virtual Cardinal GetChannelLevel(Cardinal stream) = 0;
};

// The real operations of the audio library (a process-wide object).
TAudioVolumeOps& BassVolumeOps();
