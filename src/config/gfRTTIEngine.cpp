/*
 * Walks the published properties of TPersistent objects and, for each property, writes it to an
 * INI file, reads it back, or copies it to another object. TRTTIEngine owns the walk:
 * EnumerateProperties lists the properties of the allowed kinds and hands each to the virtual
 * HandleProperty, which first offers it to OnProperty. The INI engines keep a stack of section
 * names, so class properties, string lists and collection items each go to a child section named
 * after their parent. The mover keeps a stack of destination objects in the same way. Each nesting
 * level pops its stack entry on the way out, also when an exception passes through.
 */
#include "gfRTTIEngine.h"

#include <QFile>

namespace {

const QString StoreOp = QStringLiteral("Cannot store instance using RTTI");
const QString LoadOp = QStringLiteral("Cannot load instance using RTTI");
const QString AssignOp = QStringLiteral("Cannot assign instance using RTTI");

// The message is the operation, a colon and the reason, e.g. "Cannot load instance using RTTI:
// Null section name".
[[noreturn]] void RaiseRTTI(const QString& operation, const QString& reason) {
    throw ERTTIError(QStringLiteral("%1: %2").arg(operation, reason));
}

// Restores a flag when a walk ends, however it ends.
class TBusyScope {
public:
    // Keeps the earlier value, so a nested walk leaves the flag true until the outermost walk
    // ends.
    explicit TBusyScope(bool& flag) : FFlag(flag), FWas(flag) { FFlag = true; }
    ~TBusyScope() { FFlag = FWas; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

bool IsStringKind(TTypeKind k) {
    return k == tkString || k == tkLString || k == tkWString || k == tkUString;
}

bool IsOrdinalKind(TTypeKind k) {
    return k == tkInteger || k == tkChar || k == tkWChar || k == tkInt64;
}

// Kinds whose values the mover can copy between the two properties.
bool KindsCompatible(TTypeKind source, TTypeKind dest) {
    if (IsStringKind(source))
        return IsStringKind(dest);
    if (IsOrdinalKind(source))
        return IsOrdinalKind(dest);
    return source == dest;
}

QString ClassNameOf(const QObject* o) {
    return QString::fromLatin1(o->metaObject()->className());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TRTTIEngine

TRTTIEngine::TRTTIEngine() : FPropKinds(TTypeKinds::All()) {}

void TRTTIEngine::SetPropKinds(TTypeKinds kinds) {
    // A change during a walk would alter the property set halfway through it.
    if (FIsBusy)
        RaiseRTTI(QStringLiteral("Cannot set or change property set"),
                  QStringLiteral("RTTI engine busy"));
    FPropKinds = kinds;
}

void TRTTIEngine::CheckInstance(TPersistent* instance) {
    if (!instance)
        RaiseRTTI(QStringLiteral("Cannot enumerate properties using RTTI"),
                  QStringLiteral("Null instance"));
}

void TRTTIEngine::BeforeEnumerate(TPersistent* instance) {
    CheckInstance(instance);
}

void TRTTIEngine::AfterEnumerate(TPersistent*) {}

void TRTTIEngine::HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled) {
    // Subclasses call this first; a handler that sets handled makes them skip their own treatment
    // of the property.
    if (OnProperty)
        OnProperty(*this, instance, prop, handled);
}

void TRTTIEngine::EnumerateProperties(TPersistent* instance) {
    // Runs before the busy scope, so a null instance raises with the flag untouched.
    // AfterEnumerate is skipped when a property raises.
    BeforeEnumerate(instance);
    TBusyScope busy(FIsBusy);
    for (const TPropInfo& prop : PublishedProperties(instance, FPropKinds)) {
        bool handled = false;
        HandleProperty(instance, prop, handled);
    }
    AfterEnumerate(instance);
}

// ---------------------------------------------------------------------------------------------
// TRTTIIniEngine

TTypeKinds IniPropKinds() {
    // Kinds outside this set are never enumerated by the INI engines.
    return {tkInteger, tkChar,    tkWChar,   tkEnumeration, tkFloat, tkString,
            tkLString, tkWString, tkUString, tkSet,         tkClass, tkInt64};
}

TRTTIIniEngine::TRTTIIniEngine() {
    FPropKinds = IniPropKinds();
}

void TRTTIIniEngine::StartWalk(const QString& operation, TPersistent* instance,
                               TCustomIniFile* iniFile, const QString& section) {
    // Checked before any state changes. The stack and current section are then cleared so each
    // walk starts from an empty stack.
    if (section.isEmpty())
        RaiseRTTI(operation, QStringLiteral("Null section name"));
    if (!iniFile)
        RaiseRTTI(operation, QStringLiteral("Null INI file"));
    if (!instance)
        RaiseRTTI(operation, QStringLiteral("Null instance"));
    FIniFile = iniFile;
    FSectionStack.Clear();
    FCurSection.clear();
}

void TRTTIIniEngine::PushSection(const QString& section) {
    // Saves the parent's section so that PopSection returns to it after a nested object.
    FSectionStack.Push(FCurSection);
    FCurSection = section;
}

void TRTTIIniEngine::PopSection() {
    FCurSection = FSectionStack.Pop();
}

// ---------------------------------------------------------------------------------------------
// TRTTIIniStoreEngine

void TRTTIIniStoreEngine::IniStore(TPersistent* instance, TCustomIniFile* iniFile,
                                   const QString& section) {
    StartWalk(StoreOp, instance, iniFile, section);
    StoreObject(instance, section);
}

void TRTTIIniStoreEngine::IniStore(TPersistent* instance, const QString& fileName,
                                   const QString& section) {
    UpdateIniFile(fileName, [&](TIniFile& ini) { IniStore(instance, &ini, section); });
}

void TRTTIIniStoreEngine::StoreObject(TPersistent* instance, const QString& section) {
    PushSection(section);
    try {
        try {
            // Clears keys left over from properties that no longer exist before the section is
            // rewritten.
            FIniFile->EraseSection(FCurSection);
        } catch (const Exception&) {
            // a section that cannot be erased is written over
        }
        if (instance) {
            // Runs before any property of the instance is written.
            if (OnBeforeStore)
                OnBeforeStore(instance);
            EnumerateProperties(instance);
            // List lines and collection items are written after the object's own properties.
            if (const auto* list = qobject_cast<const TStringList*>(instance))
                StoreStrings(list);
            else if (const auto* collection = qobject_cast<const TCollection*>(instance))
                StoreCollection(collection);
        }
    } catch (...) {
        PopSection();
        throw;
    }
    PopSection();
}

void TRTTIIniStoreEngine::StoreStrings(const TStringList* list) {
    // Lines go under keys 1..n: two lines a and b give 1=a and 2=b, each in quotes when
    // QuoteStrings is set.
    const QString section = FCurSection + QStringLiteral(".strings");
    FIniFile->EraseSection(section);
    for (qsizetype i = 0; i < list->Count(); ++i) {
        const QString& line = list->Lines().at(i);
        FIniFile->WriteString(section, QString::number(i + 1),
                              QuoteStrings ? QLatin1Char('"') + line + QLatin1Char('"') : line);
    }
}

void TRTTIIniStoreEngine::StoreCollection(const TCollection* collection) {
    const QString base = FCurSection;
    // The index section maps item1, item2 and so on to the item sections, e.g. X.collection holds
    // item1=X.item1. Each item is then stored as an object of its own.
    const QString section = base + QStringLiteral(".collection");
    for (int i = 0; i < collection->Count(); ++i) {
        const QString key = QStringLiteral("item%1").arg(i + 1);
        const QString itemSection = base + QLatin1Char('.') + key;
        FIniFile->WriteString(section, key, itemSection);
        StoreObject(collection->Item(i), itemSection);
    }
}

void TRTTIIniStoreEngine::StoreClassProperty(TPersistent* instance, const TPropInfo& prop) {
    QObject* object = GetObjectProp(instance, prop);
    // A null object writes neither the class key nor a child section, so loading leaves that
    // sub-object as it is.
    if (!object)
        return;
    auto* persistent = qobject_cast<TPersistent*>(object);
    if (!persistent)
        throw ERTTIError(QStringLiteral("Cannot store class properties that do not inherit from "
                                        "TPersistent (%1 - %2)")
                             .arg(prop.Name, ClassNameOf(object)));
    // For root QuorvanelRadio and property Network this writes
    // class.Network=QuorvanelRadio.Network and stores the group in that section.
    const QString childSection = FCurSection + QLatin1Char('.') + prop.Name;
    FIniFile->WriteString(FCurSection, QStringLiteral("class.") + prop.Name, childSection);
    StoreObject(persistent, childSection);
}

void TRTTIIniStoreEngine::HandleProperty(TPersistent* instance, const TPropInfo& prop,
                                         bool& handled) {
    TRTTIIniEngine::HandleProperty(instance, prop, handled);
    if (handled)
        return;
    const QString& s = FCurSection;
    switch (prop.Kind) {
    case tkInteger:
        // Colours and shortcuts are written as text only with SmartProperties; otherwise they fall
        // through to a plain number.
        if (SmartProperties && prop.TypeName == QLatin1String("TColor")) {
            FIniFile->WriteString(
                s, prop.Name, ColorToString(static_cast<std::int32_t>(GetOrdProp(instance, prop))));
            return;
        }
        if (SmartProperties && prop.TypeName == QLatin1String("TShortCut")) {
            FIniFile->WriteString(
                s, prop.Name,
                ShortCutToText(static_cast<std::int32_t>(GetOrdProp(instance, prop))));
            return;
        }
        [[fallthrough]];
    case tkChar:
    case tkWChar:
        FIniFile->WriteString(s, prop.Name, QString::number(GetOrdProp(instance, prop)));
        return;
    case tkEnumeration:
        FIniFile->WriteString(s, prop.Name, GetEnumProp(instance, prop));
        return;
    case tkFloat:
        FIniFile->WriteString(s, prop.Name, FloatToStr(GetFloatProp(instance, prop)));
        return;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: {
        const QString value = GetStrProp(instance, prop);
        FIniFile->WriteString(s, prop.Name,
                              QuoteStrings ? QLatin1Char('"') + value + QLatin1Char('"') : value);
        return;
    }
    case tkSet:
        FIniFile->WriteString(s, prop.Name, GetSetProp(instance, prop));
        return;
    case tkClass:
        StoreClassProperty(instance, prop);
        return;
    default:
        // Any kind without a case here aborts the whole store with ERTTIError.
        throw ERTTIError(QStringLiteral("Cannot store properties of type \"%1\" (\"%2\")")
                             .arg(prop.TypeName, prop.Name));
    }
}

// ---------------------------------------------------------------------------------------------
// TRTTIIniLoadEngine

void TRTTIIniLoadEngine::IniLoad(TPersistent* instance, TCustomIniFile* iniFile,
                                 const QString& section) {
    StartWalk(LoadOp, instance, iniFile, section);
    LoadObject(instance, section);
}

void TRTTIIniLoadEngine::IniLoad(TPersistent* instance, const QString& fileName,
                                 const QString& section) {
    // A missing file loads nothing and leaves the instance unchanged.
    if (!QFile::exists(fileName))
        return;
    TIniFile ini(fileName);
    IniLoad(instance, &ini, section);
}

void TRTTIIniLoadEngine::LoadObject(TPersistent* instance, const QString& section) {
    PushSection(section);
    try {
        if (instance) {
            // The list is emptied and refilled from the .strings section in the order its keys are
            // returned.
            if (auto* list = qobject_cast<TStringList*>(instance)) {
                list->Clear();
                const QString sec = FCurSection + QStringLiteral(".strings");
                for (const QString& key : FIniFile->ReadSection(sec)) {
                    const QString value = FIniFile->ReadString(sec, key, QString());
                    list->Add(UnquoteStrings ? RemoveEnclosingQuotes(value) : value);
                }
            } else if (auto* collection = qobject_cast<TCollection*>(instance)) {
                collection->Clear();
                const QString sec = FCurSection + QStringLiteral(".collection");
                for (const QString& key : FIniFile->ReadSection(sec)) {
                    const QString itemSection = FIniFile->ReadString(sec, key, QString());
                    // An index entry whose section is gone adds no item, so the loaded collection
                    // can be shorter than the index.
                    if (FIniFile->SectionExists(itemSection))
                        LoadObject(collection->Add(), itemSection);
                }
            }
            // OnAfterLoad runs after lines and items are loaded, but before the instance's own
            // properties are read.
            if (OnAfterLoad)
                OnAfterLoad(instance);
            EnumerateProperties(instance);
        }
    } catch (...) {
        PopSection();
        throw;
    }
    PopSection();
}

void TRTTIIniLoadEngine::HandleProperty(TPersistent* instance, const TPropInfo& prop,
                                        bool& handled) {
    TRTTIIniEngine::HandleProperty(instance, prop, handled);
    if (handled)
        return;
    // Without a handler, the first conversion error aborts the walk. With one, conversion errors
    // go to the handler with the section and property name and the walk moves to the next
    // property. Any other exception still aborts the walk.
    if (!OnConversionError) {
        LoadValue(instance, prop);
        return;
    }
    try {
        LoadValue(instance, prop);
    } catch (const EPropertyConvertError& e) {
        OnConversionError(e, FCurSection, prop.Name);
    } catch (const EConvertError& e) {
        OnConversionError(e, FCurSection, prop.Name);
    }
}

void TRTTIIniLoadEngine::LoadValue(TPersistent* instance, const TPropInfo& prop) {
    // Each read uses the current value as its default, so a missing key keeps that value.
    const QString& s = FCurSection;
    switch (prop.Kind) {
    case tkInteger: {
        const auto current = static_cast<std::int32_t>(GetOrdProp(instance, prop));
        if (prop.TypeName == QLatin1String("TColor")) {
            // Text that StringToColor cannot parse is read again as an integer, with the current
            // value as default.
            const QString text = FIniFile->ReadString(s, prop.Name, ColorToString(current));
            const auto color = StringToColor(text);
            SetOrdProp(instance, prop,
                       color ? *color : FIniFile->ReadInteger(s, prop.Name, current));
            return;
        }
        if (prop.TypeName == QLatin1String("TShortCut")) {
            const QString text = FIniFile->ReadString(s, prop.Name, ShortCutToText(current));
            const auto shortcut = TextToShortCut(text);
            SetOrdProp(instance, prop,
                       shortcut ? *shortcut : FIniFile->ReadInteger(s, prop.Name, current));
            return;
        }
        // Unsigned values are parsed as text so that numbers above the int range, e.g. 4000000000,
        // survive. A missing key gives empty text, which fails the parse and falls through to
        // ReadInteger with the current value.
        if (prop.Meta.metaType().id() == QMetaType::UInt) {
            const QString text = FIniFile->ReadString(s, prop.Name, QString());
            bool ok = false;
            const uint value = text.trimmed().toUInt(&ok);
            if (ok) {
                SetOrdProp(instance, prop, value);
                return;
            }
        }
        SetOrdProp(instance, prop, FIniFile->ReadInteger(s, prop.Name, current));
        return;
    }
    case tkChar:
    case tkWChar: {
        const auto current = static_cast<std::int32_t>(GetOrdProp(instance, prop));
        SetOrdProp(instance, prop, FIniFile->ReadInteger(s, prop.Name, current));
        return;
    }
    case tkEnumeration:
        SetEnumProp(instance, prop,
                    FIniFile->ReadString(s, prop.Name, GetEnumProp(instance, prop)));
        return;
    case tkFloat: {
        // The default goes through FloatToStr so that a missing key reproduces the current value.
        const QString current = FloatToStr(GetFloatProp(instance, prop));
        SetFloatProp(instance, prop, StrToFloat(FIniFile->ReadString(s, prop.Name, current)));
        return;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: {
        const QString value = FIniFile->ReadString(s, prop.Name, GetStrProp(instance, prop));
        // UnquoteStrings removes the quotes that QuoteStrings adds on store.
        SetStrProp(instance, prop, UnquoteStrings ? RemoveEnclosingQuotes(value) : value);
        return;
    }
    case tkSet:
        SetSetProp(instance, prop, FIniFile->ReadString(s, prop.Name, GetSetProp(instance, prop)));
        return;
    case tkClass: {
        // The class.Name key gives the child section. When the key is absent or the object is not
        // a TPersistent, the sub-object keeps its values.
        const QString section =
            FIniFile->ReadString(s, QStringLiteral("class.") + prop.Name, QString());
        if (section.isEmpty())
            return;
        if (auto* object = qobject_cast<TPersistent*>(GetObjectProp(instance, prop)))
            LoadObject(object, section);
        return;
    }
    default:
        return; // 64-bit integers are not read
    }
}

// ---------------------------------------------------------------------------------------------
// TRTTIMover

void TRTTIMover::AssignRTTI(TPersistent* source, TPersistent* dest, bool sameClassOnly) {
    if (!source)
        RaiseRTTI(AssignOp, QStringLiteral("Null source instance"));
    if (!dest)
        RaiseRTTI(AssignOp, QStringLiteral("Null destination instance"));
    // Classes are compared by Qt class name. With sameClassOnly false, objects of different
    // classes can be copied property by property by name.
    if (sameClassOnly && ClassNameOf(source) != ClassNameOf(dest))
        throw ERTTIError(QStringLiteral("%1: %2 (%3 <> %4")
                             .arg(AssignOp, QStringLiteral("Instances not of same class"),
                                  ClassNameOf(source), ClassNameOf(dest)));
    FDestStack.Clear();
    FCurDest = nullptr;
    AssignObject(source, dest);
}

void TRTTIMover::AssignObject(TPersistent* source, TPersistent* dest) {
    // Nested class properties push their own destination, so HandleProperty writes into the
    // sub-object that matches the source being walked.
    FDestStack.Push(FCurDest);
    FCurDest = dest;
    try {
        EnumerateProperties(source);
        if (const auto* list = qobject_cast<const TStringList*>(source)) {
            if (auto* destList = qobject_cast<TStringList*>(dest))
                destList->Lines() = list->Lines();
        } else if (const auto* collection = qobject_cast<const TCollection*>(source)) {
            if (auto* destCollection = qobject_cast<TCollection*>(dest)) {
                // The destination collection is rebuilt with one new item per source item, each
                // filled by a nested AssignObject.
                destCollection->Clear();
                for (int i = 0; i < collection->Count(); ++i)
                    AssignObject(collection->Item(i), destCollection->Add());
            }
        }
    } catch (...) {
        FCurDest = FDestStack.Pop();
        throw;
    }
    FCurDest = FDestStack.Pop();
}

void TRTTIMover::HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled) {
    TRTTIEngine::HandleProperty(instance, prop, handled);
    if (handled)
        return;
    // The destination property is found by name; its kind may differ within the string or ordinal
    // families.
    const std::optional<TPropInfo> target = FindPublishedProperty(FCurDest, prop.Name);
    if (!target || !KindsCompatible(prop.Kind, target->Kind)) {
        // When ReportCompatErrors is off, a property missing from the destination, or of another
        // kind, is skipped.
        if (ReportCompatErrors)
            throw ERTTIError(QStringLiteral("%1: %2 (%3)")
                                 .arg(AssignOp,
                                      QStringLiteral("Source property not found in destination "
                                                     "instance"),
                                      prop.Name));
        return;
    }
    switch (prop.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkInt64:
        SetOrdProp(FCurDest, *target, GetOrdProp(instance, prop));
        return;
    case tkEnumeration:
        SetEnumProp(FCurDest, *target, GetEnumProp(instance, prop));
        return;
    case tkFloat:
        SetFloatProp(FCurDest, *target, GetFloatProp(instance, prop));
        return;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        SetStrProp(FCurDest, *target, GetStrProp(instance, prop));
        return;
    case tkSet:
        SetSetProp(FCurDest, *target, GetSetProp(instance, prop));
        return;
    case tkClass: {
        QObject* from = GetObjectProp(instance, prop);
        QObject* to = GetObjectProp(FCurDest, *target);
        // A null object on either side copies nothing. The destination's object is filled in
        // place, and its pointer is never replaced.
        if (!from || !to)
            return;
        auto* pFrom = qobject_cast<TPersistent*>(from);
        auto* pTo = qobject_cast<TPersistent*>(to);
        if (!pFrom || !pTo)
            throw ERTTIError(QStringLiteral("Cannot assign class properties that do not inherit "
                                            "from TPersistent (%1 - %2)")
                                 .arg(prop.Name, ClassNameOf(pFrom ? to : from)));
        AssignObject(pFrom, pTo);
        return;
    }
    default:
        throw ERTTIError(QStringLiteral("Cannot assign properties of type \"%1\" (\"%2\")")
                             .arg(prop.TypeName, prop.Name));
    }
}
