#pragma once
// printf-style formatting of the program's messages, with the argument list as values:
//   Format("%s (source %d / %d): %s", {name, ordinal, count, message})
// Conversions: %d %u (decimal; precision = minimum digits), %x (upper-case hexadecimal),
// %s (text; precision = maximum length), %f %e %g %n (floats; %n groups thousands), %p, %%.
// Width and precision may be "*" (taken from the arguments); "-" left-justifies; "%1:s" takes
// the argument with index 1. A directive that does not match its argument raises
// EConvertError "Format '%s' invalid or incompatible with argument".
// Threading: any thread.

#include <QString>
#include <QVariant>
#include <QVariantList>

QString Format(const QString& format, const QVariantList& args);
