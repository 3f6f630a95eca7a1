/*
 * Converts between the values of published Qt meta-object properties and their text or ordinal
 * forms for the INI engines. PropertyKind sorts a property's meta type into the engine's type
 * kinds. PublishedProperties and FindPublishedProperty describe only properties declared below
 * QObject itself. The Get/Set pairs go through QMetaProperty: enumerations and sets as raw bit
 * patterns sized by their meta type, Booleans as True/False, byte arrays as UTF-8. Colour and
 * shortcut helpers turn integers into names from local tables and back.
 */
#include "gfRTTIValues.h"

#include "IniFile.h"

#include <QLocale>
#include <QMetaObject>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Reads the stored bytes of the variant as a signed integer of the type's own size, so a one-byte
// value holding 0xFF comes back as -1. Types whose size is not 1, 2, 4 or 8 give 0.
std::int64_t VariantBits(const QVariant& v) {
    const void* data = v.constData();
    switch (v.metaType().sizeOf()) {
    case 1: {
        std::int8_t x;
        std::memcpy(&x, data, 1);
        return x;
    }
    case 2: {
        std::int16_t x;
        std::memcpy(&x, data, 2);
        return x;
    }
    case 4: {
        std::int32_t x;
        std::memcpy(&x, data, 4);
        return x;
    }
    case 8: {
        std::int64_t x;
        std::memcpy(&x, data, 8);
        return x;
    }
    default:
        return 0;
    }
}

// The reverse of VariantBits: the value is truncated to the type's storage size before the variant
// is built. Writing 300 to a one-byte type keeps only the low byte, so it stores 44.
QVariant VariantFromBits(QMetaType type, std::int64_t value) {
    switch (type.sizeOf()) {
    case 1: {
        const auto x = static_cast<std::int8_t>(value);
        return QVariant(type, &x);
    }
    case 2: {
        const auto x = static_cast<std::int16_t>(value);
        return QVariant(type, &x);
    }
    case 4: {
        const auto x = static_cast<std::int32_t>(value);
        return QVariant(type, &x);
    }
    default:
        return QVariant(type, &value);
    }
}

// Enumerations and sets, with or without run-time names: their value is the bit pattern.
bool IsEnumLike(const TPropInfo& prop) {
    return prop.Meta.isEnumType() || prop.Meta.isFlagType() ||
           (prop.Meta.metaType().flags() & QMetaType::IsEnumeration);
}

// Bool is treated as an enumeration by PropertyKind, so the ordinal and enumeration paths test for
// it before any enumerator lookup.
bool IsBool(const TPropInfo& prop) {
    return prop.Meta.metaType().id() == QMetaType::Bool;
}

// Raised by the enumeration, Boolean and set parsers; the load engine can turn it into an
// OnConversionError report.
[[noreturn]] void InvalidElement(const QString& name) {
    throw EPropertyConvertError(QStringLiteral("Invalid property element: %1").arg(name));
}

// All setters in this file write through this one call.
void Write(QObject* instance, const TPropInfo& prop, const QVariant& value) {
    prop.Meta.write(instance, value);
}

// One row of a name table. Lookups scan the table in order and take the first match.
struct TNamedValue {
    const char* Name;
    std::int32_t Value;
};

// StringToColor looks a colour up by name, ignoring case. ColorToString looks it up by value and
// falls back to hex text for values not listed.
constexpr std::array<TNamedValue, 18> ColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

// Modifier bits of a shortcut. They sit above the low byte, which ShortCutToText masks out as the
// key.
constexpr std::int32_t scShift = 0x2000;
constexpr std::int32_t scCtrl = 0x4000;
constexpr std::int32_t scAlt = 0x8000;

// Named keys beyond digits, letters and the F range. KeyName matches on value and KeyFromName on
// name, ignoring case.
constexpr std::array<TNamedValue, 15> KeyNames = {{
    {"BkSp", 0x08},
    {"Tab", 0x09},
    {"Enter", 0x0D},
    {"Esc", 0x1B},
    {"Space", 0x20},
    {"PgUp", 0x21},
    {"PgDn", 0x22},
    {"End", 0x23},
    {"Home", 0x24},
    {"Left", 0x25},
    {"Up", 0x26},
    {"Right", 0x27},
    {"Down", 0x28},
    {"Ins", 0x2D},
    {"Del", 0x2E},
}};

