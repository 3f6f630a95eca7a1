/*
 * Runs one station's play session: it walks the station's source list node by node, and for each
 * node raises an event asking the owner to start a playlist-download or stream-connect worker.
 * Workers answer through ThreadResponse, which accepts a packet only when the session ID and the
 * node's attempt ID match. A playlist becomes child sources, a redirection becomes one child, and
 * a connected stream is set playing. Audio-library callbacks only post metadata and stream-end
 * notices to the player window; StreamEnded then reconnects with a doubling delay or moves on.
 * Stop and Abandon invalidate the pending attempt through attempt ID 0 and a shared abort flag.
 */
#include "clsRadioSession.h"

#include "TextEncoding.h"
#include "bassApi.h"
#include "clsBassConnectThread.h"
#include "clsConfig.h"
#include "clsOptions.h"
#include "clsPlaybackWait.h"
#include "clsPlaylistDownloadThread.h"
#include "clsPlaylistReader.h"
#include "clsRadioPlayer.h"
#include "clsStation.h"
#include "gfLogEx.h"
#include "glbHttpUtils.h"
#include "glbPlaylist.h"

#include <QTimer>

#include <exception>

// Events and when they are raised:
//   OnStartConnect       an attempt on the current node begins, before the worker is requested
//   OnPlaylistThreadInit a playlist download worker is needed for the current node
//   OnBassConnectThreadInit a stream connect worker is needed for the current node
//   OnSourceResult       a packet for the current node was processed (or its stream was lost)
//   OnStartingPlayback   just before the stream is set playing
//   OnPlay               the stream plays
//   OnStoppingPlayback   a playing stream is about to stop
//   OnStop               at the end of every Stop
//   OnSourcesExhausted   the walk found no further node
//   OnAbandon            at the end of Abandon
//   OnReconnect          a lost stream will be opened again after a pause
//   OnSoundOutputLost    the current node failed, or its stream ended, for want of the sound
//                        output

TAtomicCounter& NextSessionID() {
    // A single counter for the whole program, created on first use; each session's constructor
    // draws its FUID from it.
    static TAtomicCounter counter;
    return counter;
}

// Kept apart from the session counter; TryCurrentNode gives a node a new number on every attempt,
// so a late packet from an earlier attempt on the same node no longer matches in ThreadResponse.
TAtomicCounter& NextAttemptID() {
    static TAtomicCounter counter;
    return counter;
}

namespace {

// Library callbacks: they run on threads of the audio library and only post.

void PostStreamMetadata(Cardinal stream, HWND playerWindow) {
    // Null when the stream has no metadata; an empty text is posted then, so the tags' StreamTitle
    // is empty.
    const char* text = BASS_ChannelGetTags(stream, BASS_TAG_META);
    auto tags = std::make_unique<TMetaTags>(stream);
    tags->SetTagData(text != nullptr ? DecodeUtf8OrWindows1252(QByteArray(text)) : QString());
    PostOwned(playerWindow, WM_THREAD_BASSCONNECT, BassMetaTagsWParam, tags);
}

// The user pointer is the player's window handle, cast through uintptr_t by StartPlayback when the
// sync was set.
void MetaSyncProc(HSYNC, DWORD channel, DWORD, void* user) {
    PostStreamMetadata(channel, HWND(reinterpret_cast<std::uintptr_t>(user)));
}

// The data value is the end reason (one of the BASS_ENDSTALL codes EndReasonText knows); the
// notice carries the stream too, which StreamEnded compares with the stream the session holds.
void EndSyncProc(HSYNC, DWORD channel, DWORD data, void* user) {
    auto notice = std::make_unique<TStreamEndNotice>(TStreamEndNotice{channel, data});
    PostOwned(HWND(reinterpret_cast<std::uintptr_t>(user)), WM_THREAD_BASSCONNECT,
              BassStreamEndedWParam, notice);
}

// The text becomes the node's more-info text; an unknown reason gives an empty text.
QString EndReasonText(Cardinal reason) {
    switch (reason) {
    case BASS_ENDSTALL_END:
        return QStringLiteral("The stream ended");
    case BASS_ENDSTALL_ERROR:
        return QStringLiteral("The stream could not be played any further");
    case BASS_ENDSTALL_DISCONNECT:
        return QStringLiteral("The connection to the server was lost");
    case BASS_ENDSTALL_OUTPUT:
        return QStringLiteral("The sound output was lost");
    default:
        return QString();
    }
}

// The zero-terminated texts of a tag list, which ends with an empty text.
QStringList TagTexts(const char* tags) {
    // For example "a\0bc\0\0" gives ["a", "bc"]: each QByteArray stops at its zero, and moving
    // past size + 1 skips that zero, so the loop ends on the empty text.
    QStringList texts;
    if (tags == nullptr)
        return texts;
    while (*tags != '\0') {
        const QByteArray text(tags);
        texts << DecodeUtf8OrWindows1252(text);
        tags += text.size() + 1;
    }
    return texts;
}

} // namespace

