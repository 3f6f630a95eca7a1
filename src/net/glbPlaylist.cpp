/*
 * Picks the playlist reader for a format, and splits playlist text into the lines that the readers
 * take.
 */
#include "glbPlaylist.h"

#include "clsPlaylistReader.h"

std::unique_ptr<TPlaylistReader> CreatePlaylistReader(TPlaylistFormat format) {
    switch (format) {
    case plM3u:
        return std::make_unique<TM3UPlaylistReader>();
    case plPls:
        return std::make_unique<TPlsPlaylistReader>();
    case plAsx:
        return std::make_unique<TAsxPlaylistReader>();
    case plWax:
        return std::make_unique<TWaxPlaylistReader>();
    case plWsx:
        return std::make_unique<TWsxPlaylistReader>();
    case plNone:
    case plWpl:
        break;
    }
    // Any format value not listed above also ends here, with no reader.
    return nullptr;
}

QStringList SplitPlaylistLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // A CR directly followed by LF is one line end: "a\r\nb\n" gives "a" and "b", while
            // "a\n\nb" keeps the empty middle line.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}
