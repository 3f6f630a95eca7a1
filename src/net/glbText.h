#pragma once
// Small text helpers of the network subsystem. Pure functions; safe on any thread.

#include <QString>

// Removes leading and trailing characters up to U+0020 (blanks and control characters).
QString TrimText(const QString& s);
QString TrimLeftText(const QString& s);
QString TrimRightText(const QString& s);
// Whether `s` begins with `prefix`, letter case ignored.
bool StartsTextCI(const QString& s, const QString& prefix);
