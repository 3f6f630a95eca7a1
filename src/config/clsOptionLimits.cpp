/*
 * Answers the options editor's questions about single settings from constant tables, keyed by the
 * group object's class name and the property name. Every lookup goes through Matches, which
 * compares the Qt class name of the group object, so an instance of a subclass of a listed group
 * does not match its parent's rows. OptionIntRange returns the first matching row. The other
 * queries only ask whether any row matches, and a null group matches nothing.
 */
#include "clsOptionLimits.h"

#include <QObject>

namespace {

// One integer setting's inclusive range as the editor should offer it.
struct TIntLimit {
    const char* Group;
    const char* Property;
    int Min;
    int Max;
};

// Settings with limits in their setters use exactly those; the others get a range that keeps
// the program usable.
constexpr TIntLimit IntLimits[] = {
    {"TDatabaseOptions", "AutoHideErrorThreshhold", 1, 1000},
    {"TDatabaseOptions", "HistorySpan", 1, 3650},
    {"TDisplayOptions", "SysVolumeCheckIntervalMS", 50, 60000},
    {"TDisplayOptions", "VUMeterRefreshIntervalMS", 20, 1000},
    {"TFavoriteMenuOptions", "MaxMenuItemCount", 0, 100},
    {"THistoryMenuOptions", "MaxMenuItemCount", 0, 100},
    {"TNetworkOptions", "MaxDownloadTimeSec", 3, 3600},
    {"TNetworkOptions", "MaxExpectedPlaylistSize", 1024, 16 * 1024 * 1024},
    {"TNetworkOptions", "TimeoutSec", 1, 600},
    {"TSearchOptions", "MinCharsForInstantSearch", 1, 50},
    {"TStateMemory", "LastStreamVolume", 0, 100},
    {"TVolumeOptions", "StartupVolume", 0, 100},
    {"TExtraOptions", "RecordingDiskReserveMB", 0, 1048576},
    {"TExtraOptions", "SleepTimerMinutes", 0, 90},
    {"TExtraOptions", "SongsHeardDays", 1, 36500},
    {"TExtraOptions", "SongsHeardMaxEntries", 100, 1000000},
    {"TExtraOptions", "AlarmVolume", 1, 100},
    {"TExtraOptions", "AlarmRampMinutes", 0, 10},
    {"TExtraOptions", "AlarmSnoozeMinutes", 1, 60},
    {"TExtraOptions", "AlarmStation", 0, 2147483647},
};

// An entry of the start-up and read-only lists; the group is matched by class name.
struct TNamed {
    const char* Group; // nullptr: every property of the group
    const char* Property;
};

// Settings read only at start-up. TBassOptions and TStartupOptions are listed whole, so any of
// their properties answers true.
constexpr TNamed AtNextStart[] = {
    {"TBassOptions", nullptr},
    {"TDebugOptions", "EnableFileLog"},
    {"TDebugOptions", "EnableVisualLog"},
    {"TDebugOptions", "ShowLogWindowOnStartup"},
    {"TDisplayOptions", "SearchFormOnTaskbar"},
    {"TDisplayOptions", "SysVolumeCheckIntervalMS"},
    {"TExtraOptions", "Language"},
    {"TStartupOptions", nullptr},
    {"TVolumeOptions", "ControlMode"},
    {"TVolumeOptions", "SetOnStartup"},
    {"TVolumeOptions", "StartupVolume"},
};

constexpr TNamed ReadOnly[] = {
    {"TStateMemory", "LastVersion"},
    {"TExtraOptions", "DirectoryLastServer"},
    {"TExtraOptions", "DirectoryLastUpdate"},
};

// Class names must be equal, and so must property names when the entry names one. A null group
// answers false before its meta-object is touched.
bool Matches(const TNamed& entry, const QObject* group, const QString& property) {
    return group && QLatin1String(group->metaObject()->className()) == QLatin1String(entry.Group) &&
           (!entry.Property || property == QLatin1String(entry.Property));
}

} // namespace

std::optional<TOptionIntRange> OptionIntRange(const QObject* group, const QString& property) {
    for (const TIntLimit& l : IntLimits)
        if (Matches({l.Group, l.Property}, group, property))
            return TOptionIntRange{l.Min, l.Max};
    return std::nullopt;
}

QList<int> OptionIntChoices(const QObject* group, const QString& property) {
    // Only SleepTimerMinutes has fixed choices; they lie inside its 0..90 range, with 0 first.
    if (Matches({"TExtraOptions", "SleepTimerMinutes"}, group, property))
        return {0, 15, 30, 60, 90};
    return {};
}

bool OptionActsAtNextStart(const QObject* group, const QString& property) {
    for (const TNamed& n : AtNextStart)
        if (Matches(n, group, property))
            return true;
    return false;
}

bool OptionIsReadOnly(const QObject* group, const QString& property) {
    for (const TNamed& n : ReadOnly)
        if (Matches(n, group, property))
            return true;
    return false;
}
