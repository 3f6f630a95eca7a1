/*
 * Turns the advanced-search text into a flat list of tokens, and the tokens into shown text or
 * SQL. SetExpression runs a one-pass tokenizer that splits on spaces, quotes, parentheses and
 * colons. It carries a pending qualifier over to the next token and puts the default operator
 * between neighbouring operands. FormalExpression and SqlWhereClause join each token's own form.
 * When an XOR is present and the parentheses balance, the SQL is rebuilt level by level so that
 * XOR becomes a truth comparison. Each term gives one "?" placeholder, in the order the terms
 * appear.
 */
#include "clsExprParser.h"

#include "clsStation.h"

#include <algorithm>
#include <optional>

// ---------------------------------------------------------------------------------------------
// Tokens

TTextToken::TTextToken(const QString& aValue, const QString& aQualifier) {
    SetValue(aValue);
    SetQualifier(aQualifier);
}

void TTextToken::SetValue(const QString& value) {
    // The comparison ignores letter case but needs the whole value: "usa" and "USA" are replaced,
    // while "usas" is kept as typed.
    if (value.compare(QLatin1String("usa"), Qt::CaseInsensitive) == 0)
        FValue = QStringLiteral("United States");
    else
        FValue = value;
}

void TTextToken::SetQualifier(const QString& qualifier) {
    FQualifier = qualifier.trimmed().toLower();
}

QString TTextToken::GetAsText() const {
    QString quoted;
    quoted.reserve(FValue.size() + 2);
    quoted += QLatin1Char('"');
    // A backslash goes before each quote and backslash, so the shown text reads back through the
    // tokenizer as the same term; for example, a"b is shown as "a\"b".
    for (const QChar c : FValue) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    if (!HasQualifier())
        return quoted;
    // An unresolved qualifier is shown as typed rather than dropped; only AsSql rejects it.
    const QString column = ResolveQualifier(FQualifier);
    return (column.isEmpty() ? FQualifier : column) + QLatin1Char(':') + quoted;
}

QString TTextToken::AsSql() const {
    // The term itself never enters the SQL, only one "?" to bind it to, and the ESCAPE clause
    // makes backslash the escape character of that bound pattern. A term without a qualifier is
    // matched against [cachedata].
    if (!HasQualifier())
        return QStringLiteral("([cachedata] LIKE ? ESCAPE '\\')");
    const QString column = ResolveQualifier(FQualifier);
    if (column.isEmpty())
        throw EExpressionError(
            TLocalText("TCatalogue", "%1: %2")
                .arg(ClassName(), TLocalText("TCatalogue",
                                             "Qualifier [%1] does not refer to a searchable column")
                                      .arg(FQualifier)));
    return QStringLiteral("([%1] LIKE ? ESCAPE '\\')").arg(column);
}

QString TOperatorToken::GetAsText() const {
    return QLatin1String(OperatorNames[Op()]);
}

QString TOperatorToken::AsSql() const {
    return QLatin1String(OperatorNames[Op()]);
}

QString ResolveQualifier(const QString& qualifier) {
    // An empty qualifier must return here, because every column name begins with the empty string.
    if (qualifier.isEmpty())
        return {};
    // Columns are tried in field order from sfName to sfCity, so when several begin with the
    // qualifier, the first in that order wins. The "state" and "website" aliases are reached only
    // when none matches.
    for (int f = sfName; f <= sfCity; ++f) {
        const QString& column = StationFieldColumnName(TStationField(f));
        if (column.startsWith(qualifier))
            return column;
    }
    if (QLatin1String("state").startsWith(qualifier))
        return StationFieldColumnName(sfArea);
    if (QLatin1String("website").startsWith(qualifier))
        return StationFieldColumnName(sfWebsite);
    return {};
}

// ---------------------------------------------------------------------------------------------
// Tokenizing

namespace {

// Reads the expression once, character by character, gathering characters in FBuffer until a
// separator ends the word, and appends finished tokens to the caller's list.
class TTokenizer {
public:
    TTokenizer(TExprParser::TTokenList& tokens, TDefaultOperator defaultOperator)
        : FTokens(tokens), FDefaultOperator(defaultOperator) {}

