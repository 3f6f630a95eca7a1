#include "clsCatalogueSalvager.h"

#include "clsSqlite.h"
#include "radioDBUtils.h"

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace {

// Table names and column lists are the program's own constants; no text read from the damaged
// file ever becomes part of a statement.
using TRowHandler = std::function<void(const TSQLiteStatement& row)>;

// Whether the schema names the table. The schema is read as far as it can be (a page of it
// may be gone too), so the table is looked for by preparing a statement on it.
bool TableExists(TSQLiteDatabase& db, const QString& table) {
    try {
        db.Prepare(QStringLiteral("SELECT 1 FROM [%1] LIMIT 0;").arg(table), false);
        return true;
    } catch (const ESQLiteError&) {
        return false;
    }
}

// The largest rowid of the table (0 when it is empty), or -1 when it cannot be read.
qint64 MaxRowid(TSQLiteDatabase& db, const QString& table) {
    try {
        auto stmt = db.Prepare(QStringLiteral("SELECT MAX([rowid]) FROM [%1];").arg(table), false);
        if (stmt->Step() && !stmt->ColumnIsNull(0))
            return stmt->ColumnInt64(0);
        return 0;
    } catch (const ESQLiteError&) {
        return -1;
    }
}

// Reads the rows of one table in rowid order (the catalogue's tables number their rows from 1).
// A range query reads until the end of the table or the first damaged page. Past the damage,
// start rowids are tried further and further on (1, 2, 4 ... at most MaxProbeStep apart) until a
// query starts cleanly again; the rowids between the last failing and that first clean start
// are then tried one by one, so that reading resumes at the first row that can be read.
class TTableScan {
public:
    TTableScan(TSQLiteDatabase& db, const QString& table, const QString& columns,
               const TRowHandler& handler)
        : FHandler(handler) {
        FReport.Table = table;
        FReport.Found = TableExists(db, table);
        if (!FReport.Found)
            return;
        try {
            FRange = db.Prepare(QStringLiteral("SELECT [rowid], %1 FROM [%2] WHERE [rowid] >= ? "
                                               "ORDER BY [rowid] LIMIT %3;")
                                    .arg(columns, table)
                                    .arg(TCatalogueSalvager::RowsPerQuery),
                                false);
        } catch (const ESQLiteError&) {
            ++FReport.DamagedRegions; // a column is missing from the table's damaged definition
            return;
        }
        FLast = MaxRowid(db, table);
    }

    TSalvageTableReport Run() {
        if (!FRange)
            return FReport;
        qint64 next = 1;
        while (InRange(next)) {
            bool failed = false;
            const int rows = ReadFrom(next, failed);
            if (!failed) {
                if (rows < TCatalogueSalvager::RowsPerQuery)
                    break; // the end of the table
                continue;
            }
            ++FReport.DamagedRegions;
            next = NextClean(next);
            if (next < 0)
                break; // nothing readable follows
        }
        return FReport;
    }

private:
    bool InRange(qint64 rowid) const {
        return rowid >= 1 && rowid <= qint64(std::numeric_limits<Cardinal>::max()) &&
               (FLast < 0 || rowid <= FLast);
    }

    // Reads rows from `next` on, advancing it past each row read; `failed` when the engine
    // reported damage before the query ended.
    int ReadFrom(qint64& next, bool& failed) {
        int rows = 0;
        try {
            FRange->Reset();
            FRange->BindInt64(1, next);
            while (FRange->Step()) {
                ++rows;
                next = FRange->ColumnInt64(0) + 1;
                FHandler(*FRange);
                ++FReport.RowsRead;
            }
            FRange->Reset();
        } catch (const ESQLiteError&) {
            failed = true;
        }
        return rows;
    }

    // Whether a range query starting at `rowid` starts without an error.
    bool StartsCleanly(qint64 rowid) {
        try {
            FRange->Reset();
            FRange->BindInt64(1, rowid);
            FRange->Step();
            FRange->Reset();
            return true;
        } catch (const ESQLiteError&) {
            return false;
        }
    }

    // The first rowid after the damage at `bad` from which reading starts cleanly, or -1.
    qint64 NextClean(qint64 bad) {
        const qint64 damageStart = bad;
        qint64 step = 1;
        qint64 good = -1;
        while (good < 0) {
            const qint64 probe = bad + step;
            if (!InRange(probe) || probe - damageStart > TCatalogueSalvager::MaxFailingRowids)
                return -1;
            if (StartsCleanly(probe))
                good = probe;
            else
                bad = probe;
            step = std::min(step * 2, TCatalogueSalvager::MaxProbeStep);
        }
        for (qint64 rowid = bad + 1; rowid < good; ++rowid)
            if (StartsCleanly(rowid))
                return rowid;
        return good;
    }

    const TRowHandler& FHandler;
    TSalvageTableReport FReport;
    std::unique_ptr<TSQLiteStatement> FRange;
    qint64 FLast = -1;
};

TSalvageTableReport ScanTable(TSQLiteDatabase& db, const QString& table, const QString& columns,
                              const TRowHandler& handler) {
    return TTableScan(db, table, columns, handler).Run();
}

Cardinal ColumnUID(const TSQLiteStatement& row, int col) {
    const qint64 value = row.ColumnInt64(col);
    return value > 0 && value <= qint64(std::numeric_limits<Cardinal>::max()) ? Cardinal(value) : 0;
}

// Opens the file for reading with the cell checks on; none when its schema cannot be read, or,
// when `needCatalogue`, names no [stations] table.
std::unique_ptr<TSQLiteDatabase> OpenForReading(const QString& filename, bool needCatalogue) {
    try {
        auto db = std::make_unique<TSQLiteDatabase>(filename, TSQLiteDatabase::omReadOnly);
        // Checks every cell's size against its page, so that damaged cells fail instead of
        // being read as something else; a file shorter than its header says (truncated) is
        // read as far as it goes. The connection reads only.
        db->ExecSQL(QStringLiteral("PRAGMA cell_size_check = ON;"));
        db->ExecSQL(QStringLiteral("PRAGMA writable_schema = ON;"));
        db->PragmaValue(QStringLiteral("schema_version"));
        if (needCatalogue && !TableExists(*db, QStringLiteral("stations")))
            return nullptr;
        return db;
    } catch (const ESQLiteError&) {
        return nullptr;
    }
}

void PutBigEndian(QByteArray& bytes, int offset, quint32 value, int size) {
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[offset + i] = char(value & 0xff);
}

// The 100-byte file header of a catalogue with the given page size and text encoding (1 UTF-8,
// 2 UTF-16le, 3 UTF-16be): the database size is taken from the file's length, the free list is
// left out (nothing is written to the copy).
QByteArray CatalogueHeader(int pageSize, int encoding) {
    QByteArray header(100, '\0');
    const char magic[] = "SQLite format 3";
    std::copy(magic, magic + sizeof(magic), header.begin());
    PutBigEndian(header, 16, pageSize == 65536 ? 1 : quint32(pageSize), 2);
    header[18] = 1; // rollback journal
    header[19] = 1;
    header[21] = 64; // payload fractions, fixed by the file format
    header[22] = 32;
    header[23] = 32;
    PutBigEndian(header, 24, 1, 4);    // change counter
    PutBigEndian(header, 40, 1, 4);    // schema cookie
    PutBigEndian(header, 44, 4, 4);    // schema format
    PutBigEndian(header, 48, 5000, 4); // default cache size
    PutBigEndian(header, 56, quint32(encoding), 4);
    PutBigEndian(header, 96, SQLITE_VERSION_NUMBER, 4);
    return header;
}

// A file whose header is unreadable: a copy beside it gets a new header, with each page size
// and text encoding in turn, until the copy reads as a catalogue. The copy (removed when the
// returned object goes) and its connection in `db`, or none.
std::unique_ptr<QTemporaryFile> CopyWithNewHeader(const QString& filename,
                                                  std::unique_ptr<TSQLiteDatabase>& db) {
    QFile original(filename);
    if (!original.open(QIODevice::ReadOnly) || original.size() < 512)
        return nullptr;
    auto copy = std::make_unique<QTemporaryFile>(filename + QStringLiteral(".salvage-XXXXXX"));
    if (!copy->open())
        return nullptr;
    while (!original.atEnd()) {
        const QByteArray chunk = original.read(1 << 20);
        if (chunk.isEmpty() || copy->write(chunk) != chunk.size())
            return nullptr;
    }
    const qint64 size = original.size();
    for (int pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        if (size % pageSize != 0 && pageSize != 4096)
            continue;
        for (int encoding : {2, 3, 1}) {
            if (!copy->seek(0) || copy->write(CatalogueHeader(pageSize, encoding)) != 100 ||
                !copy->flush())
                return nullptr;
            db = OpenForReading(copy->fileName(), true);
            if (db)
                return copy;
        }
    }
    return nullptr;
}

// Reads a table column by column; `kinds` gives each column's kind, 'i' an integer, 't' a text.
// Rows without their first column are left out.
TSalvageTableReport ReadRows(TSQLiteDatabase& db, const QString& table, const QStringList& columns,
                             const char* kinds, TSalvagedRows& into) {
    into.Columns = columns;
    QStringList quoted;
    for (const QString& column : columns)
        quoted << u'[' + column + u']';
    return ScanTable(db, table, quoted.join(QStringLiteral(", ")),
                     [&](const TSQLiteStatement& row) {
                         QVariantList values;
                         for (int i = 0; i < int(columns.size()); ++i) {
                             const int col = i + 1;
                             if (row.ColumnIsNull(col))
                                 values << QVariant();
                             else if (kinds[i] == 'i')
                                 values << row.ColumnInt64(col);
                             else
                                 values << row.ColumnText(col);
                         }
                         if (values.at(0).isNull())
                             return;
                         into.Rows.push_back(std::move(values));
                     });
}
} // namespace

