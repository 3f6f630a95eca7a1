/*
 * Persistent sample classes that the settings engine tests write and read back. TSample carries
 * one property of each scalar kind plus a read-only child object, and TContainerSample holds a
 * string list and a collection. The last three classes cover a 64-bit integer beside an unstored
 * list, a plain QObject member, and a partial overlap of property names with TSample. Each stored
 * field has a fixed default in its member initialiser, so a value that was read back differs
 * visibly from one left untouched.
 */
#pragma once
// Small persistent classes that exercise every kind of property the settings engines handle.

#include "Persistent.h"
#include "gfRTTIValues.h"
#include "glbBassDecl.h"
#include "glbDecl.h"

#include <QObject>

class TChildSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(QString Label READ Label WRITE SetLabel)
public:
    int Count() const { return FCount; }
    void SetCount(int v) { FCount = v; }
    QString Label() const { return FLabel; }
    void SetLabel(const QString& v) { FLabel = v; }

private:
    int FCount = 1;
    QString FLabel = QStringLiteral("child");
};

class TItemSample : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)
public:
    QString Url() const { return FUrl; }
    void SetUrl(const QString& v) { FUrl = v; }

private:
    QString FUrl;
};

// Declared out of alphabetical order on purpose.
class TSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Zeta READ Zeta WRITE SetZeta)
    Q_PROPERTY(bool Alpha READ Alpha WRITE SetAlpha)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
    Q_PROPERTY(RadioDecl::TVolumeMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(BassDecl::TBassPlugins Plugins READ Plugins WRITE SetPlugins)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TShortCut Hotkey READ Hotkey WRITE SetHotkey)
    Q_PROPERTY(QChar Letter READ Letter WRITE SetLetter)
    Q_PROPERTY(TChildSample* Child READ Child)
public:
    explicit TSample(QObject* parent = nullptr) : TPersistent(parent) {}

    int Zeta() const { return FZeta; }
    void SetZeta(int v) { FZeta = v; }
    bool Alpha() const { return FAlpha; }
    void SetAlpha(bool v) { FAlpha = v; }
    QString Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    double Ratio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }
    TVolumeMode Mode() const { return FMode; }
    void SetMode(TVolumeMode v) { FMode = v; }
    TBassPlugins Plugins() const { return FPlugins; }
    void SetPlugins(TBassPlugins v) { FPlugins = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { FColor = v; }
    TShortCut Hotkey() const { return FHotkey; }
    void SetHotkey(TShortCut v) { FHotkey = v; }
    QChar Letter() const { return FLetter; }
    void SetLetter(QChar v) { FLetter = v; }
    // Child is exposed read-only, so an engine can reach the child's properties only through this
    // pointer. The pointer stays null until SetChildObject is called, and nothing here deletes it.
    TChildSample* Child() const { return FChild; }
    void SetChildObject(TChildSample* child) { FChild = child; }

private:
    int FZeta = 26;
    bool FAlpha = true;
    QString FName = QStringLiteral("sample");
    double FRatio = 1.5;
    TVolumeMode FMode = vmChannel;
    TBassPlugins FPlugins = TBassPlugins(bplAac | bplWma);
    TColor FColor = TColor(0x0000FF);
    TShortCut FHotkey = TShortCut(0x4000 | 0x2000 | 0x74); // Ctrl+Shift+F5
    QChar FLetter = QLatin1Char('A');
    TChildSample* FChild = nullptr;
};

// A sample with a string list and a collection.
class TContainerSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(TStringList* Lines READ Lines)
    Q_PROPERTY(TCollection* Items READ Items)
public:
    // The collection is given a factory that returns a fresh TItemSample, so its items are of the
    // sample item type.
    TContainerSample() : FItems([] { return std::make_unique<TItemSample>(); }) {}
    // Lines and Items are read-only pointers to members: their contents can change, but the
    // objects themselves cannot be replaced.
    TStringList* Lines() { return &FLines; }
    TCollection* Items() { return &FItems; }

private:
    TStringList FLines;
    TCollection FItems;
};

// A 64-bit integer (not stored by the INI engines) and a list (skipped by them).
class TWideSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(qint64 Big READ Big WRITE SetBig)
    Q_PROPERTY(int Small READ Small WRITE SetSmall)
    Q_PROPERTY(QStringList Ignored READ Ignored WRITE SetIgnored)
public:
    // Ignored always reads as empty and discards writes, so the list has no effect of its own.
    QStringList Ignored() const { return {}; }
    void SetIgnored(const QStringList&) {}
    qint64 Big() const { return FBig; }
    void SetBig(qint64 v) { FBig = v; }
    int Small() const { return FSmall; }
    void SetSmall(int v) { FSmall = v; }

private:
    qint64 FBig = 1;
    int FSmall = 2;
};

// Holds a plain QObject, which the engines refuse.
class TForeignSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QObject* Foreign READ Foreign)
public:
    // Returns a member QObject that is not a TPersistent.
    QObject* Foreign() { return &FForeign; }

private:
    QObject FForeign;
};

// Shares some property names with TSample, lacks others.
class TOtherSample : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Zeta READ Zeta WRITE SetZeta)
public:
    QString Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    int Zeta() const { return FZeta; }
    void SetZeta(int v) { FZeta = v; }

private:
    // Name starts empty and Zeta at 0, unlike TSample's "sample" and 26, so a value copied from
    // TSample stands apart from these defaults.
    QString FName;
    int FZeta = 0;
};
