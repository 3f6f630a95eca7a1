#pragma once
// Wires the media-player interface of the session bus to the player's front, once: the front's
// signals set what the interface shows, the interface's requests go to the front. A live stream
// cannot pause, so a pause stops it.
// Threading: main thread only.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TMprisService;
class TRadioFront;

class TMprisLink : public QObject {
    Q_OBJECT
public:
    // `window` is raised and closed on request; `openUri` plays what OpenUri is given.
    TMprisLink(TRadioFront& front, TMprisService& service, QWidget* window,
               std::function<void(const QString&)> openUri, QObject* parent = nullptr);

    // The station's icon as a file URL for the metadata; empty: none.
    void SetArtUrl(const QString& url);
    // Reads the front afresh and hands what changed to the interface.
    void Refresh();

private:
    void StreamTitleArrived(const QString& title);
    void FollowSession();
    void PlayPause();

    TRadioFront& FFront;
    TMprisService& FService;
    QPointer<QWidget> FWindow;
    std::function<void(const QString&)> FOpenUri;
    unsigned FSessionNumber = 0; // the session the title and icon belong to
    QString FStreamTitle;
    QString FArtUrl;
    quint64 FTrackNumber = 0;
};