TSalvagedCatalogue TCatalogueSalvager::Read(const QString& filename) {
    TSalvagedCatalogue result;
    // The copy outlives the connection that reads it.
    std::unique_ptr<QTemporaryFile> repaired;
    std::unique_ptr<TSQLiteDatabase> db = OpenForReading(filename, false);
    if (!db) {
        repaired = CopyWithNewHeader(filename, db);
        result.HeaderRebuilt = db != nullptr;
    }
    if (!db)
        return result;
    result.Opened = true;
    result.Tables.push_back(
        ScanTable(*db, QStringLiteral("stations"),
                  QStringLiteral("[suid], [name], [url], [tagline], [genre], [region], [country], "
                                 "[language], [network], [city], [area], [status], [usermode], "
                                 "[dateadded]"),
                  [&](const TSQLiteStatement& row) {
                      TSalvagedStation s;
                      s.UID = ColumnUID(row, 1);
                      s.Name = row.ColumnText(2);
                      if (s.UID == 0 || s.Name.isEmpty())
                          return;
                      s.Website = row.ColumnText(3);
                      s.Tagline = row.ColumnText(4);
                      s.Genre = row.ColumnText(5);
                      s.Region = row.ColumnText(6);
                      s.Country = row.ColumnText(7);
                      s.Language = row.ColumnText(8);
                      s.Network = row.ColumnText(9);
                      s.City = row.ColumnText(10);
                      s.Area = row.ColumnText(11);
                      s.Status = row.ColumnInteger(12);
                      s.UserMode = row.ColumnInteger(13);
                      s.DateAdded = row.ColumnDouble(14);
                      result.Stations.push_back(std::move(s));
                  }));
    result.Tables.push_back(ScanTable(
        *db, QStringLiteral("sources"),
        QStringLiteral("[srcuid], [suid], [location], [bitrate], [errcount], [result], [errcode]"),
        [&](const TSQLiteStatement& row) {
            TSalvagedSource s;
            s.UID = ColumnUID(row, 1);
            s.StationUID = ColumnUID(row, 2);
            s.Location = row.ColumnText(3);
            if (s.UID == 0 || s.StationUID == 0 || s.Location.isEmpty())
                return;
            s.Bitrate = row.ColumnInteger(4);
            s.ErrorCount = row.ColumnInteger(5);
            s.Result = row.ColumnInteger(6);
            s.ErrorCode = row.ColumnInteger(7);
            result.Sources.push_back(std::move(s));
        }));
    result.Tables.push_back(ScanTable(*db, QStringLiteral("user"),
                                      QStringLiteral("[suid], [memo], [rating], [isfavorite]"),
                                      [&](const TSQLiteStatement& row) {
                                          TSalvagedUserRow u;
                                          u.StationUID = ColumnUID(row, 1);
                                          if (u.StationUID == 0)
                                              return;
                                          u.Memo = row.ColumnText(2);
                                          u.Rating = row.ColumnInteger(3);
                                          u.IsFavorite = row.ColumnInteger(4);
                                          result.User.push_back(std::move(u));
                                      }));
    result.Tables.push_back(
        ScanTable(*db, QStringLiteral("history"),
                  QStringLiteral("[suid], [lastplayed], [playcount], [playtime], [lastvolume]"),
                  [&](const TSQLiteStatement& row) {
                      TSalvagedHistoryRow h;
                      h.StationUID = ColumnUID(row, 1);
                      if (h.StationUID == 0)
                          return;
                      h.LastPlayed = row.ColumnDouble(2);
                      h.PlayCount = row.ColumnInteger(3);
                      h.PlayTime = row.ColumnInteger(4);
                      h.LastVolume = row.ColumnInteger(5);
                      result.History.push_back(std::move(h));
                  }));
    result.Tables.push_back(ScanTable(
        *db, QStringLiteral("songsheard"),
        QStringLiteral("[id], [heardon], [suid], [stationname], [title], [artist], [song], "
                       "[liked]"),
        [&](const TSQLiteStatement& row) {
            TSongHeard s;
            s.Id = row.ColumnInt64(1);
            s.HeardOnMs = row.ColumnInt64(2);
            s.StationUID = ColumnUID(row, 3);
            s.StationName = row.ColumnText(4);
            s.Title = row.ColumnText(5);
            s.Artist = row.ColumnText(6);
            s.Song = row.ColumnText(7);
            s.Liked = row.ColumnInteger(8) != 0;
            if (s.Id <= 0 || s.Title.isEmpty())
                return;
            result.Songs.push_back(std::move(s));
        }));
    result.Tables.push_back(ReadRows(
        *db, QStringLiteral("qr_directory_station"),
        {QStringLiteral("stationuuid"), QStringLiteral("suid"), QStringLiteral("changeuuid"),
         QStringLiteral("lastcheckok"), QStringLiteral("votes"), QStringLiteral("clickcount"),
         QStringLiteral("codec"), QStringLiteral("bitrate"), QStringLiteral("hls"),
         QStringLiteral("favicon"), QStringLiteral("lastchangetime")},
        "titiiitiitt", result.DirectoryStations));
    result.Tables.push_back(ReadRows(*db, QStringLiteral("qr_directory_source"),
                                     {QStringLiteral("location"), QStringLiteral("stationuuid")},
                                     "tt", result.DirectorySources));
    const QString lastStationKey = HeaderKeyName(hkLastStationUID);
    result.Tables.push_back(ScanTable(*db, QStringLiteral("radio"),
                                      QStringLiteral("[key], [value]"),
                                      [&](const TSQLiteStatement& row) {
                                          if (row.ColumnText(1) == lastStationKey)
                                              result.LastStationUID = row.ColumnText(2).toUInt();
                                      }));
    return result;
}
