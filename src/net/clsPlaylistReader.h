#pragma once
// Playlist readers: M3U, PLS, ASX/WAX and WSX files become a list of stream addresses with
// optional titles. Parsing is tolerant: malformed content yields fewer entries or none, never
// an error. Threading: a reader is created, used and freed by one thread and shares nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// One entry of a playlist.
class TPlayListItem {
public:
    TPlayListItem(const QString& aLocation, const QString& aTitle, int aBitrate)
        : FLocation(aLocation), FTitle(aTitle), FBitrate(aBitrate) {}
    const QString& Location() const { return FLocation; }
    const QString& Title() const { return FTitle; }
    int Bitrate() const { return FBitrate; }

private:
    QString FLocation;
    QString FTitle;
    int FBitrate = 0;
};

// Usage: LoadFrom... once, then Next() until it returns false, reading Location, Title and
// Bitrate after each true result.
class TPlaylistReader {
public:
    TPlaylistReader() = default;
    virtual ~TPlaylistReader() = default;
    TPlaylistReader(const TPlaylistReader&) = delete;
    TPlaylistReader& operator=(const TPlaylistReader&) = delete;

    // Reads the whole file into memory and parses it; file errors raise EFilesystemError.
    void LoadFromFile(const QString& filename);
    // Reads `stm` from its start to its end and parses it; the device stays the caller's.
    void LoadFromStream(QIODevice& stm, const QString& aPlaylistOrigin);
    // Parses a playlist held in memory (a downloaded body).
    void LoadFromBytes(const QByteArray& data, const QString& aPlaylistOrigin);

    // Advances to the next entry; false (and the entry cleared) when there is none.
    virtual bool Next() { return false; }

    const QString& PlaylistOrigin() const { return FPlaylistOrigin; }
    const QString& Location() const { return FLocation; }
    int Bitrate() const { return FBitrate; }
    const QString& Title() const { return FTitle; }

protected:
    // Parses FData; does nothing in this class.
    virtual void ReadPlaylist() {}
    void ClearEntry();

    QByteArray FData; // the playlist being parsed
    QString FPlaylistOrigin;
    QString FLocation;
    int FBitrate = 0;
    QString FTitle;
};

// Parses the whole playlist into a list at load time, then serves it entry by entry.
class TListBasedPlaylistReader : public TPlaylistReader {
public:
    bool Next() override;
    // All entries found (for callers that want them at once).
    const std::vector<TPlayListItem>& Items() const { return FResultList; }
    // Entries left out because their address is no stream address (local files, other schemes).
    int SkippedCount() const { return FSkippedCount; }

protected:
    void ReadPlaylist() override;
    virtual void ParseLines(const QStringList& lines) = 0;
    void AddItem(const QString& aLocation, const QString& aTitle, int aBitrate);
    // Whether `location` is a stream address; one that is not counts as skipped when it is an
    // entry's address, or, for `strayText` (a line that may be anything), when it looks like an
    // address with a scheme.
    bool AcceptLocation(const QString& location, bool strayText = false);

private:
    std::vector<TPlayListItem> FResultList;
    int FSkippedCount = 0;
    qsizetype FCurListIndex = -1;
};

class TM3UPlaylistReader : public TListBasedPlaylistReader {
protected:
    void ParseLines(const QStringList& lines) override;
};

class TPlsPlaylistReader : public TListBasedPlaylistReader {
protected:
    void ParseLines(const QStringList& lines) override;
};

class TAsxPlaylistReader : public TListBasedPlaylistReader {
protected:
    void ParseLines(const QStringList& lines) override;

private:
    void ParseRefText(const QString& text);
    void ParseRefLines(const QStringList& lines);
};

// WAX files are read exactly like ASX.
class TWaxPlaylistReader : public TAsxPlaylistReader {};

class TWsxPlaylistReader : public TListBasedPlaylistReader {
protected:
    void ParseLines(const QStringList& lines) override;
};
