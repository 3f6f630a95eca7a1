/*
 * Small HTTP helpers: status classes, the redirect target taken from raw header lines, and
 * ParseURL, which splits an address into protocol, user, password, host, port and path. ParseURL
 * first resolves the relative forms "./" and "../" against the incoming Path. Otherwise it picks a
 * scheme, cuts the authority from the path at the first "/" or "?", and splits the authority at
 * its last "@" and last ":".
 */
#include "glbHttpUtils.h"

#include "glbText.h"

int HttpStatusClass(int code) {
    if (code >= 100 && code <= 599)
        return code / 100 - 1;
    return 5;
}

bool IsHttpSuccess(int code) {
    return HttpStatusClass(code) == 1;
}
bool IsHttpRedirect(int code) {
    return HttpStatusClass(code) == 2;
}

bool GetRedirectLocation(const QStringList& headers, QString& location) {
    static const QString prefix = QStringLiteral("Location:");
    for (const QString& line : headers) {
        if (StartsTextCI(line, prefix)) {
            // Only the first Location line counts; if its value is blank, the function returns
            // false with location set to empty.
            location = TrimBlanks(line.mid(prefix.size()));
            return !location.isEmpty();
        }
    }
    return false;
}

namespace {

// The directory part of a path: up to and including its last "/", or "/" when it has none.
QString DirectoryOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral("/") : path.left(slash + 1);
}

bool IsSchemeChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' ||
           u == u'.';
}

} // namespace

void ParseURL(const QString& URL, QString& Proto, QString& User, QString& Pass, QString& Host,
              QString& Port, QString& Path) {
    const QString currentPath = Path;
    Proto.clear();
    User.clear();
    Pass.clear();
    Host.clear();
    Port.clear();
    Path.clear();
    if (URL.isEmpty())
        return;

    // Relative to the current document.
    if (URL.startsWith(QLatin1String("./"))) {
        Path = DirectoryOf(currentPath) + URL.mid(2);
        return;
    }
    if (URL.startsWith(QLatin1String("../"))) {
        QString dir = DirectoryOf(currentPath);
        QString rest = URL;
        while (rest.startsWith(QLatin1String("../"))) {
            // Dropping the trailing slash before DirectoryOf goes one level up: with current path
            // "/a/b/c.m3u", "../x" gives "/a/x" and "./x" gives "/a/b/x".
            dir = DirectoryOf(dir.left(dir.size() - 1)); // one level up
            rest = rest.mid(3);
        }
        Path = dir + rest;
        return;
    }

    // The scheme, when the text before "://" looks like one.
    qsizetype authorityStart = 0; // index into URL where the authority begins
    bool schemeFound = false;
    const qsizetype sep = URL.indexOf(QLatin1String("://"));
    if (sep >= 0) {
        const QString scheme = URL.left(sep).toLower();
        schemeFound = true;
        for (QChar c : scheme) {
            if (!IsSchemeChar(c)) {
                schemeFound = false;
                // Text before "://" that holds any other character, such as a space, is not a
                // scheme; Proto falls back to http and the checks below decide the rest.
                Proto = QStringLiteral("http");
                break;
            }
        }
        if (schemeFound) {
            Proto = scheme;
            authorityStart = sep + 3;
        }
    }
    if (!schemeFound) {
        if (URL.startsWith(u'/')) {
            Proto = QStringLiteral("http");
            if (URL.size() > 1 && URL[1] != u'/') {
                Path = URL;
                return;
            }
            authorityStart = 1;
        } else if (URL.left(5).toLower() == QLatin1String("http:")) {
            Proto = QStringLiteral("http");
            // "http:" without "//" is a path on no named host: "http:/live" gives Path "/live".
            if (URL.size() > 6 && URL[6] != u'/') {
                Path = URL.mid(5);
                return;
            }
            authorityStart = 6;
        } else if (URL.left(7).toLower() == QLatin1String("mailto:")) {
            Proto = QStringLiteral("mailto");
            authorityStart = URL.indexOf(u':') + 1;
        } else {
            authorityStart = 0;
        }
    }

    // Authority and path.
    const QString s = URL.mid(authorityStart);
    qsizetype pathStart = s.size();
    const qsizetype slash = s.indexOf(u'/');
    const qsizetype query = s.indexOf(u'?');
    if (slash >= 0)
        pathStart = slash;
    // A "?" before any "/" still ends the authority: "host:80?x" gives Host "host", Port "80" and
    // Path "?x".
    if (query >= 0 && query < pathStart)
        pathStart = query;
    Path = s.mid(pathStart);
    const QString authority = s.left(pathStart);

    // Host, port and user information.
    const qsizetype c = authority.lastIndexOf(u':');
    const qsizetype a = authority.lastIndexOf(u'@');
    QString userPart;
    if (c < 0 && a < 0) {
        Host = authority;
    } else if (a < c) {
        Port = authority.mid(c + 1);
        Host = authority.mid(a + 1, c - a - 1);
        if (a >= 0)
            userPart = authority.left(a);
    } else {
        Host = authority.mid(a + 1);
        userPart = authority.left(a);
    }
    const qsizetype colon = userPart.indexOf(u':');
    if (colon < 0) {
        User = userPart;
    } else {
        User = userPart.left(colon);
        Pass = userPart.mid(colon + 1);
    }
}

TUrlParts ParseURL(const QString& URL) {
    TUrlParts p;
    ParseURL(URL, p.Proto, p.User, p.Pass, p.Host, p.Port, p.Path);
    return p;
}
