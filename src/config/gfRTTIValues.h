#pragma once
// Property descriptions and value texts for the settings engines: which kind each Q_PROPERTY
// is, and the text forms of enumerations, sets, floats, colours and shortcuts.
// Threading: any thread (pure functions), but the objects read belong to the main thread.

#include "Persistent.h"

#include <QMetaEnum>
#include <QMetaProperty>

#include <cstdint>
#include <optional>
#include <vector>

// Integer types that the engines store in a text form of their own: declare a colour or a
// keyboard-shortcut property with one of these types.
enum TColor : std::int32_t {};
enum TShortCut : std::int32_t {};

// Kinds of published properties.
enum TTypeKind {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
};

class TTypeKinds {
public:
    constexpr TTypeKinds() = default;
    constexpr TTypeKinds(std::initializer_list<TTypeKind> kinds) {
        for (TTypeKind k : kinds)
            FBits |= Bit(k);
    }
    static constexpr TTypeKinds All() {
        TTypeKinds all;
        all.FBits = Bit(tkUString) * 2 - 1;
        return all;
    }
    constexpr bool Contains(TTypeKind kind) const { return (FBits & Bit(kind)) != 0; }
    constexpr bool operator==(const TTypeKinds&) const = default;

private:
    static constexpr std::uint32_t Bit(TTypeKind k) { return std::uint32_t{1} << k; }
    std::uint32_t FBits = 0;
};

// One published property of a class.
struct TPropInfo {
    QMetaProperty Meta;
    QString Name;
    TTypeKind Kind = tkUnknown;
    QString TypeName; // the type as declared, e.g. "int", "TColor", "RadioDecl::TVolumeMode"
};

TTypeKind PropertyKind(const QMetaProperty& prop);
QString PropertyTypeName(const QMetaProperty& prop);

// The published properties of the object's class (those of QObject itself excluded) whose kind
// is in `kinds`, in alphabetical order of their names.
std::vector<TPropInfo> PublishedProperties(const QObject* instance, TTypeKinds kinds);
// The published property of that name, if any.
std::optional<TPropInfo> FindPublishedProperty(const QObject* instance, const QString& name);

// Ordinal values (integers, characters, enumerations, Booleans and sets as their bit pattern).
std::int64_t GetOrdProp(const QObject* instance, const TPropInfo& prop);
void SetOrdProp(QObject* instance, const TPropInfo& prop, std::int64_t value);

QString GetStrProp(const QObject* instance, const TPropInfo& prop);
void SetStrProp(QObject* instance, const TPropInfo& prop, const QString& value);

double GetFloatProp(const QObject* instance, const TPropInfo& prop);
void SetFloatProp(QObject* instance, const TPropInfo& prop, double value);

QObject* GetObjectProp(const QObject* instance, const TPropInfo& prop);

// Enumerations (Booleans: "False", "True"): the value's name; names are matched without regard
// to case; an empty or unknown name raises EPropertyConvertError "Invalid property element: %s".
QString GetEnumProp(const QObject* instance, const TPropInfo& prop);
void SetEnumProp(QObject* instance, const TPropInfo& prop, const QString& name);

// Sets: member names in declaration order joined by ","; reading accepts brackets and blanks.
QString GetSetProp(const QObject* instance, const TPropInfo& prop);
void SetSetProp(QObject* instance, const TPropInfo& prop, const QString& text);
QString SetToString(const QMetaEnum& flags, std::int64_t value);
std::int64_t StringToSet(const QMetaEnum& flags, const QString& text);

// Floats in the process's current number format; a malformed number raises EConvertError.
QString FloatToStr(double value);
double StrToFloat(const QString& text);

// Colours ("TColor" integer properties): a colour name such as "clBlack", else "$%.8X".
QString ColorToString(std::int32_t color);
std::optional<std::int32_t> StringToColor(const QString& text);

// Keyboard shortcuts ("TShortCut" integer properties): modifier names and key name joined by
// "+", as "Ctrl+Shift+F5"; 0 is the empty text.
QString ShortCutToText(std::int32_t shortcut);
std::optional<std::int32_t> TextToShortCut(const QString& text);
