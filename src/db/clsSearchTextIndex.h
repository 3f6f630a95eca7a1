#pragma once
// The search text of every visible station as lower-case UTF-8 (ASCII letters folded, as the
// catalogue's LIKE folds them), in a table of our own, so that a plain search text is found by
// one pass over compact rows instead of a LIKE over the whole catalogue joined with its stations.
// Triggers on [stations] and [cache] note the UID of every station that any writer changes (this
// program, an older one, an outside tool); the notes are worked off before the writer's
// transaction commits, at opening and before a search, so the table always answers exactly as
// the LIKE over the catalogue would. An older catalogue gets the table at its first opening for
// writing; a catalogue whose table is of a newer kind is left alone and searched the old way.
// Threading: main thread only (the connection's thread).

#include "clsOwnTables.h"

#include <QByteArray>
#include <vector>

class TSearchTextIndex : public TOwnTable {
public:
    // The version of the table and triggers this program keeps.
    static constexpr int Version = 1;

    // Creates or renews the table on a connection that may write; only reads otherwise.
    TSearchTextIndex(TSQLiteDatabase* db, bool writable);
    ~TSearchTextIndex() override;

    // The text as it is compared: ASCII capitals as small letters, in UTF-8.
    static QByteArray Folded(const QString& text);
    // Whether a basic search for `text` is a plain substring search that Find answers:
    // no wildcard typed ("*", "?") and no "%" at the end (which anchors the pattern there).
    static bool Answers(const QString& text);

    // Appends the UIDs of the visible stations whose search text contains `text` (letter case of
    // ASCII letters ignored), ascending, as the basic search's LIKE finds them. False, with
    // nothing appended, when the table cannot answer (missing, of a newer kind, or changes not
    // yet worked off on a read-only connection).
    bool Find(const QString& text, std::vector<Cardinal>& uids);

private:
    void Create();
    void WorkOff() override;

    TSQLiteStatement* FStmtFind = nullptr;
    TSQLiteStatement* FStmtPending = nullptr;
    TSQLiteStatement* FStmtPut = nullptr;
    TSQLiteStatement* FStmtRemove = nullptr;
    TSQLiteStatement* FStmtClearPending = nullptr;
};
