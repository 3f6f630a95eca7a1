/*
 * Runs one update as a chain of asynchronous requests. Start opens the catalogue and asks for the
 * first page. Each reply is applied in Replied, which then asks for the next page, moves on to the
 * favourites' request, or calls Finish. FRunning guards the chain: Start while running does
 * nothing, and Finish reports only while running and then clears the flag, so OnFinished comes at
 * most once per run.
 */
#include "clsDirectoryUpdater.h"

#include "Exception.h"
#include "clsRadioDB.h"

TDirectoryUpdater::TDirectoryUpdater(TRadioDB& db, TDirectorySettings settings)
    : FDB(db), FSettings(std::move(settings)) {}

TDirectoryUpdater::~TDirectoryUpdater() = default;

void TDirectoryUpdater::Start(bool addNew) {
    if (FRunning)
        return;
    FAddNew = addNew;
    FTotal = {};
    FReceived = 0;
    FOffset = 0;
    FNewestChange.clear();
    FNewestTime.clear();
    FFavourites = false;
    try {
        if (!FDB.CanWrite())
            throw Exception(QStringLiteral("The catalogue is open for reading only"));
        FCatalogue = std::make_unique<TDirectoryCatalogue>(FDB.Connection());
        FLastChange = FCatalogue->LastChangeUuid();
    } catch (const std::exception& e) {
        // Set first so that Finish, which ignores calls when not running, reports this failure
        // through OnFinished.
        FRunning = true;
        Finish(false, ExceptionShownMessage(e));
        return;
    }
    // When no change has been applied yet, the whole directory is paged through by offset instead
    // of following the change feed.
    FFirst = FLastChange.isEmpty();
    FClient = std::make_unique<TDirectoryClient>(FSettings);
    FRunning = true;
    NextPage();
}

void TDirectoryUpdater::Cancel() {
    if (!FRunning)
        return;
    if (FClient && FJob != 0)
        FClient->Cancel(FJob);
    FJob = 0;
    Finish(false, QString());
}

void TDirectoryUpdater::NextPage() {
    auto handler = [this](const TDirectoryReply& reply) { Replied(reply); };
    FJob = FFirst ? FClient->AllStations(FOffset, PageSize, handler)
                  : FClient->Changed(FLastChange, PageSize, handler);
}

void TDirectoryUpdater::Replied(const TDirectoryReply& reply) {
    FJob = 0;
    if (!reply.Ok) {
        Finish(false, reply.Error);
        return;
    }
    FServer = reply.Server;
    const TDirectoryParseResult& page = reply.Result;
    // This is the favourites' reply: it is applied without adding stations, only updated and
    // protected counts are kept, and then the run ends.
    if (FFavourites) {
        try {
            const TDirectoryBatchResult r = FCatalogue->ApplyBatch(page.Stations, false);
            FTotal.Updated += r.Updated;
            FTotal.Protected += r.Protected;
        } catch (const std::exception& e) {
            Finish(false, ExceptionShownMessage(e));
            return;
        }
        Finish(true, QString());
        return;
    }
    // Dropped and repeated entries count too, so only a short page ends the paging. For example,
    // 990 stations, 7 dropped and 3 repeated make 1000, a full page, and another page is asked
    // for.
    const int sent = int(page.Stations.size()) + page.Dropped + page.Repeated;
    FReceived += sent;
    const bool last = sent < PageSize;
    QString storeChange;
    if (FFirst) {
        // Change times are compared as strings; with >=, a later entry of equal time wins.
        for (const TDirectoryStation& s : page.Stations)
            if (!s.ChangeUuid.isEmpty() && s.LastChangeTime >= FNewestTime) {
                FNewestTime = s.LastChangeTime;
                FNewestChange = s.ChangeUuid;
            }
        // Only the last page stores the newest change, so a first update stopped earlier stores no
        // change position from this run.
        if (last)
            storeChange = FNewestChange;
    } else if (!page.Stations.isEmpty()) {
        // The feed's order: the page's last entry is the newest change applied.
        storeChange = page.Stations.last().ChangeUuid;
    }
    try {
        const TDirectoryBatchResult r = FCatalogue->ApplyBatch(page.Stations, FAddNew, storeChange);
        FTotal.Linked += r.Linked;
        FTotal.Updated += r.Updated;
        FTotal.Added += r.Added;
        FTotal.Unlinked += r.Unlinked;
        FTotal.Protected += r.Protected;
    } catch (const std::exception& e) {
        Finish(false, ExceptionShownMessage(e));
        return;
    }
    // The next Changed request continues after the change just stored.
    if (!storeChange.isEmpty())
        FLastChange = storeChange;
    if (OnProgress)
        OnProgress(FReceived, FTotal);
    // A page of the feed without a usable entry gives no position to go on from.
    if (last || (!FFirst && storeChange.isEmpty())) {
        // The first update has just fetched every station, favourites included.
        if (FFirst)
            Finish(true, QString());
        else
            RefreshFavourites();
        return;
    }
    // FOffset is used only by the first update's paging; the change feed goes on from FLastChange
    // instead.
    FOffset += sent;
    NextPage();
}

void TDirectoryUpdater::RefreshFavourites() {
    QStringList uuids;
    try {
        uuids = FCatalogue->FavouriteUuids();
    } catch (const std::exception& e) {
        Finish(false, ExceptionShownMessage(e));
        return;
    }
    if (uuids.isEmpty()) {
        Finish(true, QString());
        return;
    }
    FFavourites = true;
    FJob = FClient->ByUuid(uuids, [this](const TDirectoryReply& reply) { Replied(reply); });
}

void TDirectoryUpdater::Finish(bool ok, const QString& message) {
    if (!FRunning)
        return;
    FRunning = false;
    FCatalogue.reset();
    if (OnFinished)
        OnFinished(ok, message);
}
