/*
 * Packs two clamped channel peaks into one 32-bit level reading.
 */
#include "bassLevels.h"

#include <algorithm>

namespace bassimpl {

DWORD PackLevels(int left, int right) {
    return DWORD(std::clamp(left, 0, 32768)) | (DWORD(std::clamp(right, 0, 32767)) << 16);
}

} // namespace bassimpl
