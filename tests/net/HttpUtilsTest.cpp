// Status classes, redirection targets and the address splitter.

#include "QStringPrinter.h"
#include "glbHttpUtils.h"

#include <gtest/gtest.h>

// Class 0 for 100 to 199, 1 for 2xx, 2 for 3xx, 3 for 4xx, 4 for 5xx, and 5 for any code outside
// 100 to 599, zero and negative ones included.
TEST(HttpStatusClass, BoundariesOfEachClass) {
    const struct {
        int code, cls;
    } cases[] = {{99, 5},  {100, 0}, {199, 0}, {200, 1}, {299, 1}, {300, 2}, {399, 2},
                 {400, 3}, {499, 3}, {500, 4}, {599, 4}, {600, 5}, {0, 5},   {-200, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(HttpStatusClass(c.code), c.cls) << c.code;
    // A 204 counts as success although it has no body; 0 does not.
    EXPECT_TRUE(IsHttpSuccess(204));
    EXPECT_FALSE(IsHttpSuccess(0));
    EXPECT_TRUE(IsHttpRedirect(307));
    EXPECT_FALSE(IsHttpRedirect(200));
}

// Only the first line whose name is Location, in any letter case, counts, and its value is trimmed
// of spaces and tabs.
TEST(GetRedirectLocation, FirstLocationLineDecides) {
    QString loc = QStringLiteral("unchanged");
    EXPECT_FALSE(GetRedirectLocation({"HTTP/1.0 302 Found", "Server: x"}, loc));
    // With no Location line the output is left untouched.
    EXPECT_EQ(loc, "unchanged");

    EXPECT_TRUE(GetRedirectLocation({"HTTP/1.0 302 Found", "location: /x"}, loc));
    EXPECT_EQ(loc, "/x");

    // The value is trimmed of tabs as well as spaces, and the second Location line is ignored.
    EXPECT_TRUE(GetRedirectLocation(
        {"HTTP/1.0 301 Moved", "LOCATION:\t http://h/a \t", "Location: http://h/b"}, loc));
    EXPECT_EQ(loc, "http://h/a");

    // A blank first Location line hides a later usable one.
    EXPECT_FALSE(GetRedirectLocation({"Location:   ", "Location: http://h/b"}, loc));
    // Unlike the case with no Location line, the failed call still wrote the empty trimmed value.
    EXPECT_EQ(loc, "");
    // A header merely containing the word is not a Location line.
    loc = QStringLiteral("kept");
    EXPECT_FALSE(GetRedirectLocation({"Content-Location: http://h/c"}, loc));
    EXPECT_EQ(loc, "kept");
}

// One address, the path the parser starts from, and the six parts it must produce.
struct UrlCase {
    const char* url;
    const char* currentPath;
    TUrlParts expected;
};

// Each output starts as "x", so a part the parser leaves untouched shows up as a mismatch; the
// path starts as currentPath.
TEST(ParseURL, SplitsEveryForm) {
    // Relative example: "../b.m3u" against "/radio/list/a.pls" drops "a.pls", climbs from
    // "/radio/list" to "/radio" and gives "/radio/b.m3u"; extra "../" steps stop at "/". An
    // underscore in "a_b" is not taken as a scheme, so it becomes the host and the scheme defaults
    // to http.
    const UrlCase cases[] = {
        {"http://user:pw@host.example:8000/dir/file.pls?sid=1&x=a:b",
         "",
         {"http", "user", "pw", "host.example", "8000", "/dir/file.pls?sid=1&x=a:b"}},
        {"HTTPS://h:8443/about", "", {"https", "", "", "h", "8443", "/about"}},
        {"h?x", "", {"", "", "", "h", "", "?x"}},
        {"h/x", "", {"", "", "", "h", "", "/x"}},
        {"ftp+x://h", "", {"ftp+x", "", "", "h", "", ""}},
        {"a_b://h/p", "", {"http", "", "", "a_b", "", "//h/p"}},
        {"//h/p", "", {"http", "", "", "", "", "/h/p"}},
        {"/only/a/path", "", {"http", "", "", "", "", "/only/a/path"}},
        {"/", "", {"http", "", "", "", "", ""}},
        {"user@h", "", {"", "user", "", "h", "", ""}},
        {"u:p@h", "", {"", "u", "p", "h", "", ""}},
        {"u@h:81/p", "", {"", "u", "", "h", "81", "/p"}},
        {"h:", "", {"", "", "", "h", "", ""}},
        {"http:/x/y", "", {"http", "", "", "", "", "/x/y"}},
        {"http:x/y", "", {"http", "", "", "", "", "/y"}},
        {"mailto:someone@example.org", "", {"mailto", "someone", "", "example.org", "", ""}},
        {"", "/keep", {"", "", "", "", "", ""}},
        // Relative forms resolve against the current path.
        {"./b.m3u", "/radio/list/a.pls", {"", "", "", "", "", "/radio/list/b.m3u"}},
        {"./b.m3u", "nopath", {"", "", "", "", "", "/b.m3u"}},
        {"../b.m3u", "/radio/list/a.pls", {"", "", "", "", "", "/radio/b.m3u"}},
        {"../../b.m3u", "/radio/list/a.pls", {"", "", "", "", "", "/b.m3u"}},
        {"../../../../b.m3u", "/radio/list/a.pls", {"", "", "", "", "", "/b.m3u"}},
    };
    for (const UrlCase& c : cases) {
        QString proto = "x", user = "x", pass = "x", host = "x", port = "x";
        // The starting path matters only for the relative forms; every other case replaces it.
        QString path = QString::fromUtf8(c.currentPath);
        ParseURL(QString::fromUtf8(c.url), proto, user, pass, host, port, path);
        SCOPED_TRACE(c.url);
        EXPECT_EQ(proto, c.expected.Proto);
        EXPECT_EQ(user, c.expected.User);
        EXPECT_EQ(pass, c.expected.Pass);
        EXPECT_EQ(host, c.expected.Host);
        EXPECT_EQ(port, c.expected.Port);
        EXPECT_EQ(path, c.expected.Path);
    }
}
