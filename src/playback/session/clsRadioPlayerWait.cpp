// The player while the network or the sound output is gone: a station whose every attempt
// reached no server, or that could not be played because the sound output could not be opened,
// is not given up but tried again once what was missing is back (TPlaybackWait decides when).
// Threading: main thread only.

#include "clsNetworkReachability.h"
#include "clsPlaybackWait.h"
#include "clsRadioPlayer.h"
#include "clsSoundOutputWatch.h"
#include "clsStation.h"
#include "gfLogEx.h"

#include <QCoreApplication>

#include <exception>

namespace {

// What is missing, for the log.
QString MissingName(TWaitReason reason) {
    return reason == wrNetwork ? QStringLiteral("network") : QStringLiteral("sound output");
}

} // namespace

bool TRadioPlayer::WaitingForNetwork() const {
    return FWait && FWait->WaitingFor(wrNetwork);
}

bool TRadioPlayer::WaitingForSoundOutput() const {
    return FWait && FWait->WaitingFor(wrSoundOutput);
}

void TRadioPlayer::WaitFor(TWaitReason reason, TRadioSession& session) {
    if (FWait->WaitingFor(reason)) {
        FWait->AttemptFailed();
        LogFmt(QStringLiteral("Session %d (%s): still no %s, next try in %d s"),
               {session.SessionID(), session.Station().Name(), MissingName(reason),
                FWait->IntervalMs() / 1000},
               lvNotice);
    } else {
        TResourceWatch* source = nullptr;
        if (reason == wrNetwork) {
            source = NetworkReachability();
            LogFmt(QStringLiteral("Session %d (%s): no server could be reached; waiting for the "
                                  "network"),
                   {session.SessionID(), session.Station().Name()}, lvWarning);
        } else {
            if (!FSoundOutputWatch)
                FSoundOutputWatch = std::make_unique<TSoundOutputWatch>();
            source = FSoundOutputWatch.get();
            LogFmt(QStringLiteral("Session %d (%s): the sound output cannot be opened; waiting for "
                                  "the sound output"),
                   {session.SessionID(), session.Station().Name()}, lvWarning);
        }
        FWait->Begin(reason, source);
    }
    // While offline the first failure counted, the retries do not.
    session.SetCountUnreachableFailures(reason != wrNetwork);
    SetState(rpsConnecting); // still trying; Stop ends the wait
    if (OnConnectStatus)
        OnConnectStatus(*this, reason == wrNetwork
                                   ? TLocalText("TRadioPlayer", "Waiting for the network")
                                   : TLocalText("TRadioPlayer", "Waiting for the sound output"));
}

void TRadioPlayer::RetryAfterWait() {
    TRadioSession* session = FCurrentSession;
    if (session == nullptr || session->Abandoned()) {
        EndWait();
        return;
    }
    const TWaitReason reason = FWait->Reason();
    LogFmt(QStringLiteral("Session %d (%s): trying again after waiting for the %s"),
           {session->SessionID(), session->Station().Name(), MissingName(reason)}, lvNotice);
    try {
        if (reason == wrNetwork) {
            FRetryingForNetwork = true;
            session->Play(); // a new play sequence from the first source
        } else {
            session->RetryCurrentSource(); // the source was fine
        }
    } catch (const std::exception& e) { // nobody above a timer to hand it to
        LogException(e);
        FWait->AttemptFailed(); // the wait goes on
    }
    FRetryingForNetwork = false;
}

void TRadioPlayer::EndWait() {
    if (FWait)
        FWait->End();
    if (FCurrentSession != nullptr)
        FCurrentSession->SetCountUnreachableFailures(true);
}
