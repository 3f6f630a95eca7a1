#pragma once
// Desktop notifications of stream titles through the session bus's notification service: one
// bubble per station, replaced by the station's next title instead of stacking up. Where the
// service offers actions, a bubble can carry "Like This Song".
// Threading: main thread only.

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class TTitleNotifier : public QObject {
    Q_OBJECT
public:
    explicit TTitleNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);

    // Shows `title` under the station's name; `stationKey` tells stations apart, `iconPath` is
    // the station's icon file (empty: the program's icon).
    // `offerLike`: the bubble carries the action "Like This Song" (when the service has actions).
    void Show(const QString& stationKey, const QString& stationName, const QString& title,
              const QString& iconPath, bool offerLike = false);

Q_SIGNALS:
    // The user chose "Like This Song" on the bubble that showed this title.
    void LikeRequested(const QString& stationKey, const QString& stationName, const QString& title);

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& actionKey);

private:
    struct TRequest {
        QString StationKey;
        QString StationName;
        QString Title;
        QString IconPath;
        bool OfferLike = false;
    };
    void Send(const TRequest& request);
    void SendNext();

    QDBusConnection FBus;
    QHash<QString, uint> FBubbleIds; // station key -> the id of its bubble
    bool FMarkup = false;            // the service reads the body as markup
    bool FActions = false;           // the service shows actions
    QHash<uint, TRequest> FShown;    // bubble id -> what it shows
    bool FWaiting = false;           // the capabilities or a bubble's id are on their way
    std::optional<TRequest> FNext;   // the latest title that came meanwhile
};
