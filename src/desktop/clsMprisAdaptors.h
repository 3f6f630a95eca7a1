/*
 * Exposes the media-player object's two bus interfaces: the root one for raising and quitting, and
 * the player one for playback. Each is a Qt adaptor whose properties and slots the bus maps to
 * calls. Every value and command that can change is passed to TMprisService, while the ones a live
 * stream cannot use are fixed constants or empty slots.
 */
#pragma once
// The two bus interfaces of the media-player object; each forwards to TMprisService.
// Threading: main thread only.

#include "clsMprisService.h"
#include "uiAppTitle.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>

class TMprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
public:
    // The adaptor is made with the service as its parent, so it lives as long as the service and
    // is exported with it when the object is registered with its adaptors.
    explicit TMprisRootAdaptor(TMprisService* service)
        : QDBusAbstractAdaptor(service), FService(service) {}
    bool CanQuit() const { return true; }
    bool CanRaise() const { return true; }
    bool HasTrackList() const { return false; }
    QString Identity() const { return AppTitle(); }
    QString DesktopEntry() const { return QStringLiteral("quorvanel-radio"); }
    // Both lists come from the service's static functions, so the adaptor holds no copy of its
    // own.
    QStringList SupportedUriSchemes() const { return TMprisService::SupportedUriSchemes(); }
    QStringList SupportedMimeTypes() const { return TMprisService::SupportedMimeTypes(); }

public Q_SLOTS:
    void Raise() { FService->Raise(); }
    void Quit() { FService->Quit(); }

private:
    TMprisService* FService;
};

class TMprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanGoNext)
    Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
    Q_PROPERTY(bool CanPlay READ CanPlay)
    Q_PROPERTY(bool CanPause READ CanPlay)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)
public:
    explicit TMprisPlayerAdaptor(TMprisService* service)
        : QDBusAbstractAdaptor(service), FService(service) {}
    QString PlaybackStatus() const { return FService->PlaybackStatus(); }
    double Rate() const { return 1.0; }
    void SetRate(double) {} // a live stream plays at its own pace
    QVariantMap Metadata() const { return FService->Metadata(); }
    double Volume() const { return FService->Volume(); }
    // The service checks and clamps the value before any volume request goes out.
    void SetVolume(double value) { FService->RequestVolume(value); }
    // Position stays 0 and the seek slots below do nothing, which matches CanSeek being false.
    qlonglong Position() const { return 0; }
    bool CanGoNext() const { return FService->CanGoNext(); }
    bool CanGoPrevious() const { return FService->CanGoPrevious(); }
    bool CanPlay() const { return FService->CanPlay(); }
    bool CanSeek() const { return false; }
    bool CanControl() const { return true; }

public Q_SLOTS:
    void Next() { FService->Next(); }
    void Previous() { FService->Previous(); }
    void Pause() { FService->Pause(); }
    void PlayPause() { FService->PlayPause(); }
    void Stop() { FService->Stop(); }
    void Play() { FService->Play(); }
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString& uri) { FService->OpenUri(uri); }

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    TMprisService* FService;
};
