/*
 * Keeps the songs heard on stations in a [songsheard] table and exports them as CSV or
 * tab-separated text. A writable store creates the table and its time and station indexes at
 * construction; a read-only store only checks that the table exists. Record skips titles that are
 * empty or just the station's name, and returns the existing row when the same title on the same
 * station was heard within the repeat window. The list edits take id lists in chunks of 500 inside
 * one transaction. Liked rows are kept by ClearUnliked and by Prune, which removes unliked rows
 * first by age and then by count.
 */
#include "clsSongsHeardStore.h"

#include "clsSqlite.h"
#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

const QString CreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS [songsheard] ([id] INTEGER PRIMARY KEY NOT NULL, [heardon] "
    "INTEGER NOT NULL, [suid] INTEGER NOT NULL, [stationname] TEXT NOT NULL, [title] TEXT NOT "
    "NULL, [artist] TEXT NOT NULL, [song] TEXT NOT NULL, [liked] INTEGER NOT NULL DEFAULT 0);");
const QString CreateTimeIndex = QStringLiteral(
    "CREATE INDEX IF NOT EXISTS [ix_songsheard_heardon] ON [songsheard] ([heardon]);");
const QString CreateStationIndex =
    QStringLiteral("CREATE INDEX IF NOT EXISTS [ix_songsheard_suid] ON [songsheard] ([suid]);");
const QString Columns =
    QStringLiteral("[id], [heardon], [suid], [stationname], [title], [artist], [song], [liked]");

// The indexes follow Columns.
TSongHeard ReadRow(const TSQLiteStatement& stmt) {
    TSongHeard s;
    s.Id = stmt.ColumnInt64(0);
    s.HeardOnMs = stmt.ColumnInt64(1);
    s.StationUID = stmt.ColumnCardinal(2);
    s.StationName = stmt.ColumnText(3);
    s.Title = stmt.ColumnText(4);
    s.Artist = stmt.ColumnText(5);
    s.Song = stmt.ColumnText(6);
    s.Liked = stmt.ColumnInteger(7) != 0;
    return s;
}

// Ids are the table's own; joined into the statement as numbers, never as text from outside.
QString IdList(const std::vector<qint64>& ids) {
    QStringList parts;
    parts.reserve(qsizetype(ids.size()));
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

template <typename F>
void InChunks(const std::vector<qint64>& ids, F&& work) {
    // 1200 ids run as three statements, of 500, 500 and 200.
    constexpr std::size_t chunk = 500;
    for (std::size_t i = 0; i < ids.size(); i += chunk)
        work(std::vector<qint64>(ids.begin() + std::ptrdiff_t(i),
                                 ids.begin() + std::ptrdiff_t(std::min(ids.size(), i + chunk))));
}

// Quoting is added only when it is needed. Inner quotes are doubled: He said "hi", ok becomes "He
// said ""hi"", ok".
QString CsvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString OneLine(QString text) {
    // CRLF is replaced first, so a Windows line break becomes one space rather than two; the loop
    // then turns any lone CR, LF or tab into a space.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return text;
}

} // namespace

void SplitSongTitle(const QString& title, QString& artist, QString& song) {
    // The first " - " splits the title: "A - B - C" gives the artist "A" and the song "B - C". A
    // dash at position 0, or an empty side as in "A - ", leaves no artist, and the whole trimmed
    // title becomes the song.
    const qsizetype dash = title.indexOf(QStringLiteral(" - "));
    if (dash > 0) {
        const QString left = title.left(dash).trimmed();
        const QString right = title.mid(dash + 3).trimmed();
        if (!left.isEmpty() && !right.isEmpty()) {
            artist = left;
            song = right;
            return;
        }
    }
    artist.clear();
    song = title.trimmed();
}

bool IsSongTitle(const QString& title, const QString& stationName) {
    const QString t = title.trimmed();
    // The comparison ignores case and surrounding spaces: "Radio One" on the station "radio one "
    // is not counted as a song.
    return !t.isEmpty() && t.compare(stationName.trimmed(), Qt::CaseInsensitive) != 0;
}

