#pragma once
// The media-player interface of the session bus (MPRIS 2): desktop media keys, sound applets and
// command-line clients see the player as "org.mpris.MediaPlayer2.quorvanel_radio", read its
// state, track and volume, and drive it. The service knows nothing of the program: the program
// sets what it shows (each change is announced with PropertiesChanged) and hears the commands as
// ...Requested signals (TMprisLink wires both to the player's front).
// Threading: main thread only (the bus delivers calls there).

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the interface shows as the current track.
struct TMprisTrack {
    bool Present = false; // false: no track ("NoTrack")
    quint64 Number = 0;   // a new number is a new track for the clients
    QString Title;
    QString Artist;
    QString Url;
    QString ArtUrl; // a file URL; empty: none
    bool operator==(const TMprisTrack&) const = default;
};

// Everything the player interface shows.
struct TMprisState {
    QString PlaybackStatus = QStringLiteral("Stopped"); // "Playing", "Paused" or "Stopped"
    TMprisTrack Track;
    double Volume = 0.0; // 0..1
    bool CanGoNext = false;
    bool CanGoPrevious = false;
    bool CanPlay = false;
};

class TMprisService : public QObject {
    Q_OBJECT
public:
    static const QString ServiceName; // org.mpris.MediaPlayer2.quorvanel_radio
    static const QString ObjectPath;  // /org/mpris/MediaPlayer2
    static const QString RootInterface;
    static const QString PlayerInterface;

    explicit TMprisService(QDBusConnection bus = QDBusConnection::sessionBus(),
                           QObject* parent = nullptr);
    ~TMprisService() override;

    // Exports the object and takes the service name; false (the player runs on without media
    // controls) when there is no session bus or the name is taken.
    bool Register();
    bool IsRegistered() const { return FRegistered; }

    // --- what the interface shows, set by the program; what changed is announced ---
    void SetState(const TMprisState& state);
    const TMprisState& State() const { return FState; }

    // --- the interfaces' values ---
    QString PlaybackStatus() const { return FState.PlaybackStatus; }
    QVariantMap Metadata() const;
    double Volume() const { return FState.Volume; }
    bool CanGoNext() const { return FState.CanGoNext; }
    bool CanGoPrevious() const { return FState.CanGoPrevious; }
    bool CanPlay() const { return FState.CanPlay; }
    static QStringList SupportedUriSchemes();
    static QStringList SupportedMimeTypes();

    // --- the interfaces' methods: each raises its signal ---
    void Raise() { Q_EMIT RaiseRequested(); }
    void Quit() { Q_EMIT QuitRequested(); }
    void Play() { Q_EMIT PlayRequested(); }
    void Pause() { Q_EMIT PauseRequested(); }
    void PlayPause() { Q_EMIT PlayPauseRequested(); }
    void Stop() { Q_EMIT StopRequested(); }
    void Next() { Q_EMIT NextRequested(); }
    void Previous() { Q_EMIT PreviousRequested(); }
    void OpenUri(const QString& uri) { Q_EMIT OpenUriRequested(uri); }
    // A client set the Volume property (not finite values are ignored; clamped to 0..1).
    void RequestVolume(double value);

Q_SIGNALS:
    void RaiseRequested();
    void QuitRequested();
    void PlayRequested();
    void PauseRequested();
    void PlayPauseRequested();
    void StopRequested();
    void NextRequested();
    void PreviousRequested();
    void OpenUriRequested(const QString& uri);
    void VolumeRequested(double value);

private:
    QVariantMap PlayerProperties() const;
    // Announces what changed since the last announcement.
    void Publish();

    QDBusConnection FBus;
    bool FRegistered = false;
    TMprisState FState;
    QVariantMap FPublished; // the player interface's values last announced
};
