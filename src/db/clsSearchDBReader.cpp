/*
 * Turns text typed by the user into LIKE patterns and runs the station look-ups over the [cache]
 * and [stations] tables. TSearchDBReader prepares three fixed statements once and binds each
 * call's text into them. TFinderDBReader sends every search through Run, which fires the before
 * and after events and logs the time even when the search raises. A basic search binds one pattern
 * into a prepared statement. An advanced search builds its SQL from the parser's where clause and
 * binds one pattern per text token. Rows go either into a UID vector or, through ReadFields into
 * one reused TStation, to the OnRecordFound handler.
 */
#include "clsSearchDBReader.h"

#include "MessageWindow.h"
#include "clsOptions.h"
#include "clsSearchTextIndex.h"
#include "gfLogEx.h"

#include <memory>

// ---------------------------------------------------------------------------------------------
// Patterns

QString LikePatternFromSearchText(const QString& text, bool wildcards) {
    QString result;
    // Room for the two "%" that wildcards may add; escapes beyond that just grow the string.
    result.reserve(text.size() + 4);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\0':
            throw EExpressionError(TLocalText("TCatalogue",
                                              "LikePatternFromSearchText: Search text "
                                              "contains a NUL character, which cannot be "
                                              "searched"));
        // Escaped with a backslash so that the engine matches them literally under ESCAPE '\':
        // "50%_off" becomes "50\%\_off".
        case u'%':
        case u'_':
        case u'\\':
            result += QLatin1Char('\\');
            result += c;
            break;
        // The user's own wildcards: "rock*fm?" becomes "rock%fm_", and with `wildcards` it becomes
        // "%rock%fm_%".
        case u'*':
            result += QLatin1Char('%');
            break;
        case u'?':
            result += QLatin1Char('_');
            break;
        default:
            result += c;
            break;
        }
    }
    // Only the first and last characters are checked: "jazz" becomes "%jazz%", but "*jazz" becomes
    // "%jazz%" with no second "%" in front. An empty text stays empty and so matches only an empty
    // column, not everything.
    if (wildcards && !result.isEmpty()) {
        if (!result.startsWith(QLatin1Char('%')))
            result.prepend(QLatin1Char('%'));
        if (!result.endsWith(QLatin1Char('%')))
            result += QLatin1Char('%');
    }
    return result;
}

