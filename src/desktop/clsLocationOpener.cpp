/*
 * Turns a location into playback. A stream address goes straight to the front. A local path or
 * file: URL is read as a playlist, and its stream entries become the sources of an unstored
 * station with UID 0. Each refusal goes through Fail, which puts one error line in the readout, so
 * Open can return false without reporting anything further.
 */
#include "clsLocationOpener.h"

#include "clsPlaylistReader.h"
#include "clsRadioDB.h"
#include "clsRadioFront.h"
#include "clsStation.h"
#include "glbDecl.h"
#include "glbLaunchArguments.h"
#include "glbPlaylist.h"
#include "uiApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

// The largest playlist file read; a bigger one is not a radio playlist.
constexpr qint64 MaxPlaylistBytes = 4 * 1024 * 1024;

} // namespace

bool TLocationOpener::Open(const QString& location) {
    const QString trimmed = location.trimmed();
    if (trimmed.isEmpty())
        return false;
    // the catalogue is open once the start-up got as far as playing is possible
    if (!FFront.RadioDB().IsOpen()) {
        Fail(trimmed, QCoreApplication::translate("TLocationOpener", "the player is not ready"));
        return false;
    }
    bool started = false;
    // started stays false when the call fails partway or a refusal is reported, so the result is
    // true only when playing began.
    const bool ok = GuardedCall([&] {
        if (IsStreamUrl(trimmed)) {
            FFront.PlayUrl(trimmed);
            started = true;
            return;
        }
        QString path = trimmed;
        if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            path = QUrl(path).toLocalFile();
        // Only absolute paths are accepted; an empty result from the URL conversion is refused
        // too.
        if (path.isEmpty() || QFileInfo(path).isRelative()) {
            Fail(trimmed, QCoreApplication::translate("TLocationOpener",
                                                      "not a stream address or a playlist file"));
            return;
        }
        started = OpenPlaylistFile(path);
    });
    return ok && started;
}

bool TLocationOpener::OpenPlaylistFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        Fail(path, QCoreApplication::translate("TLocationOpener", "the file does not exist"));
        return false;
    }
    // The file is checked before anything is read: its existence, its kind and name, its size, and
    // then whether a reader exists for its format.
    if (!info.isFile() || !IsPlaylistFileName(path)) {
        Fail(path, QCoreApplication::translate("TLocationOpener",
                                               "not a playlist file (M3U, PLS, ASX, WAX or WSX)"));
        return false;
    }
    if (info.size() > MaxPlaylistBytes) {
        Fail(path, QCoreApplication::translate("TLocationOpener",
                                               "the file is too large for a playlist"));
        return false;
    }
    auto reader = CreatePlaylistReader(PlaylistFormatFromLocation(path));
    if (!reader) {
        Fail(path, QCoreApplication::translate("TLocationOpener",
                                               "not a playlist file (M3U, PLS, ASX, WAX or WSX)"));
        return false;
    }
    try {
        reader->LoadFromFile(path);
    } catch (const std::exception& e) {
        Fail(path, ExceptionShownMessage(e));
        return false;
    }
    auto station = std::make_unique<TStation>(0);
    QString name;
    while (reader->Next()) {
        // only stream addresses: a playlist does not point the player at other local files
        if (!IsStreamUrl(reader->Location()))
            continue;
        // The first stream entry with a nonblank title names the station; if the first entry has
        // no title, a later entry's title can fill the name.
        if (name.isEmpty())
            name = reader->Title().trimmed();
        // A negative bitrate is stored as 0.
        station->Sources().DirectAdd(0, reader->Location(), std::max(0, reader->Bitrate()), 0);
    }
    if (station->Sources().Count() == 0) {
        Fail(path, QCoreApplication::translate("TLocationOpener",
                                               "the playlist holds no stream address"));
        return false;
    }
    // Without any title, the file name without its last suffix is used, e.g. jazz.m3u gives jazz.
    station->SetName(name.isEmpty() ? info.completeBaseName() : name);
    FFront.StartStation(std::move(station), true);
    return true;
}

void TLocationOpener::Fail(const QString& location, const QString& reason) {
    // The readout line names the location as it was given, followed by the reason, and is shown as
    // an error.
    FFront.Notify(QCoreApplication::translate("TLocationOpener", "Cannot play \"%1\": %2")
                      .arg(location, reason),
                  nsError);
}