// Takes over the station and throws ERadioInternalError without one; the source list is built from
// the station before ResetPlaySequence resets the walk.
TRadioSession::TRadioSession(HWND msgWinHandle, std::unique_ptr<TStation> aStation)
    : FWindowHandle(msgWinHandle), FUID(NextSessionID().Next()), FRequestTime(Now()),
      FStation(std::move(aStation)) {
    if (!FStation)
        throw ERadioInternalError(QStringLiteral("TRadioSession.Create: No station given"));
    FSourceRoot = std::make_unique<TSessionSourceList>(*FStation);
    ResetPlaySequence();
    LogFmt(QStringLiteral("Creating session (id %d)"), {FUID}, lvDebug);
}

// Exceptions from Abandon or its handlers are logged here, since a destructor must not let them
// out.
TRadioSession::~TRadioSession() {
    try {
        Abandon();
    } catch (const std::exception& e) {
        LogException(e);
    }
}

TSessionSource* TRadioSession::CurrentSource() const {
    return FSourceRoot->CurrentSource();
}

Integer TRadioSession::MainSourceCount() const {
    return FSourceRoot->TopLevelCount();
}

// An unassigned event is skipped.
void TRadioSession::Notify(const TSessionNotifyEvent& event) {
    if (event)
        event(*this);
}

void TRadioSession::SetAttemptAbort(std::shared_ptr<std::atomic<bool>> abort) {
    FAttemptAbort = std::move(abort);
}

// Setting the shared flag asks the worker to stop; dropping the session's reference means a later
// call cannot flag an attempt that has already finished.
void TRadioSession::AbortPendingAttempt() {
    if (FAttemptAbort)
        FAttemptAbort->store(true);
    FAttemptAbort.reset();
}

// ---- Play sequence ------------------------------------------------------------------------

void TRadioSession::ResetPlaySequence() {
    // Clears the timer, the stream and every counter, so the next walk starts over with a full
    // reconnect and failure budget.
    CancelReconnect();
    ReleaseStream();
    FIsPlaying = false;
    FTopLevelSourcesTried = 0;
    FReconnectCount = 0;
    FUnreachableFailures = 0;
    FOtherFailures = 0;
    FSourceRoot->Reset();
}

// Three cases: a held stream (kept by Stop(false)) is played again, and a new sequence starts if
// that fails; a current node without a stream is left for the next node, not retried; with no
// current node the whole sequence starts over.
void TRadioSession::Play() {
    LogFmt(QStringLiteral("Session %d play"), {FUID}, lvDebug);
    if (CurrentSource() != nullptr && FBassStreamHandle != 0) {
        if (!StartPlayback())
            InitializePlaySequence();
    } else if (CurrentSource() != nullptr) {
        CancelReconnect();
        FReconnecting = false;
        FReconnectCount = 0;
        if (MoveToNextNode())
            TryCurrentNode();
        else
            InitializePlaySequence();
    } else {
        InitializePlaySequence();
    }
}

