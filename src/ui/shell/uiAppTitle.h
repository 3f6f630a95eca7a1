#pragma once
// The program's name as its windows, the tray and the desktop show it.

#include <QString>

inline QString AppTitle() {
    return QStringLiteral("Quorvanel Radio");
}