    void Run(const QString& text) {
        // Only a backslash before a character changes what the character does, so the previous
        // character is kept as "was it a backslash"; an escaped backslash counts as none.
        bool afterBackslash = false;
        for (const QChar c : text) {
            bool isBackslash = false;
            if (c == QLatin1Char(' ')) {
                if (FInQuotes)
                    FBuffer += c;
                else
                    Emit(c);
            } else if (c == QLatin1Char('"')) {
                if (afterBackslash) {
                    FBuffer += c;
                } else {
                    // Emit runs before FInQuotes flips. A closing quote therefore makes the buffer
                    // one text token, even with spaces or words like AND in it, and an opening
                    // quote ends any word typed right before it.
                    Emit(c);
                    FInQuotes = !FInQuotes;
                }
            } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
                if (FInQuotes) {
                    FBuffer += c;
                } else {
                    // The pending word is emitted first; then the parenthesis alone passes through
                    // the buffer so that Emit makes it its own token. For example, "(rock)" gives
                    // "(", "rock", ")".
                    Emit(c);
                    FBuffer += c;
                    Emit(c);
                }
            } else if (c == QLatin1Char(':')) {
                if (FInQuotes)
                    FBuffer += c;
                else
                    Emit(c);
            } else if (c == QLatin1Char('\\')) {
                // A lone backslash is dropped; it changes only a following quote or backslash.
                if (afterBackslash)
                    FBuffer += c;
                else
                    isBackslash = true;
            } else {
                FBuffer += c;
            }
            afterBackslash = isBackslash;
        }
        // The null character flushes the last word, so a quoted phrase that was never closed still
        // becomes a text token.
        Emit(QChar());
    }

private:
    // `current` is the character being read, or a null character after the last one.
    void Emit(QChar current) {
        // Doubled spaces and "" leave the buffer empty and give no token.
        if (FBuffer.isEmpty())
            return;
        std::unique_ptr<TToken> token;
        if (FInQuotes) {
            token = std::make_unique<TTextToken>(FBuffer, FQualifier);
        } else if (current == QLatin1Char(':')) {
            // A word ended by a colon gives no token and becomes the qualifier of the next token;
            // Add clears it, so it applies only to that one token, whatever its kind.
            FQualifier = FBuffer;
        } else if (FBuffer == QLatin1String("(")) {
            token = std::make_unique<TOpenParenToken>();
        } else if (FBuffer == QLatin1String(")")) {
            token = std::make_unique<TCloseParenToken>();
        } else if (FBuffer.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0) {
            token = std::make_unique<TAndOperatorToken>();
        } else if (FBuffer.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0) {
            token = std::make_unique<TOrOperatorToken>();
        } else if (FBuffer.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0) {
            token = std::make_unique<TNotOperatorToken>();
        } else if (FBuffer.compare(QLatin1String("XOR"), Qt::CaseInsensitive) == 0) {
            token = std::make_unique<TXorOperatorToken>();
        } else {
            token = std::make_unique<TTextToken>(FBuffer, FQualifier);
        }
        if (token)
            Add(std::move(token));
        FBuffer.clear();
    }

    void Add(std::unique_ptr<TToken> token) {
        const TTokenKind kind = token->Kind();
        // A term, "(" or NOT that follows a term or ")" gets the default operator before it. With
        // opAND, "rock jazz" becomes rock AND jazz and "a NOT b" becomes a AND NOT b.
        if (FLastKind && (*FLastKind == tkText || *FLastKind == tkParenClose) &&
            (kind == tkText || kind == tkParenOpen || kind == tkOpNOT)) {
            if (FDefaultOperator == TDefaultOperator::opOR)
                FTokens.push_back(std::make_unique<TOrOperatorToken>());
            else
                FTokens.push_back(std::make_unique<TAndOperatorToken>());
        }
        FTokens.push_back(std::move(token));
        FLastKind = kind;
        FQualifier.clear();
    }

    TExprParser::TTokenList& FTokens;
    const TDefaultOperator FDefaultOperator;
    QString FBuffer;
    QString FQualifier;
    bool FInQuotes = false;
    // Empty until the first token, so nothing is put before it.
    std::optional<TTokenKind> FLastKind;
};

} // namespace

void TExprParser::SetExpression(const QString& expression) {
    FExpression = expression;
    // Tokens are cleared first and again on failure, so after any exception the list is empty
    // rather than half built; the new text is kept either way.
    FTokens.clear();
    FTokens.reserve(20);
    try {
        Tokenize();
    } catch (...) {
        FTokens.clear();
        throw;
    }
}

void TExprParser::Tokenize() {
    if (FExpression.isEmpty())
        return;
    TTokenizer(FTokens, FDefaultOperator).Run(FExpression);
}

