#pragma once
// The program's name as its windows, the tray and the desktop show it.

#include "clsFileVersionInfo.h"

#include <QString>

inline QString AppTitle() {
    return QString::fromUtf8(ProductTitle);
}
