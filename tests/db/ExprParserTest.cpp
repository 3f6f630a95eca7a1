/*
 * Tests the search expression parser: how text is split into term, operator and parenthesis
 * tokens, how qualifiers bind to the next term and resolve to column names, and how the tokens
 * become an SQL WHERE clause and a formal expression. Tokens are inspected through a compact
 * printed form. Most tests run a table of inputs and expected outputs and print the expression on
 * failure. The last test checks that typed text reaches the SQL only as a bound parameter or as an
 * error.
 */
#include "clsExprParser.h"

#include <gtest/gtest.h>

namespace {

// Short names for the operator that is inserted between adjacent operands.
constexpr TDefaultOperator kAnd = TDefaultOperator::opAND;
constexpr TDefaultOperator kOr = TDefaultOperator::opOR;

// The token list in a compact form: terms as value or qualifier:value between brackets,
// everything else as its operator word or parenthesis.
QString Describe(const TExprParser& parser) {
    // Text tokens are cast to TTextToken only after their kind is checked; the qualifier prefix is
    // empty when there is none, e.g. "genre:rock" prints as [genre:rock].
    QStringList parts;
    for (const auto& token : parser.Tokens()) {
        if (token->Kind() == tkText) {
            const auto& text = static_cast<const TTextToken&>(*token);
            parts << QStringLiteral("[%1%2]").arg(
                text.HasQualifier() ? text.Qualifier() + QLatin1Char(':') : QString(),
                text.Value());
        } else {
            // Operators and parentheses print through AsText, e.g. AND, NOT or (.
            parts << token->AsText();
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The default operator is set before the expression, because SetExpression tokenizes at once.
QString Tokens(const QString& expression, TDefaultOperator op = kAnd) {
    TExprParser parser;
    parser.SetDefaultOperator(op);
    parser.SetExpression(expression);
    return Describe(parser);
}

struct TTokenCase {
    const char* Expression;
    TDefaultOperator Op;
    const char* Expected;
};

TEST(ExprParser, TokenizesByTheCharacterRules) {
    // The default operator goes only between two operands, e.g. between ")" and "(" in "(a b)
    // (c)", so "a AND OR b" is kept exactly as typed.
    const TTokenCase cases[] = {
        {"", kAnd, ""},
        {"rock", kAnd, "[rock]"},
        {"rock or jazz", kAnd, "[rock] OR [jazz]"},
        {"rock aNd jazz", kAnd, "[rock] AND [jazz]"},
        {"\"rock or jazz\"", kAnd, "[rock or jazz]"},
        {"\"and\"", kAnd, "[and]"},
        {"\"(\" \")\"", kAnd, "[(] AND [)]"},
        {"  rock   jazz  ", kAnd, "[rock] AND [jazz]"},
        {"jazz blues", kAnd, "[jazz] AND [blues]"},
        {"jazz blues", kOr, "[jazz] OR [blues]"},
        {"jazz NOT smooth", kAnd, "[jazz] AND NOT [smooth]"},
        {"(a) NOT b", kOr, "( [a] ) OR NOT [b]"},
        {"(a b) (c)", kAnd, "( [a] AND [b] ) AND ( [c] )"},
        {"a(b)c", kAnd, "[a] AND ( [b] ) AND [c]"},
        // No operator after an operator or "(", nor before ")" or a binary operator.
        {"a AND OR b", kAnd, "[a] AND OR [b]"},
        {"NOT NOT a", kAnd, "NOT NOT [a]"},
        {"( a )", kAnd, "( [a] )"},
        {"a XOR b", kOr, "[a] XOR [b]"},
        // Quotes split words and a closing quote ends a term; an unclosed one runs to the end.
        {"rock\"n\"roll", kAnd, "[rock] AND [n] AND [roll]"},
        {"\"classic rock", kAnd, "[classic rock]"},
        {"\"\" rock", kAnd, "[rock]"},
        // Backslashes escape a double quote or a backslash and are dropped otherwise.
        {"a\\b", kAnd, "[ab]"},
        {"a\\\\b", kAnd, "[a\\b]"},
        {"say\\\"hi", kAnd, "[say\"hi]"},
        {"\"say \\\"hi\\\"\"", kAnd, "[say \"hi\"]"},
        {"x\\\\\"y", kAnd, "[x\\] AND [y]"},
        {"a\\\\\\\\b", kAnd, "[a\\\\b]"},
        // Tabs are ordinary characters.
        {"a\tb", kAnd, "[a\tb]"},
        // "usa" in any letter case, quoted or not, stands for United States; nothing else.
        {"USA", kAnd, "[United States]"},
        {"\"uSa\"", kAnd, "[United States]"},
        {"usab", kAnd, "[usab]"},
        {"country:usa", kAnd, "[country:United States]"},
    };
    // Each failure prints its expression, so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(QString::fromUtf8(c.Expression), c.Op), QString::fromUtf8(c.Expected))
            << "expression: " << c.Expression;
}

TEST(ExprParser, QualifierAppliesToTheNextTokenOnlyWhenItIsATerm) {
    // A qualifier is lowercased and skips whitespace before its term. It is dropped when a
    // parenthesis or an operator follows, and a later qualifier replaces an earlier one. One with
    // no term yields nothing. Tabs around a qualifier are trimmed, although inside a term they are
    // kept.
    const TTokenCase cases[] = {
        {"genre:rock", kAnd, "[genre:rock]"},
        {"genre: rock", kAnd, "[genre:rock]"},
        {"GENRE:Rock", kAnd, "[genre:Rock]"},
        {"genre:\"classic rock\"", kAnd, "[genre:classic rock]"},
        {"genre:rock jazz", kAnd, "[genre:rock] AND [jazz]"},
        {"genre:(rock)", kAnd, "( [rock] )"},
        {"genre:NOT rock", kAnd, "NOT [rock]"},
        {"genre:country:rock", kAnd, "[country:rock]"},
        {"a:", kAnd, ""},
        {":rock", kAnd, "[rock]"},
        {"a :rock", kAnd, "[a] AND [rock]"},
        {"\"genre\":rock", kAnd, "[genre] AND [rock]"},
        {"\"genre:rock\"", kAnd, "[genre:rock]"},
        {"\tg\t:rock", kAnd, "[g:rock]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(QString::fromUtf8(c.Expression), c.Op), QString::fromUtf8(c.Expected))
            << "expression: " << c.Expression;
    // The quoted "genre:rock" is one term with a colon, not a qualified one.
    TExprParser parser;
    // Checked directly, because Describe prints this unqualified term the same way as a qualified
    // genre:rock.
    parser.SetExpression(QStringLiteral("\"genre:rock\""));
    ASSERT_EQ(parser.Tokens().size(), 1u);
    EXPECT_FALSE(static_cast<const TTextToken&>(*parser.Tokens()[0]).HasQualifier());
}

TEST(ExprParser, ResolvesQualifiersByPrefixWithTwoAliases) {
    // Qualifiers resolve by prefix in a fixed order, e.g. "n" gives name but "ne" gives network.
    // "s" and "state" map to area, and "w" and "website" map to url. Longer words, bare columns
    // such as suid, and text with brackets or dashes resolve to empty.
    const struct {
        const char* Qualifier;
        const char* Column;
    } cases[] = {
        {"n", "name"},     {"na", "name"},   {"name", "name"},   {"names", ""},
        {"ne", "network"}, {"c", "country"}, {"co", "country"},  {"ci", "city"},
        {"t", "tagline"},  {"u", "url"},     {"a", "area"},      {"g", "genre"},
        {"l", "language"}, {"r", "region"},  {"s", "area"},      {"state", "area"},
        {"states", ""},    {"w", "url"},     {"website", "url"}, {"websites", ""},
        {"suid", ""},      {"status", ""},   {"memo", ""},       {"foo", ""},
        {"", ""},          {"name]", ""},    {"[name]", ""},     {"name--", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveQualifier(QString::fromUtf8(c.Qualifier)), QString::fromUtf8(c.Column))
            << "qualifier: " << c.Qualifier;
}

TEST(ExprParser, TranslatesTermsAndOperatorsToSql) {
    const struct {
        const char* Expression;
        TDefaultOperator Op;
        const char* Sql;
    } cases[] = {
        {"", kAnd, ""},
        {"rock", kAnd, "([cachedata] LIKE ? ESCAPE '\\')"},
        {"g:rock", kAnd, "([genre] LIKE ? ESCAPE '\\')"},
        {"state:ohio", kAnd, "([area] LIKE ? ESCAPE '\\')"},
        {"w:example", kAnd, "([url] LIKE ? ESCAPE '\\')"},
        {"a:", kAnd, ""},
        {"(a) NOT n:b", TDefaultOperator::opOR,
         "( ([cachedata] LIKE ? ESCAPE '\\') ) OR NOT ([name] LIKE ? ESCAPE '\\')"},
        {"a b or c", TDefaultOperator::opAND,
         "([cachedata] LIKE ? ESCAPE '\\') AND ([cachedata] LIKE ? ESCAPE '\\') OR "
         "([cachedata] LIKE ? ESCAPE '\\')"},
        // Unbalanced parentheses stay as typed, so the engine rejects them.
        {"a XOR (b", kAnd,
         "([cachedata] LIKE ? ESCAPE '\\') XOR ( ([cachedata] LIKE ? ESCAPE '\\')"},
    };
    for (const auto& c : cases) {
        TExprParser parser;
        parser.SetDefaultOperator(c.Op);
        parser.SetExpression(QString::fromUtf8(c.Expression));
        EXPECT_EQ(parser.SqlWhereClause(), QString::fromUtf8(c.Sql))
            << "expression: " << c.Expression;
    }
}

TEST(ExprParser, ShowsTheFormalExpression) {
    const struct {
        const char* Expression;
        const char* Formal;
    } cases[] = {
        {"", ""},
        {"g:rock", "genre:\"rock\""},
        {"rock or jazz", "\"rock\" OR \"jazz\""},
        {"foo:bar", "foo:\"bar\""},
        {"say\\\"hi a\\\\b", "\"say\\\"hi\" AND \"a\\\\b\""},
        {"(st:ohio) xor usa", "( area:\"ohio\" ) XOR \"United States\""},
    };
    for (const auto& c : cases) {
        TExprParser parser;
        parser.SetExpression(QString::fromUtf8(c.Expression));
        EXPECT_EQ(parser.FormalExpression(), QString::fromUtf8(c.Formal))
            << "expression: " << c.Expression;
    }
}

TEST(ExprParser, UnresolvedQualifierFailsWhenTheSqlIsBuilt) {
    TExprParser parser;
    parser.SetExpression(QStringLiteral("rock foo:bar")); // tokenizing does not fail
    // Three tokens: rock, the inserted AND and the qualified term, so the bad qualifier survives
    // tokenizing.
    ASSERT_EQ(parser.Tokens().size(), 3u);
    try {
        (void)parser.SqlWhereClause();
        FAIL() << "no error";
    } catch (const EExpressionError& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("TTextToken: Qualifier [foo] does not refer to a searchable column"));
    }
}

TEST(ExprParser, NewExpressionReplacesTheTokens) {
    TExprParser parser;
    parser.SetExpression(QStringLiteral("a b c"));
    // Setting the operator after the expression leaves the current tokens as they are; only the
    // next SetExpression uses it.
    parser.SetDefaultOperator(kOr);
    EXPECT_EQ(Describe(parser), QStringLiteral("[a] AND [b] AND [c]")); // tokenized at once
    parser.SetExpression(QStringLiteral("x y"));
    EXPECT_EQ(Describe(parser), QStringLiteral("[x] OR [y]"));
    EXPECT_EQ(parser.Expression(), QStringLiteral("x y"));
    // An empty expression clears the tokens, and both outputs become empty strings.
    parser.SetExpression(QString());
    EXPECT_TRUE(parser.Tokens().empty());
    EXPECT_EQ(parser.SqlWhereClause(), QString());
    EXPECT_EQ(parser.FormalExpression(), QString());
}

// Only the parser's own words reach the SQL text; whatever else is typed becomes a term, bound
// as a parameter, or an unresolved qualifier.
TEST(ExprParser, TypedSqlNeverReachesTheStatementText) {
    // Each input is reduced by plain substring removal of the LIKE fragments and the operator
    // words; the check passes only if nothing else is left.
    const char* hostile[] = {
        "'); DROP TABLE stations; --",
        "name:x) OR 1=1 --",
        "x' OR '1'='1",
        "\"; DELETE FROM cache; --\"",
        "g:rock) UNION SELECT suid FROM user --",
    };
    for (const char* text : hostile) {
        TExprParser parser;
        parser.SetExpression(QString::fromUtf8(text));
        QString sql = parser.SqlWhereClause();
        sql.remove(QStringLiteral("([cachedata] LIKE ? ESCAPE '\\')"));
        for (const char* column : {"name", "url", "genre"})
            sql.remove(QStringLiteral("([%1] LIKE ? ESCAPE '\\')").arg(QLatin1String(column)));
        for (const char* word : {"AND", "OR", "NOT", "(", ")"})
            sql.remove(QLatin1String(word));
        EXPECT_TRUE(sql.trimmed().isEmpty()) << text << " left: " << sql.toStdString();
    }
    TExprParser parser;
    // A qualifier containing brackets and dashes resolves to no column, so building the SQL throws
    // instead of placing that text inside the column brackets.
    parser.SetExpression(QStringLiteral("name];--:x"));
    EXPECT_THROW((void)parser.SqlWhereClause(), EExpressionError);
}

} // namespace
