/*
 * Builds and combines two-form texts. The constructor keeps the UTF-8 source as the English form
 * and asks QCoreApplication::translate for the shown form. Each arg overload and operator+ applies
 * the same QString operation to each form on its own, so the log and the user see the same
 * substitutions.
 */
#include "LocalText.h"

#include <QCoreApplication>

TLocalText::TLocalText(const char* context, const char* source)
    : FEnglish(QString::fromUtf8(source)), FShown(QCoreApplication::translate(context, source)) {}

TLocalText TLocalText::arg(const QString& a) const {
    return {FEnglish.arg(a), FShown.arg(a)};
}

TLocalText TLocalText::arg(const QString& a, const QString& b) const {
    return {FEnglish.arg(a, b), FShown.arg(a, b)};
}

TLocalText TLocalText::arg(const QString& a, const QString& b, const QString& c) const {
    return {FEnglish.arg(a, b, c), FShown.arg(a, b, c)};
}

TLocalText TLocalText::arg(const QString& a, const QString& b, const QString& c,
                           const QString& d) const {
    return {FEnglish.arg(a, b, c, d), FShown.arg(a, b, c, d)};
}

// A TLocalText argument gives its English form to the English result and its shown form to the
// shown result, so a nested translated text never mixes languages within one form.
TLocalText TLocalText::arg(const QString& a, const TLocalText& b) const {
    return {FEnglish.arg(a, b.FEnglish), FShown.arg(a, b.FShown)};
}

TLocalText TLocalText::arg(const TLocalText& a) const {
    return {FEnglish.arg(a.FEnglish), FShown.arg(a.FShown)};
}

// The number is formatted by QString::arg in both forms; e.g. arg(42) on "%1 items" gives "42
// items" in each.
TLocalText TLocalText::arg(long long a) const {
    return {FEnglish.arg(a), FShown.arg(a)};
}

TLocalText TLocalText::operator+(const TLocalText& other) const {
    return {FEnglish + other.FEnglish, FShown + other.FShown};
}
