#pragma once
// Level readings of the audio layer.
// Threading: pure functions.

#include "bassApi.h"

namespace bassimpl {

// Packs two channel peaks (0..32768) into one level reading: left in the low 16 bits, right in
// the high 16 bits. A full-scale right peak is packed as 32767, so that a reading is negative
// as a signed number only when it is the error value: callers treat any negative reading as
// "no level", and a loud passage must not blank the meter.
DWORD PackLevels(int left, int right);

} // namespace bassimpl
