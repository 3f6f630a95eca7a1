/*
 * Keeps a side table, [qr_searchtext], holding each visible station's case-folded search text, and
 * answers plain substring searches from it. The constructor checks the stored version. A matching
 * table is used as is, an older one is rebuilt on a writable connection, and in every other case
 * the object stays unavailable with no statements prepared. Create queues every UID in [cache] in
 * [qr_searchtext_pending]. WorkOff walks the queued UIDs in batches, writing or removing each
 * station's row, and then empties the queue. Find compares the folded text with [folded] byte by
 * byte, through qr_contains when it could be registered and through instr otherwise.
 */
#include "clsSearchTextIndex.h"

#include "MessageWindow.h"
#include "clsOwnTables.h"
#include "gfLogEx.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>

namespace {

// This is the number of queued UIDs read per query, and also the count from which WorkOff logs its
// time.
constexpr int BatchSize = 4096;

// qr_contains(haystack, needle): whether the bytes of `needle` occur in `haystack` (1 or 0; NULL
// when either is NULL), as instr() > 0 answers for blobs, by the C library's substring search
// instead of a comparison at every byte.
void ContainsFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL)
        return; // the result stays NULL
    const void* haystack = sqlite3_value_blob(args[0]);
    const int haystackSize = sqlite3_value_bytes(args[0]);
    const void* needle = sqlite3_value_blob(args[1]);
    const int needleSize = sqlite3_value_bytes(args[1]);
    // An empty needle is found in any non-NULL haystack, as instr finds it. A zero-length blob can
    // come back as a null pointer, so memmem is only reached with two real pointers.
    const bool found = needleSize == 0 || (haystack && needle &&
                                           memmem(haystack, std::size_t(haystackSize), needle,
                                                  std::size_t(needleSize)) != nullptr);
    sqlite3_result_int(context, found ? 1 : 0);
}

} // namespace

TSearchTextIndex::TSearchTextIndex(TSQLiteDatabase* db, bool writable)
    : TOwnTable(db, "TSearchTextIndex", writable,
                {QStringLiteral("qr_searchtext"),
                 QStringLiteral("qr_searchtext_pending"),
                 {{"cache", ""}, {"stations", "[suid], [status]"}},
                 {QStringLiteral("cache"), QStringLiteral("qr_searchtext")}}) {
    const Integer version = OwnTableVersion(db, QStringLiteral("searchtext"));
    if (version == Version) {
        FAvailable = true;
    } else if (version < Version && writable) {
        Create();
        FAvailable = true;
    }
    if (!FAvailable)
        return;
    // The function is registered on this connection only. SQLITE_DIRECTONLY keeps it out of
    // triggers and views, so it is usable only in statements this program prepares directly.
    const int registered = sqlite3_create_function_v2(
        db->Handle(), "qr_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
        nullptr, ContainsFunction, nullptr, nullptr, nullptr);
    // When registration fails, instr gives the same answer, just more slowly.
    FStmtFind = PrepareStatement(
        registered == SQLITE_OK
            ? QStringLiteral("SELECT [suid] FROM [qr_searchtext] WHERE qr_contains([folded], ?) "
                             "ORDER BY [suid];")
            : QStringLiteral("SELECT [suid] FROM [qr_searchtext] WHERE instr([folded], ?) > 0 "
                             "ORDER BY [suid];"));
    PreparePending();
    if (!writable)
        return;
    // A station is found when it is visible and has a search text, as the finder's join asks.
    FStmtPending = PrepareStatement(
        QStringLiteral(
            "SELECT p.[suid], (s.[status] = 0), (c.[cachedata] IS NOT NULL), c.[cachedata] "
            "FROM [qr_searchtext_pending] p LEFT JOIN [stations] s ON s.[suid] = p.[suid] "
            "LEFT JOIN [cache] c ON c.[suid] = p.[suid] WHERE p.[suid] > ? ORDER BY p.[suid] "
            "LIMIT %1;")
            .arg(BatchSize));
    // OR REPLACE lets a changed station overwrite its row, keyed by [suid].
    FStmtPut = PrepareStatement(
        QStringLiteral("INSERT OR REPLACE INTO [qr_searchtext] ([suid], [folded]) VALUES (?, ?);"));
    FStmtRemove = PrepareStatement(QStringLiteral("DELETE FROM [qr_searchtext] WHERE [suid] = ?;"));
    FStmtClearPending = PrepareStatement(QStringLiteral("DELETE FROM [qr_searchtext_pending];"));
}

TSearchTextIndex::~TSearchTextIndex() = default;

