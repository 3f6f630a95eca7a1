// The player while the network is gone: a station whose every attempt reached no server is not
// given up, but tried again once the network is back (TNetworkWait decides when).
// Threading: main thread only.

#include "clsNetworkReachability.h"
#include "clsNetworkWait.h"
#include "clsRadioPlayer.h"
#include "clsStation.h"
#include "gfLogEx.h"

#include <QCoreApplication>

#include <exception>

bool TRadioPlayer::WaitingForNetwork() const {
    return FNetworkWait && FNetworkWait->Waiting();
}

void TRadioPlayer::WaitForNetwork(TRadioSession& session) {
    if (FNetworkWait->Waiting()) {
        FNetworkWait->AttemptFailed();
        LogFmt(QStringLiteral("Session %d (%s): still no network, next try in %d s"),
               {session.SessionID(), session.Station().Name(), FNetworkWait->IntervalMs() / 1000},
               lvNotice);
    } else {
        FNetworkWait->Begin(NetworkReachability());
        LogFmt(QStringLiteral("Session %d (%s): no server could be reached; waiting for the "
                              "network"),
               {session.SessionID(), session.Station().Name()}, lvWarning);
    }
    session.SetCountUnreachableFailures(false); // the first failure counted, the retries do not
    SetState(rpsConnecting);                    // still trying; Stop ends the wait
    if (OnConnectStatus)
        OnConnectStatus(*this, TLocalText("TRadioPlayer", "Waiting for the network"));
}

void TRadioPlayer::RetryAfterNetworkWait() {
    TRadioSession* session = FCurrentSession;
    if (session == nullptr || session->Abandoned()) {
        EndNetworkWait();
        return;
    }
    LogFmt(QStringLiteral("Session %d (%s): trying again after waiting for the network"),
           {session->SessionID(), session->Station().Name()}, lvNotice);
    FRetryingForNetwork = true;
    try {
        session->Play();                // a new play sequence from the first source
    } catch (const std::exception& e) { // nobody above a timer to hand it to
        LogException(e);
        FNetworkWait->AttemptFailed(); // the wait goes on
    }
    FRetryingForNetwork = false;
}

void TRadioPlayer::EndNetworkWait() {
    if (FNetworkWait)
        FNetworkWait->End();
    if (FCurrentSession != nullptr)
        FCurrentSession->SetCountUnreachableFailures(true);
}
