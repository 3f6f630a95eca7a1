/*
 * Formats printf-style directives against a list of QVariant values. TFormatter walks the format
 * once, copying plain text and "%%" through; for each directive it reads an optional "N:" index, a
 * "-" flag, a width and a precision, then converts the next argument by its type letter. A single
 * argument cursor is shared by "*" widths, precisions and conversions, and an index moves it, so
 * later directives continue after the indexed argument. A missing argument, an unknown letter or
 * an argument of the wrong type throws EConvertError quoting the whole format.
 */
#include "Format.h"

#include "Exception.h"

#include <QLocale>

namespace {

// Marked noreturn so Number, Next and Convert can call it without returning a value afterwards.
[[noreturn]] void Invalid(const QString& format) {
    throw EConvertError(
        TLocalText("TPlatform", "Format '%1' invalid or incompatible with argument").arg(format));
}

// Enumerations count as integers, so they are accepted by %d, %u, %x and by "*".
bool IsIntegral(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
        return true;
    default:
        return v.metaType().flags().testFlag(QMetaType::IsEnumeration);
    }
}

// Integers also pass, so %f takes an int; %s rejects every value accepted here.
bool IsFloat(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float || IsIntegral(v);
}

class TFormatter {
public:
    TFormatter(const QString& format, const QVariantList& args) : FFormat(format), FArgs(args) {}

    QString Run() {
        QString out;
        const qsizetype n = FFormat.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = FFormat[i++];
            if (c != QLatin1Char('%')) {
                out.append(c);
                continue;
            }
            if (i < n && FFormat[i] == QLatin1Char('%')) {
                out.append(QLatin1Char('%'));
                ++i;
                continue;
            }
            out.append(Directive(i));
        }
        return out;
    }

private:
    // Reads digits or "*"; -1 when there are none.
    int Number(qsizetype& i) {
        // "*" takes its value from the arguments ahead of the value it sizes: Format("%*d", {5,
        // 42}) gives "   42".
        if (i < FFormat.size() && FFormat[i] == QLatin1Char('*')) {
            ++i;
            const QVariant& v = Next();
            if (!IsIntegral(v))
                Invalid(FFormat);
            return v.toInt();
        }
        int value = -1;
        while (i < FFormat.size() && FFormat[i].isDigit()) {
            // Starting at -1 keeps "no digits" apart from "0"; the cap stops long digit runs
            // before int overflows.
            value = (value < 0 ? 0 : value * 10) + FFormat[i].digitValue();
            if (value > 100000)
                Invalid(FFormat);
            ++i;
        }
        return value;
    }

    const QVariant& Next() {
        if (FNext >= FArgs.size())
            Invalid(FFormat);
        return FArgs[FNext++];
    }

    QString Directive(qsizetype& i) {
        // an argument index: digits followed by ":"
        qsizetype j = i;
        // Digits that are not followed by ':' are read again as the width, so "%10d" pads to 10
        // while "%1:d" takes argument 1.
        int index = 0;
        while (j < FFormat.size() && FFormat[j].isDigit() && index <= 100000)
            index = index * 10 + FFormat[j++].digitValue();
        if (j > i && j < FFormat.size() && FFormat[j] == QLatin1Char(':')) {
            i = j + 1;
            // An index past the end is only caught when Next reads the argument.
            FNext = index;
        }
        bool left = false;
        if (i < FFormat.size() && FFormat[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        const int width = Number(i);
        int precision = -1;
        if (i < FFormat.size() && FFormat[i] == QLatin1Char('.')) {
            ++i;
            // "%.d" and a negative "*" precision both become 0.
            precision = std::max(Number(i), 0);
        }
        // A format ending inside a directive, such as "abc %-5", has no type letter.
        if (i >= FFormat.size())
            Invalid(FFormat);
        // Letters are case-insensitive: %D works like %d.
        const QChar type = FFormat[i++].toLower();
        const QVariant& arg = Next();
        QString text = Convert(type.toLatin1(), arg, precision);
        // Longer text is never cut to the width; a negative "*" width is ignored.
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        return text;
    }

    QString Convert(char type, const QVariant& arg, int precision) {
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            if (!IsIntegral(arg))
                Invalid(FFormat);
            const qlonglong value = arg.toLongLong();
            // negative values of 32-bit arguments read as their 32-bit pattern for %u and %x
            const bool narrow = arg.metaType().sizeOf() <= 4;
            qulonglong magnitude = static_cast<qulonglong>(value);
            // The sign is added after zero padding: Format("%.4d", {-42}) gives "-0042".
            if (value < 0 && type == 'd')
                magnitude = 0ull - magnitude;
            else if (value < 0 && narrow)
                magnitude = static_cast<quint32>(value);
            QString digits = QString::number(magnitude, type == 'x' ? 16 : 10).toUpper();
            if (precision > digits.size())
                digits = digits.rightJustified(precision, QLatin1Char('0'));
            return (type == 'd' && value < 0) ? QLatin1Char('-') + digits : digits;
        }
        case 's':
            if (IsFloat(arg) || !arg.canConvert<QString>())
                Invalid(FFormat);
            return precision >= 0 ? arg.toString().left(precision) : arg.toString();
        case 'f':
        case 'e':
        case 'g':
        case 'n':
        case 'm': {
            if (!IsFloat(arg))
                Invalid(FFormat);
            const double value = arg.toDouble();
            // Precision counts significant digits, so Qt gets one fewer decimals; the default 14
            // decimals gives 15 digits.
            if (type == 'e')
                return QString::number(value, 'E', precision < 0 ? 14 : std::max(precision - 1, 0));
            if (type == 'g')
                return QString::number(value, 'g', precision < 0 ? 15 : precision);
            // These and the grouped %n/%m below default to 2 decimals; the fixed US English locale
            // keeps "," grouping and "." decimals whatever the user's locale, so %n of 1234567.5
            // gives "1,234,567.50".
            if (type == 'f')
                return QString::number(value, 'f', precision < 0 ? 2 : precision);
            // thousands grouped
            return QLocale(QLocale::English, QLocale::UnitedStates)
                .toString(value, 'f', precision < 0 ? 2 : precision);
        }
        case 'p':
            // The argument is not type-checked and is always shown as 16 upper-case hex digits,
            // zero-padded.
            return QStringLiteral("%1").arg(arg.toULongLong(), 16, 16, QLatin1Char('0')).toUpper();
        default:
            Invalid(FFormat);
        }
    }

    // References only: the formatter must not outlive its arguments, which Format guarantees by
    // building and running it in one expression.
    const QString& FFormat;
    const QVariantList& FArgs;
    qsizetype FNext = 0;
};

} // namespace

// A fresh formatter per call starts the argument cursor at 0 and shares no state between calls.
QString Format(const QString& format, const QVariantList& args) {
    return TFormatter(format, args).Run();
}