TSongsHeardStore::TSongsHeardStore(TSQLiteDatabase* db, bool readOnly)
    : FDB(db), FReadOnly(readOnly) {
    if (!FDB)
        return;
    // The table and both indexes are created together in one transaction; "IF NOT EXISTS" makes
    // this a no-op on later openings.
    if (!FReadOnly) {
        RunInTransaction(FDB, [&] {
            FDB->ExecSQL(CreateTable);
            FDB->ExecSQL(CreateTimeIndex);
            FDB->ExecSQL(CreateStationIndex);
        });
        FAvailable = true;
        return;
    }
    // A read-only store creates nothing. Whether it has the table to read is decided once, here.
    auto stmt = FDB->Prepare(QStringLiteral(
        "SELECT COUNT(*) FROM [sqlite_master] WHERE [type] = 'table' AND [name] = 'songsheard';"));
    FAvailable = stmt->Step() && stmt->ColumnInteger(0) > 0;
}

qint64 TSongsHeardStore::Record(Cardinal stationUID, const QString& stationName,
                                const QString& title, qint64 nowMs) {
    // Returns 0 when nothing is recorded.
    if (!CanWrite() || !IsSongTitle(title, stationName))
        return 0;
    // a station typed in as an address has no UID: its name tells it apart
    auto repeat = FDB->Prepare(
        QStringLiteral("SELECT [id] FROM [songsheard] WHERE [suid] = ? AND [stationname] = ? AND "
                       "[title] = ? AND [heardon] >= ? ORDER BY [heardon] DESC LIMIT 1;"),
        false);
    repeat->BindCardinal(1, stationUID);
    repeat->BindText(2, stationName);
    repeat->BindText(3, title);
    // A title that comes back matches any row heard at or after nowMs minus RepeatWindowMs, so a
    // title announced again within the window keeps its first row and time.
    repeat->BindDouble(4, double(nowMs - RepeatWindowMs));
    if (repeat->Step())
        return repeat->ColumnInt64(0);
    // The select is released before the insert runs.
    repeat.reset();

    QString artist;
    QString song;
    SplitSongTitle(title, artist, song);
    auto insert = FDB->Prepare(
        QStringLiteral("INSERT INTO [songsheard] ([heardon], [suid], [stationname], [title], "
                       "[artist], [song], [liked]) VALUES (?, ?, ?, ?, ?, ?, 0);"),
        false);
    insert->BindDouble(1, double(nowMs));
    insert->BindCardinal(2, stationUID);
    insert->BindText(3, stationName);
    insert->BindText(4, title);
    insert->BindText(5, artist);
    insert->BindText(6, song);
    insert->Execute();
    // This is the id that the insert above gave on this connection, or 0 when the step fails.
    auto last = FDB->Prepare(QStringLiteral("SELECT last_insert_rowid();"), false);
    return last->Step() ? last->ColumnInt64(0) : 0;
}

