/*
 * Keeps the bus interface in step with the player. Each front signal leads to Refresh, which
 * builds a complete TMprisState and hands it to the service. Each of the service's requests calls
 * the front, mostly inside GuardedCall. A track number counts what clients treat as separate
 * tracks: it rises on each new session and on each new stream title, and the stored title and icon
 * belong to the session they came from.
 */
#include "clsMprisLink.h"

#include "clsMprisService.h"
#include "clsRadioFront.h"
#include "clsSessionHistory.h"
#include "clsSessionSource.h"
#include "clsStation.h"
#include "clsVolumeLink.h"
#include "uiApplication.h"
#include "uiWindowUtil.h"

#include <QTimer>
#include <QWidget>

#include <cmath>

TMprisLink::TMprisLink(TRadioFront& front, TMprisService& service, QWidget* window,
                       std::function<void(const QString&)> openUri, QObject* parent)
    : QObject(parent), FFront(front), FService(service), FWindow(window),
      FOpenUri(std::move(openUri)) {
    connect(&front, &TRadioFront::StateChanged, this, &TMprisLink::Refresh);
    connect(&front, &TRadioFront::StationChanged, this, &TMprisLink::Refresh);
    connect(&front, &TRadioFront::VolumeChanged, this, &TMprisLink::Refresh);
    connect(&front, &TRadioFront::StreamTitleChanged, this, &TMprisLink::StreamTitleArrived);

    connect(&service, &TMprisService::RaiseRequested, this, [this] {
        if (FWindow)
            ShowRestoredAndActivate(FWindow);
    });
    connect(&service, &TMprisService::QuitRequested, this, [this] {
        // after the reply has gone: closing ends the program
        if (FWindow)
            QTimer::singleShot(0, FWindow, [window = FWindow] { window->close(); });
    });
    connect(&service, &TMprisService::PlayRequested, this, [this] {
        // Play and stop requests are ignored whenever the front reports that it cannot do them.
        if (FFront.CanPlay())
            GuardedCall([this] { FFront.Play(); });
    });
    // a live stream has no pause: it stops
    auto stop = [this] {
        if (FFront.CanStop())
            GuardedCall([this] { FFront.Stop(); });
    };
    connect(&service, &TMprisService::PauseRequested, this, stop);
    connect(&service, &TMprisService::StopRequested, this, stop);
    connect(&service, &TMprisService::PlayPauseRequested, this, &TMprisLink::PlayPause);
    connect(&service, &TMprisService::NextRequested, this,
            [this] { GuardedCall([this] { FFront.MoveForward(); }); });
    connect(&service, &TMprisService::PreviousRequested, this,
            [this] { GuardedCall([this] { FFront.MoveBack(); }); });
    connect(&service, &TMprisService::OpenUriRequested, this, [this](const QString& uri) {
        if (FOpenUri)
            GuardedCall([&] { FOpenUri(uri); });
    });
    connect(&service, &TMprisService::VolumeRequested, this,
            [this](double value) { FFront.SetVolumePosition(int(std::lround(value * 100))); });
    // Fills the interface once at start rather than waiting for the first signal.
    Refresh();
}

void TMprisLink::SetArtUrl(const QString& url) {
    // The session is checked before the URL is stored, so a session change does not clear the new
    // icon straight after it is set.
    FollowSession();
    FArtUrl = url;
    Refresh();
}

void TMprisLink::PlayPause() {
    const TRadioPlayerState state = FFront.Player().State();
    // Connecting counts as playing, so a toggle during connecting stops the stream.
    if (state == rpsPlaying || state == rpsConnecting) {
        if (FFront.CanStop())
            GuardedCall([this] { FFront.Stop(); });
    } else if (FFront.CanPlay()) {
        GuardedCall([this] { FFront.Play(); });
    }
}

void TMprisLink::StreamTitleArrived(const QString& title) {
    FollowSession();
    // Because the comparison follows FollowSession, a title repeated in a new session still counts
    // as a new track.
    if (title == FStreamTitle)
        return;
    FStreamTitle = title;
    ++FTrackNumber;
    Refresh();
}

// A new session is a new track: its title and icon are not known yet.
void TMprisLink::FollowSession() {
    const unsigned number = FFront.SessionNumber();
    if (number == FSessionNumber)
        return;
    FSessionNumber = number;
    FStreamTitle.clear();
    FArtUrl.clear();
    ++FTrackNumber;
}

void TMprisLink::Refresh() {
    FollowSession();
    const TRadioPlayer& player = FFront.Player();
    TMprisState state;
    switch (player.State()) {
    case rpsConnecting:
    case rpsPlaying:
        state.PlaybackStatus = QStringLiteral("Playing");
        break;
    case rpsPaused:
        state.PlaybackStatus = QStringLiteral("Paused");
        break;
    default:
        state.PlaybackStatus = QStringLiteral("Stopped");
        break;
    }
    if (const TRadioSession* session = player.CurrentSession()) {
        const TStation& station = session->Station();
        TMprisTrack& track = state.Track;
        track.Present = true;
        track.Number = FTrackNumber;
        track.Title = FStreamTitle.isEmpty() ? station.Name() : FStreamTitle;
        track.Artist = station.Name();
        // The address being played is preferred; a session that is not playing shows its station's
        // first source.
        if (session->IsPlaying() && session->CurrentSource())
            track.Url = session->CurrentSource()->Location();
        if (track.Url.isEmpty() && station.Sources().Count() > 0)
            track.Url = station.Sources()[0].Location();
        track.ArtUrl = FArtUrl;
    }
    const TVolumeLink* volume = FFront.Volume().UILink();
    // Position 0..100 becomes 0..1; without a UI volume link the volume reads 0.
    state.Volume = volume ? volume->Position() / 100.0 : 0.0;
    const TSessionHistory& history = FFront.SessionHistory();
    state.CanGoNext = history.CanMoveForward();
    state.CanGoPrevious = history.CanMoveBack();
    // Play is offered whenever there is a current session to play again.
    state.CanPlay = player.HaveCurrentSession();
    FService.SetState(state);
}
