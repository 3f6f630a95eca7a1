#pragma once
// Brings the catalogue up to date with the station directory: the first time by downloading the
// whole directory in pages and linking catalogue stations by stream address, later only the
// changes since the last applied one (the change feed). Each page is applied in one transaction,
// so a cancel or a failure leaves the catalogue as after the last complete page.
// Threading: main thread; downloads run on the directory client's workers.

#include "clsDirectoryCatalogue.h"
#include "clsDirectoryClient.h"

#include <QString>

#include <functional>
#include <memory>

class TRadioDB;

class TDirectoryUpdater {
public:
    static constexpr int PageSize = 1000;

    TDirectoryUpdater(TRadioDB& db, TDirectorySettings settings);
    ~TDirectoryUpdater();

    // Starts; `addNew`: directory stations without a catalogue station are added.
    void Start(bool addNew);
    // Stops after the page being applied; what was applied stays.
    void Cancel();
    bool Running() const { return FRunning; }
    bool FirstUpdate() const { return FFirst; }

    // Stations received so far and the totals of what was done.
    std::function<void(int received, const TDirectoryBatchResult& total)> OnProgress;
    // Once at the end: ok, or the reason (cancelled: ok false and an empty message).
    std::function<void(bool ok, const QString& message)> OnFinished;

    const TDirectoryBatchResult& Total() const { return FTotal; }
    QString Server() const { return FServer; }

private:
    void NextPage();
    void Replied(const TDirectoryReply& reply);
    // At the end of a later update: the favourites from the directory in one request.
    void RefreshFavourites();
    void Finish(bool ok, const QString& message);

    TRadioDB& FDB;
    TDirectorySettings FSettings;
    std::unique_ptr<TDirectoryClient> FClient;
    std::unique_ptr<TDirectoryCatalogue> FCatalogue;
    bool FRunning = false;
    bool FFirst = false;
    bool FAddNew = false;
    bool FFavourites = false; // the favourites' request is the one running
    int FOffset = 0;
    int FReceived = 0;
    QString FLastChange;
    QString FNewestChange; // first update: the change of the most recently changed station
    QString FNewestTime;
    QString FServer;
    TDirectoryBatchResult FTotal;
    quint32 FJob = 0;
};