std::vector<TSongHeard> TSongsHeardStore::Entries(Cardinal stationUID, bool likedOnly) const {
    std::vector<TSongHeard> result;
    if (!FAvailable)
        return result;
    QStringList where;
    // At most one parameter is bound, always as number 1, since the liked test uses none.
    if (stationUID != 0)
        where << QStringLiteral("[suid] = ?");
    if (likedOnly)
        where << QStringLiteral("[liked] <> 0");
    // Newest first; ties in time are broken by the larger id first.
    const QString sql =
        QStringLiteral("SELECT %1 FROM [songsheard]%2 ORDER BY [heardon] DESC, [id] DESC;")
            .arg(Columns, where.isEmpty()
                              ? QString()
                              : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")));
    auto stmt = FDB->Prepare(sql, false);
    if (stationUID != 0)
        stmt->BindCardinal(1, stationUID);
    while (stmt->Step())
        result.push_back(ReadRow(*stmt));
    return result;
}

std::vector<TSongHeard> TSongsHeardStore::EntriesById(const std::vector<qint64>& ids) const {
    std::vector<TSongHeard> result;
    if (!FAvailable)
        return result;
    // Ids missing from the table are simply absent from the result. A duplicate id that falls in
    // two different chunks comes back twice.
    InChunks(ids, [&](const std::vector<qint64>& part) {
        auto stmt = FDB->Prepare(QStringLiteral("SELECT %1 FROM [songsheard] WHERE [id] IN (%2);")
                                     .arg(Columns, IdList(part)),
                                 false);
        while (stmt->Step())
            result.push_back(ReadRow(*stmt));
    });
    // The chunks return rows in engine order, so the result is sorted into the order Entries uses.
    std::sort(result.begin(), result.end(), [](const TSongHeard& a, const TSongHeard& b) {
        return a.HeardOnMs != b.HeardOnMs ? a.HeardOnMs > b.HeardOnMs : a.Id > b.Id;
    });
    return result;
}

void TSongsHeardStore::SetLiked(const std::vector<qint64>& ids, bool liked) {
    if (!CanWrite())
        return;
    // All chunks run in one transaction, so either every listed row changes or none does.
    RunInTransaction(FDB, [&] {
        InChunks(ids, [&](const std::vector<qint64>& part) {
            FDB->ExecSQL(QStringLiteral("UPDATE [songsheard] SET [liked] = %1 WHERE [id] IN (%2);")
                             .arg(liked ? 1 : 0)
                             .arg(IdList(part)));
        });
    });
}

void TSongsHeardStore::Delete(const std::vector<qint64>& ids) {
    if (!CanWrite())
        return;
    RunInTransaction(FDB, [&] {
        InChunks(ids, [&](const std::vector<qint64>& part) {
            FDB->ExecSQL(
                QStringLiteral("DELETE FROM [songsheard] WHERE [id] IN (%1);").arg(IdList(part)));
        });
    });
}

void TSongsHeardStore::ClearUnliked() {
    // Liked rows stay.
    if (CanWrite())
        FDB->ExecSQL(QStringLiteral("DELETE FROM [songsheard] WHERE [liked] = 0;"));
}

qint64 TSongsHeardStore::Prune(qint64 nowMs, int maxAgeDays, int maxEntries) {
    if (!CanWrite())
        return 0;
    const qint64 before = Count();
    RunInTransaction(FDB, [&] {
        auto old = FDB->Prepare(
            QStringLiteral("DELETE FROM [songsheard] WHERE [liked] = 0 AND [heardon] < ?;"), false);
        // The age limit is in milliseconds: 30 days is 30 × 86,400,000 = 2,592,000,000 ms before
        // nowMs.
        old->BindDouble(1, double(nowMs - qint64(maxAgeDays) * 24 * 3600 * 1000));
        old->Execute();
        // A negative maxEntries counts as 0. Only unliked rows are removed, oldest first, so when
        // liked rows alone exceed the limit the table stays above it.
        const qint64 excess = Count() - qint64(std::max(maxEntries, 0));
        if (excess > 0)
            FDB->ExecSQL(QStringLiteral("DELETE FROM [songsheard] WHERE [id] IN (SELECT [id] FROM "
                                        "[songsheard] WHERE [liked] = 0 ORDER BY [heardon] ASC, "
                                        "[id] ASC LIMIT %1);")
                             .arg(excess));
    });
    // The result is the number of rows removed by both steps together.
    return before - Count();
}

qint64 TSongsHeardStore::Count() const {
    if (!FAvailable)
        return 0;
    auto stmt = FDB->Prepare(QStringLiteral("SELECT COUNT(*) FROM [songsheard];"), false);
    return stmt->Step() ? stmt->ColumnInt64(0) : 0;
}

// ---- Export forms ----------------------------------------------------------------------------

QString SongTimeText(qint64 heardOnMs) {
    // Local time, to the second.
    return QDateTime::fromMSecsSinceEpoch(heardOnMs).toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray SongsToCsv(const std::vector<TSongHeard>& songs) {
    // A header row, CRLF line ends and UTF-8 bytes; the Liked column is "yes" or empty.
    QString out = QStringLiteral("Time,Station,Artist,Song,Liked\r\n");
    for (const TSongHeard& s : songs) {
        out += CsvField(SongTimeText(s.HeardOnMs)) + u',' + CsvField(s.StationName) + u',' +
               CsvField(s.Artist) + u',' + CsvField(s.Song) + u',' +
               (s.Liked ? QStringLiteral("yes") : QString()) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QString SongsToText(const std::vector<TSongHeard>& songs) {
    QString out;
    for (const TSongHeard& s : songs) {
        const QString what =
            s.Artist.isEmpty() ? s.Song : s.Artist + QStringLiteral(" - ") + s.Song;
        // Tabs and line breaks inside a name or title become spaces, so each song stays on one
        // line with three tab-separated fields.
        out += SongTimeText(s.HeardOnMs) + u'\t' + OneLine(s.StationName) + u'\t' + OneLine(what) +
               u'\n';
    }
    return out;
}