namespace {

// The operation name goes into the message so that it shows which look-up refused the text; this
// is needed where a pattern is bound without passing through LikePatternFromSearchText.
void CheckNoNul(const QString& text, const char* operation) {
    if (text.contains(QChar(u'\0')))
        throw EExpressionError(
            TLocalText("TCatalogue",
                       "%1: Search text contains a NUL character, which cannot be searched")
                .arg(QLatin1String(operation)));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSearchDBReader

TSearchDBReader::TSearchDBReader(TSQLiteDatabase* readSQLiteDB)
    : TBaseDBReader(readSQLiteDB, "TSearchDBReader") {
    // Prepared once per reader and reused; each call binds parameter 1 again.
    FStmtStationSearchUIDFmt = PrepareStatement(
        QStringLiteral("SELECT [suid] FROM [cache] WHERE ( [cachedata] LIKE ? );"));
    // The join keeps only stations whose [status] is 0, the visible ones.
    FStmtStationSearchUIDNotHiddenFmt = PrepareStatement(
        QStringLiteral("SELECT [suid] FROM [cache] INNER JOIN [stations] USING ([suid]) WHERE ( "
                       "[cachedata] LIKE ? ) AND ( [status] = 0 );"));
    FStmtSourceSearchFmt = PrepareStatement(
        QStringLiteral("SELECT [suid], [srcuid] FROM [sources] WHERE ( location = ? );"));
}

// The pattern is wrapped in "%" on both sides, so this is a contains test. There is no ESCAPE
// clause, so the raw pattern's "%" and "_" stay wildcards. UIDs are appended to `list`, which is
// not cleared first.
void TSearchDBReader::CacheSearch(TSQLiteStatement* statement, const QString& pattern,
                                  TUIDList& list, const char* operation) {
    CheckNoNul(pattern, operation);
    statement->BindText(1, QLatin1Char('%') + pattern + QLatin1Char('%'));
    ForEachRow(statement, [&list](TSQLiteStatement* row) { list.Add(row->ColumnCardinal(0)); });
}

void TSearchDBReader::CacheSimpleAsUIDList(const QString& pattern, TUIDList& list) {
    CacheSearch(FStmtStationSearchUIDFmt, pattern, list, "TSearchDBReader.CacheSimpleAsUIDList");
}

void TSearchDBReader::CacheSimpleNotHiddenAsUIDList(const QString& pattern, TUIDList& list) {
    CacheSearch(FStmtStationSearchUIDNotHiddenFmt, pattern, list,
                "TSearchDBReader.CacheSimpleNotHiddenAsUIDList");
}

void TSearchDBReader::StationUIDFromSourceLocation(const QString& location, Cardinal& suid,
                                                   Cardinal& srcuid) {
    // Both are zeroed first, so when no source matches the caller gets 0 and 0.
    suid = 0;
    srcuid = 0;
    FStmtSourceSearchFmt->BindText(1, location);
    TStatementResetter resetter(FStmtSourceSearchFmt);
    // Only the first row is read. The query has no ORDER BY, so when several sources share the
    // address, the engine picks which one comes first.
    if (FStmtSourceSearchFmt->Step()) {
        suid = FStmtSourceSearchFmt->ColumnCardinal(0);
        srcuid = FStmtSourceSearchFmt->ColumnCardinal(1);
    }
}

// ---------------------------------------------------------------------------------------------
// TFinderDBReader

namespace {

// The column order must match the indexes in ReadFields: [suid] is column 0, then these ten are
// columns 1 to 10.
const char* const FinderFields =
    "[name], [url], [tagline], [genre], [region], [country], [language], [network], [city], "
    "[area]";
// The text ends in WHERE, so a condition is appended directly after it.
const char* const FinderJoin = " FROM [stations]  INNER JOIN [cache] USING ( [suid] )  WHERE ";
// In SQL this reads ESCAPE '\', the escape that LikePatternFromSearchText writes.
const char* const SimpleCondition = "( [cachedata] LIKE ? ESCAPE '\\' )  AND ( [status] = 0 );";

// FinderSelect(false) gives "SELECT [suid] FROM [stations]  INNER JOIN ..." with the same join as
// the full select, so the UID searches match the same stations.
QString FinderSelect(bool fields) {
    return QLatin1String("SELECT [suid]") +
           (fields ? QLatin1String(", ") + QLatin1String(FinderFields) : QString()) +
           QLatin1String(FinderJoin);
}

} // namespace

// There are three statements: full rows and UIDs alone for a basic search, and the single-station
// read used by ReadFoundStation.
TFinderDBReader::TFinderDBReader(TSQLiteDatabase* readSQLiteDB)
    : TBaseDBReader(readSQLiteDB, "TFinderDBReader") {
    FStmtFinderSimpleFmt = PrepareStatement(FinderSelect(true) + QLatin1String(SimpleCondition));
    FStmtFinderSimpleUIDs = PrepareStatement(FinderSelect(false) + QLatin1String(SimpleCondition));
    FStmtFoundStation =
        PrepareStatement(QLatin1String("SELECT [suid], ") + QLatin1String(FinderFields) +
                         QLatin1String(" FROM [stations] WHERE [suid] = ?;"));
}

template <typename Search>
void TFinderDBReader::Run(Search&& search) {
    if (FOnBeforeSearch)
        FOnBeforeSearch(this);
    // The elapsed time is the difference of two unsigned tick counts, so it stays correct across a
    // wrap of the counter.
    const std::uint32_t started = GetTickCount();
    auto finish = [&] {
        LogFmt(QStringLiteral("%s: search time %d ms"),
               {ClassName(), static_cast<qint64>(GetTickCount() - started)}, lvNotice);
        if (FOnAfterSearch)
            FOnAfterSearch(this);
    };
    // Catching everything and rethrowing means finish runs exactly once on both paths.
    try {
        search();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TFinderDBReader::FindStation(TSearchMode mode, const QString& pattern) {
    Run([&] {
        // The check runs inside Run, so a refused text still produces the after event and the
        // timing line.
        CheckNoNul(pattern, "TFinderDBReader.FindStation");
        if (mode == smAdvanced)
            AdvancedSearch(pattern, nullptr);
        else
            BasicSearch(pattern);
    });
}

void TFinderDBReader::FindStationUIDs(TSearchMode mode, const QString& pattern,
                                      std::vector<Cardinal>& uids) {
    Run([&] {
        CheckNoNul(pattern, "TFinderDBReader.FindStationUIDs");
        if (mode == smAdvanced) {
            AdvancedSearch(pattern, &uids);
            return;
        }
        // The table is used only when one is set, the text is a plain substring search, and Find
        // succeeds. Find appends nothing when it returns false, so the LIKE below never adds
        // duplicates.
        if (FTextIndex && TSearchTextIndex::Answers(pattern) && FTextIndex->Find(pattern, uids))
            return;
        // This is the same pattern BasicSearch binds, so both searches match the same stations.
        FStmtFinderSimpleUIDs->BindText(1, LikePatternFromSearchText(pattern, true));
        ForEachRow(FStmtFinderSimpleUIDs,
                   [&uids](TSQLiteStatement* row) { uids.push_back(row->ColumnCardinal(0)); });
    });
}

// The statement is bound, stepped once and reset, so it can serve one station after another.
bool TFinderDBReader::ReadFoundStation(Cardinal uid, TStation& station) {
    FStmtFoundStation->BindCardinal(1, uid);
    TStatementResetter resetter(FStmtFoundStation);
    if (!FStmtFoundStation->Step())
        return false;
    ReadFields(FStmtFoundStation, station);
    return true;
}

void TFinderDBReader::BasicSearch(const QString& pattern) {
    FStmtFinderSimpleFmt->BindText(1, LikePatternFromSearchText(pattern, true));
    ReadResults(FStmtFinderSimpleFmt);
}

QString TFinderDBReader::AdvancedSearchSql(const TExprParser& parser) {
    // The condition goes in parentheses, so that an OR at its top level cannot bypass the
    // status test. Unbalanced parentheses stay as typed, for the engine to reject: wrapping
    // could pair them up into something the user did not write.
    QString where = parser.SqlWhereClause();
    // An empty clause gets no parentheses, and " AND" follows the join directly.
    if (!where.isEmpty() && parser.ParenthesesBalanced())
        where = QLatin1String("( ") + where + QLatin1String(" )");
    return FinderSelect(true) + where + QLatin1String("  AND ( [status] = 0 );");
}

void TFinderDBReader::AdvancedSearch(const QString& pattern, std::vector<Cardinal>* uids) {
    // The default operator is read from the options on every search, so a changed option applies
    // to the next search.
    FParser.SetDefaultOperator(RadioOptions().Search()->DefaultOperator());
    FParser.SetExpression(pattern);
    const QString sql = AdvancedSearchSql(FParser);
    LogFmt(QStringLiteral("expression: %s"), {FParser.FormalExpression()}, lvNotice);
    LogFmt(QStringLiteral("sql: %s"), {sql}, lvNotice);
    // The UIDs alone come from the same join and condition, so the engine walks the same way.
    const std::unique_ptr<TSQLiteStatement> statement =
        PrepareAdHoc(uids ? FinderSelect(false) + sql.mid(FinderSelect(true).size()) : sql);
    // Parameters are numbered 1, 2, ... in token order, so the where clause must hold one "?" per
    // text token in that same order.
    int parameter = 0;
    for (const auto& token : FParser.Tokens()) {
        if (token->Kind() != tkText)
            continue;
        const auto& term = static_cast<const TTextToken&>(*token);
        // A term without a column, or any term while automatic wildcards are on, becomes a
        // contains test ("rock" becomes "%rock%"). A term restricted to a column, with the option
        // off, must match the whole column value unless the user typed "*" or "?".
        statement->BindText(++parameter, LikePatternFromSearchText(
                                             term.Value(), FAutoWildcards || !term.HasQualifier()));
    }
    if (uids)
        ForEachRow(statement.get(),
                   [uids](TSQLiteStatement* row) { uids->push_back(row->ColumnCardinal(0)); });
    else
        ReadResults(statement.get());
}

// The columns follow FinderFields; both the search statements and FStmtFoundStation select them in
// this order.
void TFinderDBReader::ReadFields(TSQLiteStatement* row, TStation& station) {
    station.SetUID(row->ColumnCardinal(0));
    station.SetName(row->ColumnText(1));
    station.SetWebsite(row->ColumnText(2));
    station.SetTagline(row->ColumnText(3));
    station.SetGenre(row->ColumnText(4));
    station.SetRegion(row->ColumnText(5));
    station.SetCountry(row->ColumnText(6));
    station.SetLanguage(row->ColumnText(7));
    station.SetNetwork(row->ColumnText(8));
    station.SetCity(row->ColumnText(9));
    station.SetArea(row->ColumnText(10));
}

void TFinderDBReader::ReadResults(TSQLiteStatement* statement) {
    // One station object serves every row; each row overwrites all the fields listed in ReadFields
    // before the handler sees it.
    TStation station(0);
    ForEachRow(statement, [&](TSQLiteStatement* row) {
        ReadFields(row, station);
        if (FOnRecordFound)
            FOnRecordFound(this, station);
    });
}