// Stop(true) comes first so that a playing stream raises OnStoppingPlayback and the pending
// attempt is cancelled before the counters are cleared.
void TRadioSession::InitializePlaySequence() {
    LogFmt(QStringLiteral("Session %d InitializePlaySequence"), {FUID}, lvDebug);
    Stop(true);
    ResetPlaySequence();
    GoToNextNode();
}

// Only nodes that do not report IsGenerated are counted as top-level sources tried.
bool TRadioSession::MoveToNextNode() {
    if (!FSourceRoot->MoveToNext())
        return false;
    if (!CurrentSource()->IsGenerated())
        ++FTopLevelSourcesTried;
    return true;
}

// When no node is left, OnSourcesExhausted is raised with no stream held and the walk at its end;
// a later Play starts a new sequence.
void TRadioSession::GoToNextNode() {
    ReleaseStream();
    FReconnecting = false;
    FReconnectCount = 0;
    if (MoveToNextNode()) {
        TryCurrentNode();
        return;
    }
    LogFmt(QStringLiteral("Session %d: all %d sources for station \"%s\" failed"),
           {FUID, MainSourceCount(), FStation->Name()}, lvError);
    Notify(OnSourcesExhausted);
}

// Every attempt goes through here: the earlier attempt is aborted, its stream freed, the result
// cleared and a fresh attempt ID set before any handler runs.
void TRadioSession::TryCurrentNode() {
    AbortPendingAttempt();
    ReleaseStream();
    TSessionSource& node = *CurrentSource();
    node.ResultInfo().Reset();
    node.SetAttemptID(NextAttemptID().Next());
    Notify(OnStartConnect);
    // The node may have been dropped by a handler (Stop); only go on while it is current.
    if (CurrentSource() != &node)
        return;
    // A playlist node is downloaded by the session's own worker only when the option is on;
    // otherwise the audio library opens the address itself. A missing handler throws ERadioError.
    if (RadioOptions().Network()->SelfHandlePlaylists() && node.IsPlayList()) {
        if (!OnPlaylistThreadInit)
            throw ERadioError(QStringLiteral("Cannot create playlist download thread: "
                                             "FOnPlaylistThreadInit event not assigned"));
        OnPlaylistThreadInit(*this, node);
    } else {
        if (!OnBassConnectThreadInit)
            throw ERadioError(QStringLiteral(
                "Cannot create BASS thread: FOnPlaylistThreadInit event not assigned"));
        OnBassConnectThreadInit(*this, node);
    }
}

// ---- Packets ------------------------------------------------------------------------------