// Digits and capital letters name themselves. The range 0x70 to 0x87 becomes F1 to F24, so 0x7B
// gives "F12". Any other value not in KeyNames gives an empty string, which makes ShortCutToText
// return empty text.
QString KeyName(std::int32_t key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return QString(QChar(key));
    if (key >= 0x70 && key <= 0x87)
        return QStringLiteral("F%1").arg(key - 0x70 + 1);
    for (const TNamedValue& k : KeyNames)
        if (k.Value == key)
            return QString::fromLatin1(k.Name);
    return {};
}

// A single character is uppercased first, so "q" yields the code of 'Q'. A single "F" is taken as
// the letter; "F" followed by 1 to 24 maps back into 0x70 onwards. The named table is tried last.
std::optional<std::int32_t> KeyFromName(const QString& name) {
    if (name.size() == 1) {
        const QChar c = name[0].toUpper();
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return c.unicode();
    }
    if (name.size() >= 2 && name[0].toUpper() == QLatin1Char('F')) {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 24)
            return 0x70 + n - 1;
    }
    for (const TNamedValue& k : KeyNames)
        if (name.compare(QLatin1String(k.Name), Qt::CaseInsensitive) == 0)
            return k.Value;
    return std::nullopt;
}

} // namespace

// Flags are tested before plain enumerations so that a flag property reports tkSet. Pointers to
// QObject become tkClass, other pointers tkUnknown, and any remaining value type falls through to
// tkRecord.
TTypeKind PropertyKind(const QMetaProperty& prop) {
    if (prop.isFlagType())
        return tkSet;
    if (prop.isEnumType())
        return tkEnumeration;
    const QMetaType type = prop.metaType();
    if (type.flags() & QMetaType::PointerToQObject)
        return tkClass;
    switch (type.id()) {
    case QMetaType::Bool:
        return tkEnumeration;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return tkInteger;
    case QMetaType::Char:
        return tkChar;
    case QMetaType::QChar:
    case QMetaType::Char16:
        return tkWChar;
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return tkInt64;
    case QMetaType::Double:
    case QMetaType::Float:
        return tkFloat;
    case QMetaType::QString:
        return tkUString;
    case QMetaType::QByteArray:
        return tkLString;
    case QMetaType::QVariant:
        return tkVariant;
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
    case QMetaType::QVariantList:
        return tkDynArray;
    default:
        break;
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return tkInteger; // an enumeration without run-time names, such as TColor
    if (type.flags() & QMetaType::IsPointer)
        return tkUnknown;
    return tkRecord;
}

QString PropertyTypeName(const QMetaProperty& prop) {
    return QString::fromLatin1(prop.typeName());
}

namespace {

// Builds the engine's description of one property: meta property, Latin-1 name, kind and type
// name.
TPropInfo Describe(const QMetaProperty& meta) {
    TPropInfo info;
    info.Meta = meta;
    info.Name = QString::fromLatin1(meta.name());
    info.Kind = PropertyKind(meta);
    info.TypeName = PropertyTypeName(meta);
    return info;
}

} // namespace

// Starts after QObject's own properties, so inherited ones such as objectName are never returned.
// The sort is stable, so names that differ only in case keep their declaration order.
std::vector<TPropInfo> PublishedProperties(const QObject* instance, TTypeKinds kinds) {
    std::vector<TPropInfo> result;
    const QMetaObject* mo = instance->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        TPropInfo info = Describe(mo->property(i));
        if (kinds.Contains(info.Kind))
            result.push_back(std::move(info));
    }
    std::stable_sort(result.begin(), result.end(), [](const TPropInfo& a, const TPropInfo& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return result;
}

// indexOfProperty gives -1 for an unknown name. That value, like the index of a property declared
// on QObject itself, is below the QObject property count, so both give an empty optional.
std::optional<TPropInfo> FindPublishedProperty(const QObject* instance, const QString& name) {
    const QMetaObject* mo = instance->metaObject();
    const int index = mo->indexOfProperty(name.toLatin1().constData());
    if (index < QObject::staticMetaObject.propertyCount())
        return std::nullopt;
    return Describe(mo->property(index));
}

// Unsigned types are read through toULongLong and cast, so an unsigned 64-bit value above the
// signed maximum comes back negative. Enum-like types bypass variant conversion and return their
// sign-extended bit pattern.
std::int64_t GetOrdProp(const QObject* instance, const TPropInfo& prop) {
    const QVariant v = prop.Meta.read(instance);
    if (IsBool(prop))
        return v.toBool() ? 1 : 0;
    if (IsEnumLike(prop))
        return VariantBits(v);
    switch (prop.Meta.metaType().id()) {
    case QMetaType::QChar:
        return v.value<QChar>().unicode();
    case QMetaType::Char16:
        return v.value<char16_t>();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return static_cast<std::int64_t>(v.toULongLong());
    default:
        return v.toLongLong();
    }
}

// Mirrors GetOrdProp. A Boolean becomes true for any non-zero value. Character types are narrowed
// to 16 or 8 bits. Everything else, enumerations included, is truncated to its storage size by
// VariantFromBits.
void SetOrdProp(QObject* instance, const TPropInfo& prop, std::int64_t value) {
    if (IsBool(prop))
        return Write(instance, prop, QVariant(value != 0));
    if (IsEnumLike(prop))
        return Write(instance, prop, VariantFromBits(prop.Meta.metaType(), value));
    switch (prop.Meta.metaType().id()) {
    case QMetaType::QChar:
        return Write(instance, prop, QVariant::fromValue(QChar(static_cast<char16_t>(value))));
    case QMetaType::Char16:
        return Write(instance, prop, QVariant::fromValue(static_cast<char16_t>(value)));
    case QMetaType::Char:
        return Write(instance, prop, QVariant::fromValue(static_cast<char>(value)));
    default:
        return Write(instance, prop, VariantFromBits(prop.Meta.metaType(), value));
    }
}

// Byte arrays are decoded as UTF-8 here and encoded as UTF-8 by SetStrProp, so text survives a
// round trip.
QString GetStrProp(const QObject* instance, const TPropInfo& prop) {
    const QVariant v = prop.Meta.read(instance);
    if (prop.Meta.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

void SetStrProp(QObject* instance, const TPropInfo& prop, const QString& value) {
    if (prop.Meta.metaType().id() == QMetaType::QByteArray)
        return Write(instance, prop, QVariant(value.toUtf8()));
    Write(instance, prop, QVariant(value));
}

double GetFloatProp(const QObject* instance, const TPropInfo& prop) {
    return prop.Meta.read(instance).toDouble();
}

void SetFloatProp(QObject* instance, const TPropInfo& prop, double value) {
    if (prop.Meta.metaType().id() == QMetaType::Float)
        return Write(instance, prop, QVariant(static_cast<float>(value)));
    Write(instance, prop, QVariant(value));
}

QObject* GetObjectProp(const QObject* instance, const TPropInfo& prop) {
    return prop.Meta.read(instance).value<QObject*>();
}

// Booleans give "True" or "False". For other types an ordinal with no matching key in the
// enumerator is written as its decimal number.
QString GetEnumProp(const QObject* instance, const TPropInfo& prop) {
    const std::int64_t value = GetOrdProp(instance, prop);
    if (IsBool(prop))
        return value ? QStringLiteral("True") : QStringLiteral("False");
    const char* key = prop.Meta.enumerator().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// Leading and trailing blanks are ignored and names match without case, but the error message
// carries the untrimmed input. A Boolean accepts only True or False, so an empty value raises.
void SetEnumProp(QObject* instance, const TPropInfo& prop, const QString& name) {
    const QString n = name.trimmed();
    if (IsBool(prop)) {
        if (n.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return SetOrdProp(instance, prop, 1);
        if (n.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return SetOrdProp(instance, prop, 0);
        InvalidElement(name);
    }
    const QMetaEnum e = prop.Meta.enumerator();
    for (int i = 0; i < e.keyCount(); ++i)
        if (n.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
            return SetOrdProp(instance, prop, e.value(i));
    InvalidElement(name);
}

// Only enumerator values with exactly one bit set are listed, so zero and combined masks never
// appear. With keys A=1, B=2 and AB=3, the value 3 gives "A,B", joined without brackets or spaces.
QString SetToString(const QMetaEnum& flags, std::int64_t value) {
    QStringList names;
    for (int i = 0; i < flags.keyCount(); ++i) {
        const auto bit = static_cast<std::uint32_t>(flags.value(i));
        if (bit != 0 && (bit & (bit - 1)) == 0 && (static_cast<std::uint64_t>(value) & bit))
            names.append(QString::fromLatin1(flags.key(i)));
    }
    return names.join(QLatin1Char(','));
}

// One optional leading '[' and trailing ']' are dropped, so "[A, B]" and "A,B" both give 3 in the
// example above, and "" or "[]" gives 0. Empty parts are skipped. Combined keys may be named, and
// their whole value is ORed in.
std::int64_t StringToSet(const QMetaEnum& flags, const QString& text) {
    QString body = text.trimmed();
    if (body.startsWith(QLatin1Char('[')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char(']')))
        body.chop(1);
    std::int64_t result = 0;
    const QStringList parts = body.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        bool found = false;
        for (int i = 0; i < flags.keyCount() && !found; ++i) {
            if (name.compare(QLatin1String(flags.key(i)), Qt::CaseInsensitive) == 0) {
                result |= flags.value(i);
                found = true;
            }
        }
        if (!found)
            InvalidElement(name);
    }
    return result;
}

QString GetSetProp(const QObject* instance, const TPropInfo& prop) {
    return SetToString(prop.Meta.enumerator(), GetOrdProp(instance, prop));
}

void SetSetProp(QObject* instance, const TPropInfo& prop, const QString& text) {
    SetOrdProp(instance, prop, StringToSet(prop.Meta.enumerator(), text));
}

// Uses the default locale without group separators, at 15 significant digits. StrToFloat parses
// with the same default locale, so a value written and read under one locale round-trips.
QString FloatToStr(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Blanks around the number are ignored. The exception quotes the text as given.
double StrToFloat(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// A value not in the table is written as '$' and eight uppercase hex digits, so 0x123456 gives
// "$00123456" and -1 gives "$FFFFFFFF".
QString ColorToString(std::int32_t color) {
    for (const TNamedValue& c : ColorNames)
        if (c.Value == color)
            return QString::fromLatin1(c.Name);
    return QStringLiteral("$%1")
        .arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0'))
        .toUpper();
}

// Table names are matched first, ignoring case. Any other text is passed on to ParseIniInteger.
std::optional<std::int32_t> StringToColor(const QString& text) {
    const QString t = text.trimmed();
    for (const TNamedValue& c : ColorNames)
        if (t.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
            return c.Value;
    return ParseIniInteger(t);
}

// Modifiers are always written in the order Shift, Ctrl, Alt. For example, scCtrl plus 'S'
// (0x4053) gives "Ctrl+S".
QString ShortCutToText(std::int32_t shortcut) {
    const QString key = KeyName(shortcut & 0xFF);
    if (key.isEmpty())
        return {};
    QString text;
    if (shortcut & scShift)
        text += QStringLiteral("Shift+");
    if (shortcut & scCtrl)
        text += QStringLiteral("Ctrl+");
    if (shortcut & scAlt)
        text += QStringLiteral("Alt+");
    return text + key;
}

// Empty text means no shortcut and gives 0. Each word before a '+' that is neither first nor last
// must be Shift, Ctrl or Alt; any other word gives an empty optional. "Ctrl+Alt+Del" collects
// scCtrl|scAlt, and the key "Del" then yields 0xC02E.
std::optional<std::int32_t> TextToShortCut(const QString& text) {
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return 0;
    std::int32_t modifiers = 0;
    for (;;) {
        const qsizetype plus = rest.indexOf(QLatin1Char('+'));
        // A '+' at the start or end stops the modifier loop, so "Shift+" leaves "Shift+" as the
        // key name, which KeyFromName rejects.
        if (plus <= 0 || plus == rest.size() - 1)
            break;
        const QString word = rest.left(plus).trimmed();
        if (word.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            modifiers |= scShift;
        else if (word.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            modifiers |= scCtrl;
        else if (word.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0)
            modifiers |= scAlt;
        else
            return std::nullopt;
        rest = rest.mid(plus + 1);
    }
    const std::optional<std::int32_t> key = KeyFromName(rest.trimmed());
    if (!key)
        return std::nullopt;
    return modifiers | *key;
}
