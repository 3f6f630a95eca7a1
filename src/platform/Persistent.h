#pragma once
// The persistent class: objects whose Q_PROPERTYs the settings engines store, load and copy,
// and the two container kinds they treat specially (string lists and collections).
// Threading: main thread.

#include "Exception.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A property value that names no element of its enumeration or set.
QR_DECLARE_EXCEPTION(EPropertyConvertError, Exception)

class TPersistent : public QObject {
    Q_OBJECT
public:
    explicit TPersistent(QObject* parent = nullptr) : QObject(parent) {}

    // Copies `source` into this object. The base asks the source (AssignTo), which fails with
    // EConvertError "Cannot assign a %s to a %s" unless a class knows how.
    virtual void Assign(const TPersistent* source);
    QString ClassName() const { return QString::fromLatin1(metaObject()->className()); }

protected:
    virtual void AssignTo(TPersistent* dest) const;
    [[noreturn]] void AssignError(const TPersistent* source) const;
};

// A list of text lines that persists as its lines.
class TStringList : public TPersistent {
    Q_OBJECT
public:
    explicit TStringList(QObject* parent = nullptr) : TPersistent(parent) {}
    void Assign(const TPersistent* source) override;

    QStringList& Lines() { return FLines; }
    const QStringList& Lines() const { return FLines; }
    qsizetype Count() const { return FLines.size(); }
    void Add(const QString& line) { FLines.append(line); }
    void Clear() { FLines.clear(); }

private:
    QStringList FLines;
};

class TCollection;

// An item of a collection; its properties persist in a section of its own.
class TCollectionItem : public TPersistent {
    Q_OBJECT
public:
    explicit TCollectionItem(QObject* parent = nullptr) : TPersistent(parent) {}
};

// An owning list of items of one class, created by the collection's factory.
class TCollection : public TPersistent {
    Q_OBJECT
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;
    explicit TCollection(TItemFactory factory, QObject* parent = nullptr)
        : TPersistent(parent), FFactory(std::move(factory)) {}
    void Assign(const TPersistent* source) override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Item(int index) const; // EListError outside 0..Count-1
    TCollectionItem* Add();
    void Clear() { FItems.clear(); }

private:
    TItemFactory FFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};
