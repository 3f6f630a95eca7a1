#pragma once
// The media-player interface of the session bus (MPRIS 2): desktop media keys, sound applets and
// command-line clients see the player as "org.mpris.MediaPlayer2.quorvanel_radio", read its
// state, stream title and volume, and drive it: play, stop, back and forward through the
// stations played, open an address, raise and quit. A live stream cannot pause, so a pause
// stops it. Every property change is announced with PropertiesChanged.
// Threading: main thread only (the bus delivers calls there).

#include "clsRadioPlayer.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class TRadioMainForm;
class TRadioSession;

class TMprisService : public QObject {
    Q_OBJECT
public:
    static const QString ServiceName; // org.mpris.MediaPlayer2.quorvanel_radio
    static const QString ObjectPath;  // /org/mpris/MediaPlayer2
    static const QString RootInterface;
    static const QString PlayerInterface;

    // `openUri` plays what OpenUri is given (a stream address or a playlist file).
    TMprisService(TRadioMainForm& form, std::function<void(const QString&)> openUri,
                  QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~TMprisService() override;

    // Exports the object and takes the service name; false (the player runs on without media
    // controls) when there is no session bus or the name is taken.
    bool Register();
    bool IsRegistered() const { return FRegistered; }

    // The station's icon as a file URL for the metadata; empty: none.
    void SetArtUrl(const QString& url);
    // Reads the player's state afresh and announces what changed.
    void Refresh();

    // --- the interfaces' values ---
    QString PlaybackStatus() const;
    QVariantMap Metadata() const;
    double Volume() const;
    void SetVolume(double value);
    bool CanGoNext() const;
    bool CanGoPrevious() const;
    bool CanPlay() const;
    static QStringList SupportedUriSchemes();
    static QStringList SupportedMimeTypes();

    // --- the interfaces' methods ---
    void Raise();
    void Quit();
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void OpenUri(const QString& uri);

private:
    void StreamTitleArrived(const QString& title);
    void FollowSession();
    QVariantMap PlayerProperties() const;
    void Announce(const QString& interface, const QVariantMap& before, const QVariantMap& after);

    TRadioMainForm& FForm;
    std::function<void(const QString&)> FOpenUri;
    QDBusConnection FBus;
    bool FRegistered = false;
    const TRadioSession* FSession = nullptr;
    QString FStreamTitle;
    QString FArtUrl;
    quint64 FTrackNumber = 0;
    QVariantMap FPublished; // the player interface's values last announced
};
