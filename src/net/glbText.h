#pragma once
// Small text helpers of the network subsystem. Pure functions; safe on any thread.

#include "glbDecl.h"

#include <QString>

// Removes leading characters up to U+0020 (blanks and control characters); both sides at once
// is TrimBlanks of glbDecl.h.
QString TrimLeftText(const QString& s);
// Whether `s` begins with `prefix`, letter case ignored.
bool StartsTextCI(const QString& s, const QString& prefix);
