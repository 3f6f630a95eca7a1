#pragma once
// A text in two forms: the English source, which the log keeps, and its translation in the
// program's language, which the user sees. Safe on any thread once the translators are
// installed (they are before the first window opens and stay until the program ends).

#include <QString>

class TLocalText {
public:
    TLocalText() = default;
    // A text that has no translation (a library's or the system's own message): both forms.
    explicit TLocalText(const QString& both) : FEnglish(both), FShown(both) {}
    // `source` is translated in `context`; lupdate finds these through
    // translations/tools/lupdate_sources.py.
    TLocalText(const char* context, const char* source);
    // Both forms made elsewhere.
    static TLocalText Pair(const QString& english, const QString& shown) {
        return {english, shown};
    }

    const QString& English() const { return FEnglish; }
    const QString& Shown() const { return FShown; }
    bool IsEmpty() const { return FEnglish.isEmpty(); }

    // QString::arg on both forms; a TLocalText argument gives each form its own.
    TLocalText arg(const QString& a) const;
    TLocalText arg(const QString& a, const QString& b) const;
    TLocalText arg(const QString& a, const QString& b, const QString& c) const;
    TLocalText arg(const QString& a, const QString& b, const QString& c, const QString& d) const;
    TLocalText arg(const TLocalText& a) const;
    TLocalText arg(const QString& a, const TLocalText& b) const;
    TLocalText arg(long long a) const;

    TLocalText operator+(const TLocalText& other) const;

private:
    TLocalText(QString english, QString shown)
        : FEnglish(std::move(english)), FShown(std::move(shown)) {}

    QString FEnglish;
    QString FShown;
};
