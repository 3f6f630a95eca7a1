#pragma once
// One address at which a station can be heard (a stream or a playlist), and the owning list of
// a station's sources. Main thread only.

#include "glbDecl.h"

#include <memory>
#include <vector>

class TSource {
public:
    // Stores `aUID` directly: neither the set-once rule nor UIDChanged apply here.
    explicit TSource(Cardinal aUID = 0);
    virtual ~TSource() = default;
    TSource(const TSource&) = delete;
    TSource& operator=(const TSource&) = delete;

    Cardinal UID() const { return FUID; }
    // Allowed only while the UID is 0; raises ERadioError otherwise (even for the same value).
    // Calls UIDChanged after the assignment.
    void SetUID(Cardinal value);

    const QString& Location() const { return FLocation; }
    // Stores the address without leading and trailing blanks and control characters, and
    // forgets the playlist format.
    void SetLocation(const QString& value);

    Integer Bitrate() const { return FBitrate; }
    void SetBitrate(Integer value) { FBitrate = value; }
    Integer ErrorCount() const { return FErrorCount; }
    void SetErrorCount(Integer value) { FErrorCount = value; }
    // The station directory reported this address as failing at its last check; such sources
    // are tried after the others. Not stored with the source.
    bool ReportedFailing() const { return FReportedFailing; }
    void SetReportedFailing(bool value) { FReportedFailing = value; }

    // Detected from the location on first read and cached until the location changes.
    TPlaylistFormat PlaylistFormat() const;
    // Taken as it is; the location is not examined until it is set again.
    void SetPlaylistFormat(TPlaylistFormat value);
    bool IsPlayList() const { return PlaylistFormat() != plNone; }

protected:
    // Called after a UID has been assigned through SetUID.
    virtual void UIDChanged() {}

private:
    QString FLocation;
    Integer FBitrate = 0;
    Cardinal FUID = 0;
    Integer FErrorCount = 0;
    bool FReportedFailing = false;
    mutable bool FPlaylistFormatKnown = false;
    mutable TPlaylistFormat FPlaylistFormat = plNone;
};

// The sources of one station in catalogue order; the list owns them. No duplicate check.
class TSourceList {
public:
    TSourceList();
    TSourceList(const TSourceList&) = delete;
    TSourceList& operator=(const TSourceList&) = delete;

    // Frees every source.
    void Clear();
    // Appends the source (the list takes it over) and returns its index.
    Integer DirectAdd(std::unique_ptr<TSource> source);
    // Creates a source with `uid`, the trimmed location, bit rate and error count; appends it.
    Integer DirectAdd(Cardinal uid, const QString& location, Integer bitRate, Integer errorCount);

    Integer Count() const { return static_cast<Integer>(FList.size()); }
    // Zero-based; an index outside 0..Count-1 raises EListError.
    TSource& Items(Integer index) const;
    TSource& operator[](Integer index) const { return Items(index); }

private:
    static constexpr std::size_t InitialCapacity = 5;
    std::vector<std::unique_ptr<TSource>> FList;
};
