#include "glbText.h"

namespace {
bool IsTrimmed(QChar c) {
    return c.unicode() <= 0x20;
}
} // namespace

QString TrimText(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && IsTrimmed(s[first]))
        ++first;
    while (last > first && IsTrimmed(s[last - 1]))
        --last;
    return s.mid(first, last - first);
}

QString TrimLeftText(const QString& s) {
    qsizetype first = 0;
    while (first < s.size() && IsTrimmed(s[first]))
        ++first;
    return s.mid(first);
}

QString TrimRightText(const QString& s) {
    qsizetype last = s.size();
    while (last > 0 && IsTrimmed(s[last - 1]))
        --last;
    return s.left(last);
}

bool StartsTextCI(const QString& s, const QString& prefix) {
    return s.startsWith(prefix, Qt::CaseInsensitive);
}
