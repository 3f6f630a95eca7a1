/*
 * Keeps the address and state of each station source, and a vector that owns a station's sources.
 * A location's playlist format is worked out lazily and cached until the location changes. A
 * source's UID can be set once after construction.
 */
#include "clsSource.h"

TSource::TSource(Cardinal aUID) : FUID(aUID) {}

void TSource::SetUID(Cardinal value) {
    // Any nonzero UID blocks a new one, even the same value; 0 counts as unassigned.
    if (FUID != 0)
        throw ERadioError(
            TLocalText("TStatusTexts", "Cannot set source ID to %1. Source ID already set as %2")
                .arg(value)
                .arg(FUID));
    FUID = value;
    UIDChanged();
}

void TSource::SetLocation(const QString& value) {
    FLocation = TrimBlanks(value);
    FPlaylistFormatKnown = false;
}

TPlaylistFormat TSource::PlaylistFormat() const {
    // The mutable cache lets a const reader detect the format once; SetLocation clears the flag.
    if (!FPlaylistFormatKnown) {
        FPlaylistFormat = PlaylistFormatFromLocation(FLocation);
        FPlaylistFormatKnown = true;
    }
    return FPlaylistFormat;
}

void TSource::SetPlaylistFormat(TPlaylistFormat value) {
    FPlaylistFormat = value;
    FPlaylistFormatKnown = true;
}

TSourceList::TSourceList() {
    FList.reserve(InitialCapacity);
}

void TSourceList::Clear() {
    // Swapping with an empty vector frees the sources and releases the storage, which a plain
    // clear would keep.
    std::vector<std::unique_ptr<TSource>>().swap(FList);
    FList.reserve(InitialCapacity);
}

Integer TSourceList::DirectAdd(std::unique_ptr<TSource> source) {
    if (!source)
        throw ERadioError(QStringLiteral("TSourceList.DirectAdd: No source given"));
    FList.push_back(std::move(source));
    // The new source is always last, so its index is Count() - 1.
    return Count() - 1;
}

Integer TSourceList::DirectAdd(Cardinal uid, const QString& location, Integer bitRate,
                               Integer errorCount) {
    auto source = std::make_unique<TSource>(uid);
    source->SetLocation(location);
    source->SetBitrate(bitRate);
    source->SetErrorCount(errorCount);
    return DirectAdd(std::move(source));
}

TSource& TSourceList::Items(Integer index) const {
    CheckListIndex(index, Count());
    return *FList[std::size_t(index)];
}
