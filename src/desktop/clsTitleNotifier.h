#pragma once
// Desktop notifications of stream titles through the session bus's notification service: one
// bubble per station, replaced by the station's next title instead of stacking up.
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
    void Show(const QString& stationKey, const QString& stationName, const QString& title,
              const QString& iconPath);

private:
    struct TRequest {
        QString StationKey;
        QString StationName;
        QString Title;
        QString IconPath;
    };
    void Send(const TRequest& request);
    void SendNext();

    QDBusConnection FBus;
    QHash<QString, uint> FBubbleIds; // station key -> the id of its bubble
    bool FMarkup = false;            // the service reads the body as markup
    bool FWaiting = false;           // the capabilities or a bubble's id are on their way
    std::optional<TRequest> FNext;   // the latest title that came meanwhile
};
