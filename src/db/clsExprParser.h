#pragma once
// The search expression of the advanced search: a text of words, quoted phrases, column
// qualifiers, parentheses and the operators AND, OR, NOT and XOR, turned into a flat list of
// tokens and from there into the condition of an SQL WHERE clause with one "?" per search term.
// The parser does not check the grammar: the SQL engine judges the text when it is prepared.
// Threading: main thread only, like the readers that use it.

#include "glbDecl.h"
#include "glbSearchDecl.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

enum TTokenKind { tkText, tkParenOpen, tkParenClose, tkOpAND, tkOpOR, tkOpXOR, tkOpNOT };

// The operator words, indexed by TOperator.
inline constexpr std::array<const char*, 4> OperatorNames = {"AND", "OR", "NOT", "XOR"};

class TToken {
public:
    virtual ~TToken() = default;
    // The token as it is shown back to the user.
    virtual QString GetAsText() const = 0;
    virtual TTokenKind Kind() const = 0;
    virtual QString AsSql() const = 0;
    virtual QString ClassName() const = 0;
    QString AsText() const { return GetAsText(); }
};

// A search term, optionally restricted to one column by a qualifier.
class TTextToken : public TToken {
public:
    TTextToken(const QString& aValue, const QString& aQualifier);

    QString GetAsText() const override;
    TTokenKind Kind() const override { return tkText; }
    // Raises EExpressionError when the qualifier names no searchable column.
    QString AsSql() const override;
    QString ClassName() const override { return QStringLiteral("TTextToken"); }

    const QString& Value() const { return FValue; }
    // "usa" in any letter case is stored as "United States".
    void SetValue(const QString& value);
    const QString& Qualifier() const { return FQualifier; }
    // Stored trimmed and in lower case.
    void SetQualifier(const QString& qualifier);
    bool HasQualifier() const { return !FQualifier.isEmpty(); }

private:
    QString FValue;
    QString FQualifier;
};

class TOpenParenToken : public TToken {
public:
    QString GetAsText() const override { return QStringLiteral("("); }
    TTokenKind Kind() const override { return tkParenOpen; }
    QString AsSql() const override { return QStringLiteral("("); }
    QString ClassName() const override { return QStringLiteral("TOpenParenToken"); }
};

class TCloseParenToken : public TToken {
public:
    QString GetAsText() const override { return QStringLiteral(")"); }
    TTokenKind Kind() const override { return tkParenClose; }
    QString AsSql() const override { return QStringLiteral(")"); }
    QString ClassName() const override { return QStringLiteral("TCloseParenToken"); }
};

class TOperatorToken : public TToken {
public:
    QString GetAsText() const override;
    QString AsSql() const override;
    virtual TOperator Op() const = 0;
    bool IsUnaryOp() const { return Op() == opNOT; }
};

class TAndOperatorToken : public TOperatorToken {
public:
    TTokenKind Kind() const override { return tkOpAND; }
    TOperator Op() const override { return opAND; }
    QString ClassName() const override { return QStringLiteral("TAndOperatorToken"); }
};

class TOrOperatorToken : public TOperatorToken {
public:
    TTokenKind Kind() const override { return tkOpOR; }
    TOperator Op() const override { return opOR; }
    QString ClassName() const override { return QStringLiteral("TOrOperatorToken"); }
};

class TXorOperatorToken : public TOperatorToken {
public:
    TTokenKind Kind() const override { return tkOpXOR; }
    TOperator Op() const override { return opXOR; }
    QString ClassName() const override { return QStringLiteral("TXorOperatorToken"); }
};

class TNotOperatorToken : public TOperatorToken {
public:
    TTokenKind Kind() const override { return tkOpNOT; }
    TOperator Op() const override { return opNOT; }
    QString ClassName() const override { return QStringLiteral("TNotOperatorToken"); }
};

// The column a qualifier restricts a term to: the first searchable column whose name begins
// with the whole qualifier, else "area" for a beginning of "state" and "url" for a beginning of
// "website"; empty when it names no searchable column. `qualifier` is expected in lower case.
QString ResolveQualifier(const QString& qualifier);

class TExprParser {
public:
    using TTokenList = std::vector<std::unique_ptr<TToken>>;

    TExprParser() = default;
    TExprParser(const TExprParser&) = delete;
    TExprParser& operator=(const TExprParser&) = delete;

    const TTokenList& Tokens() const { return FTokens; }

    const QString& Expression() const { return FExpression; }
    // Stores the text and tokenizes it at once; set DefaultOperator first.
    void SetExpression(const QString& expression);

    TDefaultOperator DefaultOperator() const { return FDefaultOperator; }
    void SetDefaultOperator(TDefaultOperator value) { FDefaultOperator = value; }

    // The SQL of all tokens joined by single spaces, each term a "?" placeholder in token order.
    // An XOR becomes a comparison of the truth of its two operands, which keeps that order.
    // Raises EExpressionError for a qualifier that names no searchable column.
    QString SqlWhereClause() const;
    // The shown form of all tokens joined by single spaces.
    QString FormalExpression() const;
    // Whether every ")" closes an earlier "(" and every "(" is closed.
    bool ParenthesesBalanced() const;

private:
    void Tokenize();
    // The given form of every token, joined by single spaces.
    QString JoinTokens(QString (TToken::*form)() const) const;
    QString FlatSql() const;
    QString SqlWithXor() const;

    TTokenList FTokens;
    QString FExpression;
    TDefaultOperator FDefaultOperator = TDefaultOperator::opAND;
};
