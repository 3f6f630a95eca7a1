// Fuzz target: the search expression parser with the statement it builds, run against a small
// catalogue. Input: one byte of settings (default operator, automatic wildcards), then the
// expression in UTF-8. Every term must reach the engine as a bound parameter: the statement may
// hold nothing of the typed text, and no input may change the schema or any row.

#include "FuzzCatalogue.h"
#include "clsExprParser.h"
#include "clsOptions.h"
#include "clsRadioDB.h"
#include "clsRadioDBReader.h"
#include "clsSearchDBReader.h"
#include "clsXMLExchange.h"
#include "glbDecl.h"

#include <QFile>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

const char StationList[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<quorvanelradio><stations>
<station name="Classic Rock FM" genre="Classic Rock" country="Germany">
  <sources><source location="http://rock.example/a"/></sources></station>
<station name="Hidden Rock" genre="Rock" country="Germany" status="Hidden">
  <sources><source location="http://hidden.example/a"/></sources></station>
<station name="Jazz Cafe" genre="Jazz" country="France" city="Paris">
  <sources><source location="http://jazz.example/a"/></sources></station>
<station name="It's x' OR '1'='1" genre="Talk" country="United States">
  <sources><source location="http://quote.example/a"/></sources></station>
<station name="50_50 100% \back" genre="Pop" language="English" network="Net">
  <sources><source location="http://pop.example/a"/></sources></station>
</stations></quorvanelradio>
)";

struct TCatalogue {
    TRadioDB RDB;
    QStringList Snapshot;
    Cardinal Hidden = 0;
};

TCatalogue& Catalogue() {
    static TCatalogue* catalogue = [] {
        const QString xml = fuzzsupport::ScratchDir() + QStringLiteral("/search.xml");
        const QString file = fuzzsupport::ScratchDir() + QStringLiteral("/search.sqlite");
        QFile out(xml);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly) && out.write(StationList) > 0, "cannot write");
        out.close();
        fuzzsupport::FreshCatalogue(file);
        TXmlDistributionDBImport import;
        import.XMLFilename = xml;
        import.SqliteFilename = file;
        import.Execute();
        FUZZ_CHECK(import.ImportedStationsCount() == 5, "the small catalogue is incomplete");
        auto* c = new TCatalogue;
        c->RDB.DBOpen(file, false); // writable: the search must not need that to be safe
        c->Snapshot = fuzzsupport::CatalogueSnapshot(c->RDB.Connection());
        c->Hidden = fuzzsupport::Scalar(c->RDB.Connection(),
                                        QStringLiteral("SELECT [suid] FROM [stations] WHERE "
                                                       "[status] <> 0;"))
                        .toUInt();
        FUZZ_CHECK(c->Hidden != 0, "the small catalogue has no hidden station");
        return c;
    }();
    return *catalogue;
}

// What the condition may be made of: the fixed words, columns in brackets, placeholders and
// the one escape character literal. XOR stays a word only where the parentheses do not pair
// up, which the engine rejects as a syntax error.
bool OnlyFixedWords(const QString& where) {
    static const QRegularExpression piece(
        QStringLiteral(R"(^(?:\s+|\(|\)|\?|AND|OR|NOT|XOR|LIKE|ESCAPE|IS|TRUE|<>|'\\'|)"
                       R"(\[[a-z]+\])*$)"));
    return piece.match(where).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    TCatalogue& catalogue = Catalogue();
    const TDefaultOperator op = (data[0] & 1) ? TDefaultOperator::opOR : TDefaultOperator::opAND;
    const bool autoWildcards = (data[0] & 2) != 0;
    const QString expression = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                                 static_cast<qsizetype>(size - 1));

    TExprParser parser;
    parser.SetDefaultOperator(op);
    parser.SetExpression(expression);
    int terms = 0;
    for (const auto& token : parser.Tokens())
        terms += token->Kind() == tkText ? 1 : 0;
    (void)parser.FormalExpression();
    try {
        const QString where = parser.SqlWhereClause();
        if (!OnlyFixedWords(where))
            std::fprintf(stderr, "condition: %s\n", qPrintable(where));
        FUZZ_CHECK(OnlyFixedWords(where), "typed text reached the statement");
        FUZZ_CHECK(where.count(QLatin1Char('?')) == terms, "a term is not a parameter");
        const QString sql = TFinderDBReader::AdvancedSearchSql(parser);
        try {
            auto statement = catalogue.RDB.Connection()->Prepare(sql, false);
            FUZZ_CHECK(statement->ParameterCount() == terms, "parameters and terms disagree");
        } catch (const ESQLiteError&) {
            // The engine judges the grammar.
        }
    } catch (const EExpressionError&) {
        // A qualifier that names no column.
    }

    // The finder itself, as the search window runs it.
    RadioOptions().Search()->SetDefaultOperator(op);
    TFinderDBReader& finder = catalogue.RDB.Reader().Finder();
    finder.SetAutoWildcards(autoWildcards);
    const Cardinal hidden = catalogue.Hidden;
    finder.SetOnRecordFound([hidden](const void*, const TStation& station) {
        FUZZ_CHECK(station.UID() != hidden, "a hidden station was found");
    });
    try {
        finder.FindStation(smAdvanced, expression);
    } catch (const EGFException& e) {
        FUZZ_CHECK(!e.Message().isEmpty(), "an error without a message");
    }
    try {
        finder.FindStation(smBasic, expression);
    } catch (const EGFException& e) {
        FUZZ_CHECK(!e.Message().isEmpty(), "an error without a message");
    }
    FUZZ_CHECK(fuzzsupport::CatalogueSnapshot(catalogue.RDB.Connection()) == catalogue.Snapshot,
               "a search changed the catalogue");
    return 0;
}