void TRadioSession::ThreadResponse(TThreadMsgPacket& packet) {
    // Drops packets after Abandon, from another session, or for an attempt that is no longer the
    // node's (a newer attempt, or ID 0 after Stop).
    TSessionSource* current = CurrentSource();
    if (FAbandoned || packet.SessionID() != FUID || current == nullptr ||
        current->AttemptID() != packet.AttemptID())
        return;
    TSessionSource& node = *current;
    // The attempt is over, so a later AbortPendingAttempt must not flag this worker.
    FAttemptAbort.reset(); // the attempt is over
    node.ResultInfo().Assign(packet.ResultInfo());

    // An exception from a handler is held, so the counting, reporting and moving on below still
    // happen; it is rethrown at the end.
    std::exception_ptr failure;
    try {
        switch (packet.ThreadType()) {
        case ttPlaylist:
            if (auto* playlist = dynamic_cast<TPlaylistMsgPacket*>(&packet))
                HandlePlaylistPacket(*playlist, node);
            break;
        case ttBassConnect:
            if (auto* connect = dynamic_cast<TBassMsgPacket*>(&packet))
                HandleConnectPacket(*connect);
            break;
        case ttFavIcon:
            break;
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // A missing sound output is not the address's failure: no error is counted, no OnSourceResult
    // is raised and the walk stays on this node.
    if (FailedForSoundOutput(node.ResultInfo()) && !FAbandoned && CurrentSource() == &node) {
        SoundOutputLost(node);
        if (failure)
            std::rethrow_exception(failure);
        return;
    }
    // An unreachable failure raises the node's error count only while FCountUnreachable is set
    // (the player clears it for retries while waiting for the network); the failure is always
    // tallied by kind.
    if (node.ResultInfo().TaskResult() != trOK) {
        const bool unreachable = FailedUnreachable(packet, node.ResultInfo());
        if (!unreachable || FCountUnreachable)
            node.SetErrorCount(node.ErrorCount() + 1);
        ++(unreachable ? FUnreachableFailures : FOtherFailures);
    }
    LogNodeResult(node);
    if (OnSourceResult)
        OnSourceResult(*this, node);
    // A handler may have stopped or moved the session, so the walk goes on only while this node is
    // still current and nothing plays; a failed reconnect uses its remaining budget before giving
    // the node up.
    if (!FIsPlaying && !FAbandoned && CurrentSource() == &node) {
        if (FReconnecting && FReconnectCount < MaxReconnectAttempts)
            ScheduleReconnect();
        else
            GoToNextNode();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TRadioSession::HandlePlaylistPacket(TPlaylistMsgPacket& packet, TSessionSource& node) {
    if (RadioConfig().DiagnosticLog()) {
        try {
            SaveDiagnosticResponse(*FStation, packet);
        } catch (...) { // a diagnostic copy never matters to playback
        }
    }
    // Only results that would add children are checked against the nesting limit.
    const TTaskResult result = node.ResultInfo().TaskResult();
    if ((result == trOK || result == trRedirectionNotHandled) &&
        NestingDepth(node) >= MaxSourceNesting) {
        // A playlist that lists itself, or a redirection loop, would otherwise be followed
        // forever while the player stays "connecting".
        node.ResultInfo().SetAs(trInternalError, InternalErrorNestedTooDeeply, QString(),
                                QString());
        return;
    }
    if (result == trOK)
        ReadPlaylist(packet, node);
    else if (result == trRedirectionNotHandled)
        HandleRedirection(packet, node);
}

// Counts the parent links above the node's item: an item whose parent has no parent gives 1, and a
// node without an item gives 0.
int TRadioSession::NestingDepth(const TSessionSource& node) {
    int depth = 0;
    for (const TLinkItem* item = node.LinkItem(); item != nullptr && item->Parent() != nullptr;
         item = item->Parent())
        ++depth;
    return depth;
}

// Reader and loading failures are written into the node's result, so ThreadResponse counts the
// node as failed and moves on.
void TRadioSession::ReadPlaylist(TPlaylistMsgPacket& packet, TSessionSource& node) {
    LogFmt(QStringLiteral("Reading playlist type %s"), {PlaylistFormatName(node.PlaylistFormat())},
           lvDebug);
    std::unique_ptr<TPlaylistReader> reader = CreatePlaylistReader(node.PlaylistFormat());
    if (!reader) {
        node.ResultInfo().SetAs(trInternalError, 2, QString(), QString());
        return;
    }
    try {
        reader->LoadFromBytes(packet.Document(), packet.Location());
    } catch (const std::exception& e) {
        node.ResultInfo().SetAs(e);
        return;
    }
    int count = 0;
    // Every playlist entry becomes a child source with its own location, title and bitrate.
    while (reader->Next()) {
        FSourceRoot->AddChildSource(std::make_unique<TSessionSource>(
            reader->Location(), reader->Title(), reader->Bitrate()));
        ++count;
    }
    if (count == 0)
        node.ResultInfo().SetAs(trInternalError, 1, QString(), QString());
    else
        LogFmt(QStringLiteral("Sources in playlist: %d"), {count}, lvDebug);
}

// A redirection succeeds only to a stream address; the node's result is then turned into trOK, so
// no error is counted, and the target is added as a child.
void TRadioSession::HandleRedirection(TPlaylistMsgPacket& packet, TSessionSource& node) {
    QString target;
    if (!GetRedirectLocation(packet.Headers(), target)) {
        node.ResultInfo().SetAs(trInternalError, 2, QString(), QString());
        return;
    }
    if (IsStreamUrl(target)) {
        FSourceRoot->AddChildSource(std::make_unique<TSessionSource>(target, QString(), 0));
        node.ResultInfo().SetAs(trOK, 0, QString(),
                                QStringLiteral("Successful redirection to %1").arg(target));
    } else {
        node.ResultInfo().SetAs(trInternalError, 3, QString(),
                                QStringLiteral("Redirected to unplayable location %1").arg(target));
    }
}

// If StartPlayback fails, it rewrites the node's result as trBassError, and ThreadResponse's check
// that follows then counts it as an other failure.
void TRadioSession::HandleConnectPacket(TBassMsgPacket& packet) {
    if (packet.ResultInfo().TaskResult() != trOK)
        return;
    FBassStreamHandle = packet.TakeStreamHandle();
    StartPlayback();
}

// While playing, only the PLAYING line is logged; otherwise the final result is logged at warning
// level for an error and at debug level for success.
void TRadioSession::LogNodeResult(const TSessionSource& node) const {
    const TSourceResult& r = node.ResultInfo();
    if (FIsPlaying) {
        LogFmt(QStringLiteral("Session %d (%s) PLAYING"), {FUID, FStation->Name()}, lvNotice);
        return;
    }
    const QString more = FormatMoreInfo(QStringLiteral("More info"), r.MoreInfo());
    if (r.TaskResult() != trOK)
        LogFmt(QStringLiteral("Session %d (%s) FINAL result: %s, code: %d message: %s %s"),
               {FUID, FStation->Name(), r.ResultName(), r.ErrorCode(), r.ErrorMessage(), more},
               lvWarning);
    else
        LogFmt(QStringLiteral("Session %d (%s) FINAL result: %s %s"),
               {FUID, FStation->Name(), r.ResultName(), more}, lvDebug);
}

// ---- Playback -----------------------------------------------------------------------------

bool TRadioSession::StartPlayback() {
    // Returns false with no stream; an OnStartingPlayback handler may stop the session and release
    // the stream, which is checked again afterwards.
    FIsPlaying = false;
    if (FBassStreamHandle == 0)
        return false;
    Notify(OnStartingPlayback);
    if (FBassStreamHandle == 0) // a handler stopped the session
        return false;

    // The current metadata is posted right away, so the listener has a title before the first
    // change callback fires.
    PostStreamMetadata(FBassStreamHandle, FWindowHandle);
    // Each sync is set once per stream; ReleaseStream zeroes both, so resuming a held stream adds
    // no duplicate callbacks.
    if (FMetaSync == 0)
        FMetaSync = BASS_ChannelSetSync(FBassStreamHandle, BASS_SYNC_META, 0, &MetaSyncProc,
                                        reinterpret_cast<void*>(std::uintptr_t(FWindowHandle)));
    if (FEndSync == 0)
        FEndSync = BASS_ChannelSetSync(FBassStreamHandle, BASS_SYNC_ENDSTALL, 0, &EndSyncProc,
                                       reinterpret_cast<void*>(std::uintptr_t(FWindowHandle)));

    // BASS_FALSE continues from the current position instead of restarting the stream.
    const BOOL played = BASS_ChannelPlay(FBassStreamHandle, BASS_FALSE);
    const int playError = played ? 0 : BASS_ErrorGetCode();
    static const char* const activity[] = {"ActiveTest: STOPPED", "ActiveTest: PLAYING",
                                           "ActiveTest: STALLED", "ActiveTest: PAUSED"};
    // Values 0 to 3 index the table; anything higher is not logged.
    const DWORD active = BASS_ChannelIsActive(FBassStreamHandle);
    if (active < 4)
        Log(QLatin1String(activity[active]), lvDebug);

    TSessionSource* node = CurrentSource();
    if (played) {
        FIsPlaying = true;
        if (node != nullptr)
            node->ResultInfo().SetIsPlaying(true);
        FPlayStartTick = GetTickCount();
        // For example, with a play count of 5 the count is set back to 5 after PlaybackStarted, so
        // whatever that call did to the count is undone while the history's time still moves on.
        if (FReconnecting) {
            // A reconnect continues the same play: the history's time moves on, the count
            // stays.
            const Integer count = FStation->History().PlayCount();
            FStation->PlaybackStarted();
            FStation->History().SetPlayCount(count);
        } else {
            FStation->PlaybackStarted();
        }
        FReconnecting = false;
        FUnreachableFailures = 0; // what failed before this play says nothing about a later loss
        FOtherFailures = 0;
        Notify(OnPlay);
        // ICY tags are preferred, with the HTTP headers as the fallback; they are only logged.
        QStringList tags = TagTexts(BASS_ChannelGetTags(FBassStreamHandle, BASS_TAG_ICY));
        if (tags.isEmpty())
            tags = TagTexts(BASS_ChannelGetTags(FBassStreamHandle, BASS_TAG_HTTP));
        for (const QString& tag : tags)
            LogFmt(QStringLiteral("TAGS: %s"), {tag}, lvDebug);
        return true;
    }
    // On failure the library's error code becomes the node's result and the stream is freed, so
    // the caller sees false and no stream is held.
    if (node != nullptr)
        node->ResultInfo().SetAs(trBassError, playError, QString(), QString());
    ReleaseStream();
    return false;
}

// The handle is zeroed before anything else, so any re-entrant check already sees no stream; the
// syncs are removed before the stop, so callbacks stop posting for this stream.
void TRadioSession::ReleaseStream() {
    if (FBassStreamHandle == 0)
        return;
    const Cardinal stream = FBassStreamHandle;
    FBassStreamHandle = 0;
    if (FMetaSync != 0)
        BASS_ChannelRemoveSync(stream, FMetaSync);
    if (FEndSync != 0)
        BASS_ChannelRemoveSync(stream, FEndSync);
    FMetaSync = 0;
    FEndSync = 0;
    // Silent from here on; the download and the pipeline are taken down on the library's own
    // thread, so that the next connection starts without waiting for them.
    BASS_ChannelStop(stream);
    BASS_StreamFreeLater(stream);
}

// Stop(false) keeps the stream, so a later Play resumes it through StartPlayback.
// OnStoppingPlayback and PlaybackStopped happen only when it was playing, and OnStop is raised
// every time.
void TRadioSession::Stop(bool releaseStream) {
    CancelReconnect();
    FReconnecting = false;
    if (FBassStreamHandle != 0) {
        if (FIsPlaying) {
            FIsPlaying = false;
            if (TSessionSource* node = CurrentSource())
                node->ResultInfo().SetIsPlaying(false);
            Notify(OnStoppingPlayback);
            FStation->PlaybackStopped();
        }
        BASS_ChannelStop(FBassStreamHandle);
        if (releaseStream)
            ReleaseStream();
    } else if (TSessionSource* node = CurrentSource()) {
        node->SetAttemptID(0); // the pending worker's packet will not be accepted
    }
    AbortPendingAttempt(); // and the worker stops at its next step
    Notify(OnStop);
}

// FAbandoned is set even when Stop or a handler throws, so later packets and timers are ignored
// before the exception goes on.
void TRadioSession::Abandon() {
    try {
        Stop(true);
        LogFmt(QStringLiteral("Session %d abandoned"), {FUID}, lvDebug);
        Notify(OnAbandon);
    } catch (...) {
        FAbandoned = true;
        throw;
    }
    FAbandoned = true;
}

// ---- Lost streams -------------------------------------------------------------------------

void TRadioSession::StreamEnded(Cardinal streamHandle, Cardinal reason) {
    // Acts only on the stream currently playing; a notice for a stream already released has handle
    // 0 or a different handle and is ignored.
    TSessionSource* current = CurrentSource();
    if (FAbandoned || !FIsPlaying || streamHandle == 0 || streamHandle != FBassStreamHandle ||
        current == nullptr)
        return;
    TSessionSource& node = *current;
    // A stream that played for at least FReconnectResetPlayMs gets back the full reconnect budget.
    if (GetTickCount() - FPlayStartTick >= FReconnectResetPlayMs)
        FReconnectCount = 0;

    Stop(true); // a playback stop: the history takes the time played
    // A lost output is not counted against the node; FReconnecting is set so the resumed play
    // keeps its play count, and the retry is left to OnSoundOutputLost's handler.
    if (reason == BASS_ENDSTALL_OUTPUT) {
        node.ResultInfo().SetAs(trBassError, BASS_ERROR_DRIVER, QString(), EndReasonText(reason));
        if (!FAbandoned && CurrentSource() == &node && FBassStreamHandle == 0) {
            FReconnecting = true; // the play goes on once the output is back
            SoundOutputLost(node);
        }
        return;
    }
    node.ResultInfo().SetAs(trBassError, BASS_ERROR_ENDED, QString(), EndReasonText(reason));
    node.SetErrorCount(node.ErrorCount() + 1);
    LogNodeResult(node);
    if (OnSourceResult)
        OnSourceResult(*this, node);
    // Handlers of OnSourceResult may have stopped, moved or restarted the session.
    if (FAbandoned || CurrentSource() != &node || FBassStreamHandle != 0)
        return;
    if (FReconnectCount < MaxReconnectAttempts)
        ScheduleReconnect();
    else
        GoToNextNode();
}

void TRadioSession::SoundOutputLost(TSessionSource& node) {
    // Not the address's failure: no error is counted, nothing is reported as its result, and
    // the walk stays here.
    LogFmt(QStringLiteral("Session %d (%s): no sound output for %s"),
           {FUID, FStation->Name(), node.Location()}, lvWarning);
    Notify(OnSoundOutputLost);
}

// With nothing to retry, or while playing, this falls back to Play; otherwise the same node is
// tried again without moving the walk.
void TRadioSession::RetryCurrentSource() {
    if (FAbandoned)
        return;
    if (CurrentSource() == nullptr || FIsPlaying) {
        Play();
        return;
    }
    CancelReconnect();
    TryCurrentNode();
}

// The delay doubles with each attempt: with a first delay d, attempt 3 waits 4d (d shifted left by
// 2).
void TRadioSession::ScheduleReconnect() {
    ++FReconnectCount;
    FReconnecting = true;
    const Integer delayMs = FirstReconnectDelayMs << (FReconnectCount - 1);
    LogFmt(QStringLiteral("Session %d reconnecting to %s in %d ms (attempt %d of %d)"),
           {FUID, CurrentSource()->Location(), delayMs, FReconnectCount, MaxReconnectAttempts},
           lvNotice);
    // The single-shot timer is created once and owned by the session, so the lambda's this cannot
    // outlive it.
    if (!FReconnectTimer) {
        FReconnectTimer = std::make_unique<QTimer>();
        FReconnectTimer->setSingleShot(true);
        QObject::connect(FReconnectTimer.get(), &QTimer::timeout,
                         [this] { ReconnectTimerFired(); });
    }
    FReconnectTimer->start(delayMs);
    if (OnReconnect)
        OnReconnect(*this, FReconnectCount, delayMs);
}

// Stop clears FReconnecting, so a timeout that arrives after a stop does nothing; exceptions are
// logged because no caller is above a timer.
void TRadioSession::ReconnectTimerFired() {
    if (FAbandoned || !FReconnecting || CurrentSource() == nullptr)
        return;
    try {
        TryCurrentNode();
    } catch (const std::exception& e) { // nobody above a timer to hand it to
        LogException(e);
    }
}

// Only the timer is stopped; the callers reset FReconnecting themselves.
void TRadioSession::CancelReconnect() {
    if (FReconnectTimer)
        FReconnectTimer->stop();
}