// ---------------------------------------------------------------------------------------------
// Translation

QString TExprParser::JoinTokens(QString (TToken::*form)() const) const {
    QString result;
    for (const auto& token : FTokens) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += (*token.*form)();
    }
    return result;
}

QString TExprParser::FormalExpression() const {
    return JoinTokens(&TToken::AsText);
}

bool TExprParser::ParenthesesBalanced() const {
    // Equal counts are not enough. In ") (", depth falls below zero at the first token and the
    // check fails there.
    int depth = 0;
    for (const auto& token : FTokens) {
        if (token->Kind() == tkParenOpen)
            ++depth;
        else if (token->Kind() == tkParenClose && --depth < 0)
            return false;
    }
    return depth == 0;
}

QString TExprParser::SqlWhereClause() const {
    const bool hasXor = std::any_of(FTokens.begin(), FTokens.end(),
                                    [](const auto& token) { return token->Kind() == tkOpXOR; });
    // Unbalanced parentheses make any translation invalid SQL; the plain one lets the engine
    // say so in its own words.
    if (hasXor && ParenthesesBalanced())
        return SqlWithXor();
    return FlatSql();
}

QString TExprParser::FlatSql() const {
    return JoinTokens(&TToken::AsSql);
}

namespace {

// One parenthesis level while translating an expression that contains XOR: its operands of
// OR rank (runs of terms, AND and NOT) and the OR/XOR operators between them.
struct TLevel {
    // A level starts with one empty operand, and each OR or XOR opens the next, so Operands holds
    // one entry more than Operators.
    std::vector<QString> Operands{QString()};
    std::vector<TTokenKind> Operators;
    bool HasXor = false;

    // Terms, AND, NOT and nested groups join the current operand, which keeps AND binding tighter
    // than OR and XOR.
    void Append(const QString& sql) {
        QString& operand = Operands.back();
        if (!operand.isEmpty())
            operand += QLatin1Char(' ');
        operand += sql;
    }

    // The level's SQL. Without XOR the tokens stay as they are; with XOR the operators of OR
    // rank are applied from left to right, and an XOR compares the truth of its two operands.
    // An empty operand stays "()", which the engine rejects like the untranslated text.
    QString Sql() const {
        if (!HasXor) {
            QString result = Operands.front();
            for (size_t i = 0; i < Operators.size(); ++i) {
                result += Operators[i] == tkOpXOR ? QLatin1String(" XOR") : QLatin1String(" OR");
                if (!Operands[i + 1].isEmpty())
                    result += QLatin1Char(' ') + Operands[i + 1];
            }
            return result;
        }
        // For operands A, B, C with OR then XOR: "(A)", then "((A) OR (B))", then "((((A) OR (B))
        // IS TRUE) <> ((C) IS TRUE))". The placeholders stay in order, and IS TRUE turns NULL into
        // false.
        QString result = QLatin1Char('(') + Operands.front() + QLatin1Char(')');
        for (size_t i = 0; i < Operators.size(); ++i) {
            const QString right = QLatin1Char('(') + Operands[i + 1] + QLatin1Char(')');
            if (Operators[i] == tkOpXOR)
                result = QStringLiteral("((%1 IS TRUE) <> (%2 IS TRUE))").arg(result, right);
            else
                result = QStringLiteral("(%1 OR %2)").arg(result, right);
        }
        return result;
    }
};

} // namespace

QString TExprParser::SqlWithXor() const {
    // Parentheses are balanced here; levels are kept on an explicit stack, so deep nesting
    // costs no call depth.
    std::vector<TLevel> levels(1);
    for (const auto& token : FTokens) {
        switch (token->Kind()) {
        // A "(" opens a fresh level, so its operators never reach the enclosing one.
        case tkParenOpen:
            levels.emplace_back();
            break;
        case tkParenClose: {
            // The finished inner level becomes one parenthesised piece of the enclosing operand.
            const QString inner = levels.back().Sql();
            levels.pop_back();
            levels.back().Append(QLatin1String("( ") + inner + QLatin1String(" )"));
            break;
        }
        case tkOpOR:
        case tkOpXOR:
            levels.back().Operators.push_back(token->Kind());
            levels.back().Operands.emplace_back();
            if (token->Kind() == tkOpXOR)
                levels.back().HasXor = true;
            break;
        default:
            levels.back().Append(token->AsSql());
            break;
        }
    }
    // With balanced parentheses, only the outer level remains here.
    return levels.front().Sql();
}
