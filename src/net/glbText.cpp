/*
 * Text helpers: left trimming of blanks and controls, and prefix tests that ignore case.
 */
#include "glbText.h"

namespace {
bool IsTrimmed(QChar c) {
    // Tabs, CR and NUL are trimmed like spaces.
    return c.unicode() <= 0x20;
}
} // namespace

QString TrimLeftText(const QString& s) {
    qsizetype first = 0;
    while (first < s.size() && IsTrimmed(s[first]))
        ++first;
    return s.mid(first);
}

bool StartsTextCI(const QString& s, const QString& prefix) {
    return s.startsWith(prefix, Qt::CaseInsensitive);
}
