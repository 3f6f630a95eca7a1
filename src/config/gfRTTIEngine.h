#pragma once
// Generic persistence of settings objects: the store engine writes the published properties of
// an object tree into INI sections, the load engine reads them back into an existing tree, and
// the mover copies the published properties of one object onto another.
// Threading: main thread; one engine object serves one operation at a time.

#include "IniFile.h"
#include "Persistent.h"
#include "gfRTTIValues.h"
#include "glbDecl.h"

#include <QStringList>

#include <functional>
#include <vector>

QR_DECLARE_EXCEPTION(ERTTIError, EGFException)

class TRTTIEngine;

// Fired for every property before the engine handles it; setting `handled` skips the property.
using TRTTIPropertyEvent = std::function<void(TRTTIEngine& sender, TPersistent* instance,
                                              const TPropInfo& prop, bool& handled)>;
// Fired for an object before its properties are stored, or after its list content was loaded.
using TRTTIClassNotificationEvent = std::function<void(TPersistent* instance)>;
// A value of the file that cannot be converted to its property's type (see the load engine).
using TRTTIConversionErrorEvent =
    std::function<void(const Exception& error, const QString& section, const QString& key)>;

// A stack of section names or objects, kept while the engines descend.
template <class T>
class TStack {
public:
    void Push(const T& item) { FItems.push_back(item); }
    // The top item, removed; an empty value when the stack is empty.
    T Pop() {
        if (FItems.empty())
            return T{};
        T item = FItems.back();
        FItems.pop_back();
        return item;
    }
    T Peek() const { return FItems.empty() ? T{} : FItems.back(); }
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }

private:
    std::vector<T> FItems;
};
using TStringStack = TStack<QString>;
using TPersistentStack = TStack<TPersistent*>;

class TRTTIEngine {
public:
    TRTTIEngine();
    virtual ~TRTTIEngine() = default;
    TRTTIEngine(const TRTTIEngine&) = delete;
    TRTTIEngine& operator=(const TRTTIEngine&) = delete;

    TTypeKinds PropKinds() const { return FPropKinds; }
    // Raises ERTTIError while a walk is under way.
    virtual void SetPropKinds(TTypeKinds kinds);
    bool IsBusy() const { return FIsBusy; }
    TRTTIPropertyEvent OnProperty;

    // Hands every published property of `instance` whose kind is in PropKinds, in alphabetical
    // order of the names, to HandleProperty.
    void EnumerateProperties(TPersistent* instance);

protected:
    virtual void CheckInstance(TPersistent* instance);
    virtual void BeforeEnumerate(TPersistent* instance);
    virtual void AfterEnumerate(TPersistent* instance);
    virtual void HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled);

    TTypeKinds FPropKinds;
    bool FIsBusy = false;
};

// The kinds the INI engines visit.
TTypeKinds IniPropKinds();

class TRTTIIniEngine : public TRTTIEngine {
public:
    TRTTIIniEngine();

protected:
    // Checks the arguments (raising "<operation>: <reason>") and starts a walk on the file.
    void StartWalk(const QString& operation, TPersistent* instance, TCustomIniFile* iniFile,
                   const QString& section);
    void PushSection(const QString& section);
    void PopSection();

    TCustomIniFile* FIniFile = nullptr; // not owned
    QString FCurSection;
    TStringStack FSectionStack;
};

class TRTTIIniStoreEngine : public TRTTIIniEngine {
public:
    bool QuoteStrings = false;
    bool SmartProperties = true;
    TRTTIClassNotificationEvent OnBeforeStore;

    void IniStore(TPersistent* instance, TCustomIniFile* iniFile, const QString& section);
    // Opens the file (created if missing), stores, and writes it once at the end, also when a
    // property raised (what was stored before stays).
    void IniStore(TPersistent* instance, const QString& fileName, const QString& section);

protected:
    void HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled) override;

private:
    void StoreObject(TPersistent* instance, const QString& section);
    void StoreStrings(const TStringList* list);
    void StoreCollection(const TCollection* collection);
    void StoreClassProperty(TPersistent* instance, const TPropInfo& prop);
};

class TRTTIIniLoadEngine : public TRTTIIniEngine {
public:
    bool UnquoteStrings = false;
    TRTTIClassNotificationEvent OnAfterLoad;
    // When set, a value that cannot be converted (an unknown enumeration or set element, an
    // empty Boolean, a malformed float) is reported here and loading goes on with the next key;
    // the property keeps its value. When not set, the error stops the load.
    TRTTIConversionErrorEvent OnConversionError;

    void IniLoad(TPersistent* instance, TCustomIniFile* iniFile, const QString& section);
    // Does nothing when the file does not exist.
    void IniLoad(TPersistent* instance, const QString& fileName, const QString& section);

protected:
    void HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled) override;

private:
    void LoadObject(TPersistent* instance, const QString& section);
    void LoadValue(TPersistent* instance, const TPropInfo& prop);
};

class TRTTIMover : public TRTTIEngine {
public:
    bool ReportCompatErrors = true;

    // Copies the published properties of `source` onto `dest`, descending into object-valued
    // properties; string lists and collections also get their content.
    void AssignRTTI(TPersistent* source, TPersistent* dest, bool sameClassOnly);

protected:
    void HandleProperty(TPersistent* instance, const TPropInfo& prop, bool& handled) override;

private:
    void AssignObject(TPersistent* source, TPersistent* dest);

    TPersistent* FCurDest = nullptr;
    TPersistentStack FDestStack;
};
