#include "glbLaunchArguments.h"

#include "glbDecl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool IsPlaylistFileName(const QString& path) {
    switch (PlaylistFormatFromLocation(QLatin1Char('/') + QFileInfo(path).fileName())) {
    case plM3u:
    case plPls:
    case plAsx:
    case plWax:
    case plWsx:
        return true;
    default:
        return false;
    }
}

QStringList PlayableArguments(const QStringList& arguments, const QString& workingDir) {
    QStringList result;
    for (const QString& raw : arguments) {
        const QString argument = raw.trimmed();
        if (argument.isEmpty())
            continue;
        if (IsStreamUrl(argument)) {
            result << argument;
            continue;
        }
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QString local = QUrl(argument).toLocalFile();
            if (!local.isEmpty())
                result << QDir::cleanPath(local);
            continue;
        }
        if (argument.contains(QLatin1String("://"))) {
            result << argument; // an address of another kind: the player says it cannot play it
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            continue; // a switch
        // "/lc" is a switch, "/home/me/radio.pls" a file: playlist names and existing files are
        // taken (the player explains why another file does not play)
        const QString path = QDir::cleanPath(QDir(workingDir).absoluteFilePath(argument));
        if (IsPlaylistFileName(argument) || QFileInfo(path).isFile())
            result << path;
    }
    return result;
}
