#pragma once
// The access base of every reader and writer of the catalogue, and the readers that load
// stations, menus, the header and random picks.
// Threading: main thread only.

#include "clsSqlite.h"

#include <QString>
#include <memory>
#include <vector>

// Owns the statements its object prepared; borrows the connection.
class TDBAccess {
public:
    virtual ~TDBAccess();
    TDBAccess(const TDBAccess&) = delete;
    TDBAccess& operator=(const TDBAccess&) = delete;

    const QString& ClassName() const { return FClassName; }
    TSQLiteDatabase* Database() const { return FDB; }

protected:
    // `className` names the concrete class in messages.
    TDBAccess(TSQLiteDatabase* readSQLiteDB, const char* className);

    // Prepares a fixed statement once; it lives as long as this object.
    TSQLiteStatement* PrepareStatement(const QString& sql);
    // Prepares a statement built at run time; the caller frees it right after use.
    std::unique_ptr<TSQLiteStatement> PrepareAdHoc(const QString& sql);
    // Steps once: the first column of the row as an integer, or -1 without a row. Resets.
    static Integer SelectInteger(TSQLiteStatement* statement);
    // Steps through every row, calling `row` for each; resets afterwards on every path.
    template <typename F>
    static void ForEachRow(TSQLiteStatement* statement, F&& row) {
        TStatementResetter resetter(statement);
        while (statement->Step())
            row(statement);
    }

    TSQLiteDatabase* FDB;

private:
    QString FClassName;
    std::vector<std::unique_ptr<TSQLiteStatement>> FStatements;
};

// Separates readers from writers; adds nothing.
class TBaseDBReader : public TDBAccess {
protected:
    using TDBAccess::TDBAccess;
};
