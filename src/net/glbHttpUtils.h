#pragma once
// Classification of HTTP status codes, the redirection target of a response and the address
// splitter. Pure functions; safe on any thread.

#include <QString>
#include <QStringList>

// 0 for 100-199, 1 for 200-299, 2 for 300-399, 3 for 400-499, 4 for 500-599, 5 otherwise.
int HttpStatusClass(int code);
bool IsHttpSuccess(int code);
bool IsHttpRedirect(int code);

// The target named by the first "Location:" header line (name compared without regard to case),
// trimmed. Returns whether it is non-empty; `location` is left unchanged when no line matches.
bool GetRedirectLocation(const QStringList& headers, QString& location);

// Splits an address into its parts. `Path` is also an input: the current document's path, used
// for the relative forms "./x" and "../x". Every output is cleared first.
void ParseURL(const QString& URL, QString& Proto, QString& User, QString& Pass, QString& Host,
              QString& Port, QString& Path);

// The parts of an address as one value (ParseURL with an empty current path).
struct TUrlParts {
    QString Proto, User, Pass, Host, Port, Path;
};
TUrlParts ParseURL(const QString& URL);