// Only A to Z are folded, as SQLite's LIKE folds only ASCII: "Jazz FM Ü" becomes "jazz fm Ü", with
// the "Ü" kept, in UTF-8.
QByteArray TSearchTextIndex::Folded(const QString& text) {
    QString folded(text);
    for (QChar& c : folded)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    return folded.toUtf8();
}

bool TSearchTextIndex::Answers(const QString& text) {
    // A "%" or "_" elsewhere in the text is allowed, because LikePatternFromSearchText escapes it
    // and the LIKE then searches for it literally, just as the substring search does.
    return !text.isEmpty() && !text.contains(QLatin1Char('*')) &&
           !text.contains(QLatin1Char('?')) && !text.endsWith(QLatin1Char('%')) &&
           !text.contains(QChar(u'\0'));
}

void TSearchTextIndex::Create() {
    // Everything happens in one transaction, with the version written last, so a failure leaves
    // the old version in place and the rebuild is tried again at the next opening for writing.
    RunInTransaction(FDB, [this] {
        FDB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS [qr_searchtext];"));
        FDB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS [qr_searchtext_pending];"));
        FDB->ExecSQL(QStringLiteral("CREATE TABLE [qr_searchtext] ([suid] INTEGER PRIMARY KEY "
                                    "NOT NULL, [folded] BLOB NOT NULL);"));
        FDB->ExecSQL(QStringLiteral(
            "CREATE TABLE [qr_searchtext_pending] ([suid] INTEGER PRIMARY KEY NOT NULL);"));
        // [cache] holds the text, [stations] whether the station is visible.
        MakeNotingTriggers(FDB, FNoting);
        // Every station with a search text is queued, so the first WorkOff builds the whole table.
        FDB->ExecSQL(QStringLiteral(
            "INSERT INTO [qr_searchtext_pending] ([suid]) SELECT [suid] FROM [cache];"));
        SetOwnTableVersion(FDB, QStringLiteral("searchtext"), Version);
    });
}

void TSearchTextIndex::WorkOff() {
    struct TRow {
        qint64 UID;
        bool Found;
        QByteArray Text;
    };
    std::vector<TRow> rows;
    // Paging by "UID greater than the last one" starts below any possible UID. Queued rows are
    // deleted only at the end, so this is what keeps a batch from being read twice: 10,000 queued
    // UIDs are read as 4096, 4096 and 1808, then an empty batch ends the loop.
    qint64 last = std::numeric_limits<qint64>::min();
    const std::uint32_t started = GetTickCount();
    qint64 taken = 0;
    for (;;) {
        rows.clear();
        FStmtPending->BindInt64(1, last);
        ForEachRow(FStmtPending, [&rows](TSQLiteStatement* s) {
            // A station gets a row only when it is visible and has a search text. A UID missing
            // from [stations] has a NULL status, which reads as 0, so its row is removed.
            const bool found = s->ColumnInteger(1) != 0 && s->ColumnInteger(2) != 0;
            rows.push_back(
                {s->ColumnInt64(0), found, found ? Folded(s->ColumnText(3)) : QByteArray()});
        });
        if (rows.empty())
            break;
        // All rows of the batch are read before any write, so the pending query is not stepping
        // while [qr_searchtext] changes.
        for (const TRow& row : rows) {
            if (row.Found) {
                FStmtPut->BindInt64(1, row.UID);
                FStmtPut->BindBlob(2, row.Text);
                FStmtPut->Execute();
            } else {
                FStmtRemove->BindInt64(1, row.UID);
                FStmtRemove->Execute();
            }
        }
        last = rows.back().UID;
        taken += qint64(rows.size());
    }
    // The queue is emptied only after every batch has been written.
    FStmtClearPending->Execute();
    // Many at once: a catalogue imported or met for the first time.
    if (taken >= BatchSize)
        LogFmt(QStringLiteral("%s: search text of %d stations taken in %d ms"),
               {ClassName(), taken, static_cast<qint64>(GetTickCount() - started)}, lvNotice);
}

bool TSearchTextIndex::Find(const QString& text, std::vector<Cardinal>& uids) {
    // An empty text returns false, which sends the caller to the LIKE search.
    if (text.isEmpty() || !UpToDate())
        return false;
    // The folded text is bound as a blob, so the comparison is byte-wise, on the same UTF-8 form
    // that WorkOff stores.
    FStmtFind->BindBlob(1, Folded(text));
    ForEachRow(FStmtFind, [&uids](TSQLiteStatement* s) { uids.push_back(s->ColumnCardinal(0)); });
    return true;
}
