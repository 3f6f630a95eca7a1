/*
 * Holds the fixed vocabulary of the catalogue file: the header key texts, the engine settings and
 * schema statements that build a new file, the header date text, and which table each station
 * field lives in. Every list is a function-local static built on first call and returned by
 * reference, so callers share one instance and must not outlive the program.
 */
#include "radioDBUtils.h"

// Maps each key to the text stored in the [radio] key column; a value outside the enumeration
// falls through to an empty string.
QString HeaderKeyName(THeaderKey key) {
    switch (key) {
    case hkDatabaseID:
        return QStringLiteral("db-id");
    case hkDateCreated:
        return QStringLiteral("db-created-on");
    case hkDateUpdated:
        return QStringLiteral("db-updated-on");
    case hkDBVersion:
        return QStringLiteral("db-version");
    case hkNote:
        return QStringLiteral("note");
    case hkLastStationUID:
        return QStringLiteral("last-station-uid");
    }
    return QString();
}

// Same order as the THeaderKey enumeration, so indexing by the enum's integer value finds the key.
const std::array<THeaderKey, HeaderKeyCount>& AllHeaderKeys() {
    static const std::array<THeaderKey, HeaderKeyCount> keys = {
        hkDatabaseID, hkDateCreated, hkDateUpdated, hkDBVersion, hkNote, hkLastStationUID};
    return keys;
}

const QStringList& NewFileSettingStatements() {
    static const QStringList statements = {
        QStringLiteral("PRAGMA encoding=\"UTF-16\";"),
        QStringLiteral("PRAGMA synchronous=\"OFF\";"),
        QStringLiteral("PRAGMA default_cache_size=5000;"),
        QStringLiteral("PRAGMA case_sensitive_like=0;"),
    };
    return statements;
}

// Twenty statements, matching SchemaStatementCount: the [radio] header table, then stations,
// sources, user, history and cache, each followed by its indexes; the indexes reference their
// table, so a table must come before its indexes.
const QStringList& SchemaStatements() {
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE [radio] ([key] TEXT UNIQUE PRIMARY KEY NOT NULL, [value] "
                       "TEXT);"),
        QStringLiteral("CREATE TABLE [stations] (  [suid] INTEGER PRIMARY KEY NOT NULL, [name] "
                       "TEXT NOT NULL COLLATE NOCASE, [url] TEXT COLLATE NOCASE, [tagline] TEXT "
                       "COLLATE NOCASE, [genre] TEXT COLLATE NOCASE, [region] TEXT COLLATE "
                       "NOCASE, [country] TEXT COLLATE NOCASE, [language] TEXT COLLATE NOCASE, "
                       "[network] TEXT COLLATE NOCASE, [city] TEXT COLLATE NOCASE, [area] TEXT "
                       "COLLATE NOCASE, [status] INTEGER, [usermode] INTEGER, [dateadded] REAL "
                       ");"),
        QStringLiteral("CREATE INDEX [ix_stations_name] ON [stations] ([name]);"),
        QStringLiteral("CREATE INDEX [ix_stations_genre] ON [stations] ([genre]);"),
        QStringLiteral("CREATE INDEX [ix_stations_country] ON [stations] ([country]);"),
        QStringLiteral("CREATE INDEX [ix_stations_region] ON [stations] ([region]);"),
        QStringLiteral("CREATE INDEX [ix_stations_status] ON [stations] ([status]);"),
        QStringLiteral("CREATE TABLE [sources] (  [srcuid] INTEGER PRIMARY KEY NOT NULL, [suid] "
                       "INTEGER NOT NULL, [location] TEXT NOT NULL UNIQUE, [bitrate] INTEGER, "
                       "[errcount] INTEGER, [result] INTEGER, [errcode] INTEGER );"),
        QStringLiteral("CREATE INDEX [ix_sources_suid] ON [sources] ([suid]);"),
        QStringLiteral("CREATE INDEX [ix_sources_errcount] ON [sources] ([errcount]);"),
        QStringLiteral("CREATE INDEX [ix_sources_result] ON [sources] ([result]);"),
        QStringLiteral("CREATE TABLE [user] ([suid] INTEGER PRIMARY KEY NOT NULL, [memo] TEXT "
                       "COLLATE NOCASE, [rating] INTEGER, [isfavorite] INTEGER);"),
        QStringLiteral("CREATE INDEX [ix_user_rating] ON [user] ([rating])"),
        QStringLiteral("CREATE INDEX [ix_user_isfavorite] ON [user] ([isfavorite]);"),
        QStringLiteral("CREATE TABLE [history] ([suid] INTEGER PRIMARY KEY NOT NULL , "
                       "[lastplayed] REAL, [playcount] INTEGER, [playtime] INTEGER, "
                       "[lastvolume] INTEGER );"),
        QStringLiteral("CREATE INDEX [ix_history_lastplayed] ON [history] ([lastplayed]);"),
        QStringLiteral("CREATE INDEX [ix_history_playcount] ON [history] ([playcount]);"),
        QStringLiteral("CREATE INDEX [ix_history_playtime] ON [history] ([playtime]);"),
        QStringLiteral("CREATE TABLE [cache] ([suid] INTEGER PRIMARY KEY NOT NULL, [cachedata] "
                       "TEXT COLLATE NOCASE);"),
        QStringLiteral("CREATE INDEX [ix_cache_data] ON [cache] ([cachedata]);"),
    };
    return statements;
}

// Delegates to DateTimeToText; the result is only written to the header.
QString DateTimeToHeaderStr(TDateTime value) {
    return DateTimeToText(value);
}

// One entry per TFieldTableGroup in enum order; the main group's fourteen fields correspond to the
// fourteen columns of [stations], the user and history groups to their tables, and sfSourceCount
// alone stands for the sources table.
const std::array<TStationFields, FieldTableGroupCount>& FieldTableGroups() {
    static const std::array<TStationFields, FieldTableGroupCount> groups = {
        TStationFields{sfUID, sfName, sfWebsite, sfTagline, sfGenre, sfNetwork, sfLanguage,
                       sfRegion, sfCountry, sfArea, sfCity, sfUserMode, sfStatus, sfDateAdded},
        TStationFields{sfRating, sfIsFavorite, sfMemo},
        TStationFields{sfDateLastPlayed, sfPlayCount, sfPlayTime, sfLastVolume},
        TStationFields{sfSourceCount},
    };
    return groups;
}
