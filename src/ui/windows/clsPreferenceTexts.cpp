/*
 * Supplies the preferences window's labels, help texts, page list and enum value names. Options
 * are looked up in constant tables by the runtime class name of their group object plus the
 * property name. The texts are stored untranslated and are translated at each lookup through one
 * shared context. Anything not in the tables still gets a label derived from its name by
 * ReadableOptionName or ReadableEnumValueName, so a new option appears readable, only without help
 * text.
 */
#include "clsPreferenceTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Must equal the context inside the T macro below; otherwise Tr would look the marked texts up
// under another context and return them untranslated.
const char* const Context = "TPreferencesForm";

// Translates a source text from the tables; when no translation is loaded, the text comes back as
// given.
QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Holds one option's texts, keyed by group class name and property name; StoredOnly is handed back
// unchanged in the TOptionText result.
struct TTextEntry {
    const char* Group; // the group's class
    const char* Property;
    const char* Label;
    const char* Help;
    bool StoredOnly;
};

// Only marks the text for the translation tools and yields it unchanged, so the tables can stay
// constexpr and translation happens later, in Tr.
#define T(text) QT_TRANSLATE_NOOP("TPreferencesForm", text)

// Entries are searched in order and the first one matching both group and property wins. The same
// property name in two groups, such as MaxMenuItemCount in the favourites and history menu groups,
// needs one entry per group, because the group's class is what tells them apart.
constexpr TTextEntry Texts[] = {
    // Playback
    {"TPlaybackOptions", "BitratePreference", T("Preferred stream quality"),
     T("Which of a station's streams to try first: the highest, a medium or the lowest bit rate."),
     true},
    {"TVolumeOptions", "ControlMode", T("The volume bar changes"),
     T("The system's volume for every program, or only the player's own volume."), false},
    {"TVolumeOptions", "SetOnStartup", T("Set the system volume when the player starts"),
     T("At start-up the system volume is set to the start-up volume below."), false},
    {"TVolumeOptions", "StartupVolume", T("Start-up volume"),
     T("The system volume set at start-up (0 to 100), when the setting above is on."), false},
    {"TVolumeOptions", "StoreForStations", T("Remember each station's volume"),
     T("A station plays at the volume it was last heard at."), false},
    // Startup
    {"TStartupOptions", "AutoPlayLast", T("Play the last station when the player starts"),
     T("Otherwise the last station is only selected, ready to play."), false},
    {"TStartupOptions", "Minimize", T("Start minimized"),
     T("The player starts with its window hidden in the tray."), true},
    {"TStartupOptions", "NotifyOnNewRelease", T("Say what is new after an update"),
     T("After an update, or on the first run, a notice tells about the new version."), false},
    // Network
    {"TNetworkOptions", "TimeoutSec", T("Wait for a server at most (seconds)"),
     T("How long to wait for an answer from a server before giving up on it."), false},
    {"TNetworkOptions", "MaxDownloadTimeSec", T("Longest download (seconds)"),
     T("A playlist or station icon that takes longer to download is given up."), false},
    {"TNetworkOptions", "MaxExpectedPlaylistSize", T("Largest playlist file (KiB)"),
     T("A playlist file larger than this is refused."), false},
    {"TNetworkOptions", "SelfHandlePlaylists", T("Read playlist files in the player"),
     T("A station's playlist is downloaded and its addresses are tried one by one."), false},
    {"TNetworkOptions", "ShowBufferingProgress", T("Show buffering progress"),
     T("While a stream connects, the status line shows how far it has buffered."), false},
    {"TNetworkOptions", "UserAgent", T("Name the player gives to servers"),
     T("The User-Agent text sent with every request; empty means the player's own name."), false},
    // Display
    {"TDisplayOptions", "BrowserFormOnTaskbar",
     T("Give the Browse Stations window its own task-bar button"),
     T("Otherwise the window belongs to the main window and has no button of its own."), false},
    {"TDisplayOptions", "SearchFormOnTaskbar", T("Give the search window its own task-bar button"),
     T("Otherwise the window belongs to the main window and has no button of its own."), false},
    {"TDisplayOptions", "ShowStationFavicons", T("Show station icons"),
     T("Each station's icon is downloaded from its web site and shown while it plays."), false},
    {"TDisplayOptions", "ShowExceptionDialogs", T("Show unexpected errors in a message box"),
     T("Besides the line in the main window, such an error opens a message box."), false},
    {"TDisplayOptions", "ShowTrayNotificationOnPlayStatus",
     T("Tray message when playing starts or stops"),
     T("The tray icon shows a message whenever playing starts or stops."), true},
    {"TDisplayOptions", "VUMeterRefreshIntervalMS", T("Level meter refresh (milliseconds)"),
     T("How often the level meter and the playing time are redrawn."), false},
    {"TDisplayOptions", "SysVolumeCheckIntervalMS",
     T("How often the system volume is read (milliseconds)"),
     T("The volume bar follows changes made elsewhere at this pace."), true},
    {"TFavoriteMenuOptions", "ItemSelectionMethod", T("Favorites listed first"),
     T("Which favorites the Favorites menu lists first; the others follow by name."), false},
    {"TFavoriteMenuOptions", "MaxMenuItemCount", T("Most stations in the menu"),
     T("The Favorites menu lists at most this many stations (0 to 100)."), false},
    {"TFavoriteMenuOptions", "NumberAuxMenuItems", T("Number the stations in the menu"),
     T("1, 2, 3 … before the stations, so that a key picks one."), false},
    {"THistoryMenuOptions", "ItemSelectionMethod", T("Stations listed"),
     T("Which played stations the History menu lists first."), false},
    {"THistoryMenuOptions", "MaxMenuItemCount", T("Most stations in the menu"),
     T("The History menu lists at most this many stations (0 to 100)."), false},
    {"THistoryMenuOptions", "NumberAuxMenuItems", T("Number the stations in the menu"),
     T("1, 2, 3 … before the stations, so that a key picks one."), false},
    // Search
    {"TSearchOptions", "SearchMode", T("Kind of search"),
     T("Basic: plain words. Advanced: expressions with AND, OR, NOT and field names."), false},
    {"TSearchOptions", "WaitForEnter", T("Search only when Enter is pressed"),
     T("Otherwise a basic search runs by itself while you type."), false},
    {"TSearchOptions", "MinCharsForInstantSearch", T("Letters typed before searching"),
     T("How many characters start a search while you type."), false},
    {"TSearchOptions", "AutoWildcards", T("Find words that contain the search word"),
     T("\"jazz\" also finds \"acidjazz\" and \"jazzradio\"."), false},
    {"TSearchOptions", "DefaultOperator", T("Stations must match"),
     T("All the words typed, or any one of them."), false},
    {"TSearchOptions", "KeepSearchWindow", T("Keep the search window when it is closed"),
     T("Closing only hides it; the words and results are still there next time."), false},
    // Extras
    {"TExtraOptions", "Notifications", T("Show the new song in a notification"),
     T("A desktop notification shows the stream title while the window is in the background."),
     false},
    {"TExtraOptions", "SleepTimerMinutes", T("Sleep timer"),
     T("Minutes until the player fades out and stops by itself; Off keeps it playing."), false},
    {"TExtraOptions", "RecordingFolder", T("Folder for recordings"),
     T("Where recorded songs are saved; empty means the music folder's \"Quorvanel Radio\"."),
     false},
    {"TExtraOptions", "RecordingDiskReserveMB", T("Free disk space to keep (MiB)"),
     T("Recording stops by itself when less space than this is left on the disk."), false},
    {"TExtraOptions", "RecordingKeepPartial", T("Keep partly recorded songs"),
     T("The first and last song of a recording are kept, marked \"(partial)\"."), false},
    {"TExtraOptions", "Language", T("Language"),
     T("The language of menus and windows; the desktop's language by default."), false},
    {"TExtraOptions", "BrowseSortByName", T("List genres, countries and languages by name"),
     T("In Browse Stations; otherwise the values most stations have come first."), false},
    {"TExtraOptions", "SongsHeardDays", T("Days to keep songs heard"),
     T("Songs heard longer ago than this are removed; liked songs are kept."), false},
    {"TExtraOptions", "SongsHeardMaxEntries", T("Most songs heard to keep"),
     T("Beyond this many, the oldest songs heard that are not liked are removed."), false},
    {"TExtraOptions", "SongSearchAddress", T("Web search for a song"),
     T("The address \"Search the Web\" opens; %s stands for the artist and song."), false},
    {"TExtraOptions", "AlarmSnoozeMinutes", T("Alarm snooze (minutes)"),
     T("How long Snooze silences the alarm before it rings again."), false},
    {"TExtraOptions", "DirectoryServers", T("Station directory servers"),
     T("Addresses of the directory's servers, separated by commas; empty finds them itself."),
     false},
    {"TExtraOptions", "DirectoryLastServer", T("Directory server used last"),
     T("The station directory's server that answered last; the player keeps this itself."), false},
    {"TExtraOptions", "DirectoryLastUpdate", T("Last update from the directory"),
     T("When the catalogue was last updated from the station directory."), false},
    {"TExtraOptions", "DirectoryAddNew", T("Add new stations when updating from the directory"),
     T("Otherwise an update only refreshes the stations the catalogue already has."), false},
    // Audio library
    {"TBassOptions", "Plugins", T("Extra audio formats"),
     T("The format add-ons loaded at start-up."), false},
    {"TBassOptions", "Flag32BitFPSamples", T("Decode to 32-bit floating point"),
     T("Finer sound for a little more processor time."), false},
    {"TBassOptions", "FlagForceSoftwareMixer", T("Mix the sound in software"),
     T("The player mixes the sound itself instead of the sound system."), false},
    {"TBassOptions", "FlagRestrictRate", T("Download streams no faster than they play"),
     T("Keeps the use of the network even."), false},
    {"TBassOptions", "FlagSmallBlocks", T("Read streams in small blocks"),
     T("Streams are downloaded in small pieces, which can help on slow connections."), false},
    // Database
    {"TDatabaseOptions", "ProhibitAllWrites", T("Never change the station catalogue"),
     T("The catalogue is only read; plays, favorites and edits are not stored."), true},
    {"TDatabaseOptions", "AutoHideOnErrors", T("Hide stations that keep failing"),
     T("A station that failed too often is hidden from searches."), true},
    {"TDatabaseOptions", "AutoHideErrorThreshhold", T("Failures before a station is hidden"),
     T("How many failed attempts hide a station, when hiding is on."), true},
    {"TDatabaseOptions", "ResetErrorCountOnSuccess", T("Forget a stream's failures once it plays"),
     T("A stream that plays again starts with a clean record."), true},
    {"TDatabaseOptions", "HistoryMaintain", T("Tidy up the play history"),
     T("Entries older than the days below are removed from the play history."), true},
    {"TDatabaseOptions", "HistorySpan", T("Days of play history to keep"),
     T("How far back the play history goes when it is tidied up."), true},
    // Debugging
    {"TDebugOptions", "EnableFileLog", T("Write the activity log to a file"),
     T("Every message of the activity log also goes to the log file."), true},
    {"TDebugOptions", "EnableVisualLog", T("Collect the activity log for its window"),
     T("The activity log window can show the messages of this run."), true},
    {"TDebugOptions", "ShowLogWindowOnStartup", T("Open the activity log when the player starts"),
     T("The same switch is in the activity log window."), false},
    {"TDebugOptions", "VisualLogLevel", T("Least important messages shown"),
     T("Messages below this level are left out of the activity log window."), false},
    // Keyboard
    {"TKeyboardOptions", "ActivationHotkeyUse", T("Bring up the player with a key"),
     T("A key pressed anywhere on the desktop brings the player's window to the front."), true},
    {"TKeyboardOptions", "ActivationHotkeyKey", T("Key"),
     T("The key that brings up the player, together with the keys below."), true},
    {"TKeyboardOptions", "ActivationHotkeyModifier", T("Held with"),
     T("The keys held down together with the key above."), true},
    // State memory
    {"TStateMemory", "LastStreamVolume", T("Player volume at start-up"),
     T("The player's own volume (0 to 100); stored when the player ends."), false},
    {"TStateMemory", "LastVersion", T("Version at the last run"),
     T("The player keeps this itself, to notice an update."), false},
};

// Maps an enum value's name, as passed to OptionValueText, to its source text.
struct TValueEntry {
    const char* Name;
    const char* Text;
};

// Names not listed here get ReadableEnumValueName's text instead, so an entry overrides that. For
// example, "bpHighest" would otherwise read "Highest".
constexpr TValueEntry ValueTexts[] = {
    {"vmGlobal", T("The system volume")},
    {"vmChannel", T("The player's own volume")},
    {"opAND", T("All the words (AND)")},
    {"opOR", T("Any of the words (OR)")},
    {"bplAac", T("AAC")},
    {"bplEnc", T("Encoding")},
    {"bplWma", T("WMA")},
    {"mkWin", T("Super")},
    {"bpHighest", T("Highest bit rate")},
    {"bpMedium", T("Medium bit rate")},
    {"bpLowest", T("Lowest bit rate")},
    {"hpMostRecent", T("Most recent")},
    {"hpMostPlayed", T("Most played")},
    {"hpLongestPlayed", T("Longest played")},
    {"smBasic", T("Basic")},
    {"smAdvanced", T("Advanced")},
    {"lvDebug", T("Debug")},
    {"lvNotice", T("Notice")},
    {"lvWarning", T("Warning")},
    {"lvError", T("Error")},
    {"mkShift", T("Shift")},
    {"mkCtrl", T("Ctrl")},
    {"mkAlt", T("Alt")},
};

// A property keyed the same way as TTextEntry, but without texts.
struct TNamed {
    const char* Group;
    const char* Property;
};

// OptionIsWindowState answers true for exactly these group and property pairs.
constexpr TNamed WindowState[] = {
    {"TExtraOptions", "PreferencesPage"},
    // the alarm's and the equalizer's own windows edit these
    {"TExtraOptions", "AlarmEnabled"},
    {"TExtraOptions", "AlarmTime"},
    {"TExtraOptions", "AlarmDays"},
    {"TExtraOptions", "AlarmStation"},
    {"TExtraOptions", "AlarmVolume"},
    {"TExtraOptions", "AlarmRampMinutes"},
    {"TExtraOptions", "AlarmKeepAwake"},
    {"TExtraOptions", "AlarmSetAt"},
    {"TExtraOptions", "EqualizerEnabled"},
    {"TExtraOptions", "EqualizerPerStation"},
    {"TExtraOptions", "EqualizerSetting"},
    {"TExtraOptions", "EqualizerPresets"},
    {"TExtraOptions", "EqualizerStations"},
};

#undef T

// Compares the object's most-derived class name, so the group must be exactly the class named, not
// a subclass of it; a null group matches nothing.
bool IsGroup(const QObject* group, const char* className) {
    return group && QLatin1String(group->metaObject()->className()) == QLatin1String(className);
}

// A trailing word of a property name, paired with the unit ReadableOptionName shows for it in
// parentheses.
struct TUnit {
    const char* Word;
    const char* Text;
};
// Only these three endings are recognised, and only as a whole last word. "TimeoutSec" gives
// "Timeout (s)", while "AlarmRampMinutes" keeps "minutes" as a word.
constexpr TUnit Units[] = {{"MS", "ms"}, {"Sec", "s"}, {"MB", "MB"}};

} // namespace

// The list is built once, on the first call, so the titles and the Advanced description are
// translated into the language active at that moment and keep it afterwards. Each page's first
// string is its id. Later pages name "Advanced" in their third field, and the Advanced page itself
// lists no option groups, only its descriptive text.
const std::vector<TPreferencesPageInfo>& PreferencesPages() {
    using G = TOptionGroup;
    static const std::vector<TPreferencesPageInfo> pages = {
        {QStringLiteral("Playback"), Tr("Playback"), {}, {G::ogPlayback, G::ogVolume}, {}},
        {QStringLiteral("Startup"), Tr("Startup"), {}, {G::ogStartup}, {}},
        {QStringLiteral("Network"), Tr("Network"), {}, {G::ogNetwork}, {}},
        {QStringLiteral("Display"),
         Tr("Display"),
         {},
         {G::ogDisplay, G::ogFavoriteMenu, G::ogHistoryMenu},
         {}},
        {QStringLiteral("Search"), Tr("Search"), {}, {G::ogSearch}, {}},
        {QStringLiteral("Extras"), Tr("Extras"), {}, {G::ogExtras}, {}},
        {QStringLiteral("Advanced"),
         Tr("Advanced"),
         {},
         {},
         Tr("Settings for the audio library, the station catalogue, troubleshooting and the "
            "keyboard. Most listeners never need to change them.")},
        {QStringLiteral("BassOptions"),
         Tr("Audio library"),
         QStringLiteral("Advanced"),
         {G::ogBass},
         {}},
        {QStringLiteral("Database"),
         Tr("Database"),
         QStringLiteral("Advanced"),
         {G::ogDatabase},
         {}},
        {QStringLiteral("Debug"), Tr("Debugging"), QStringLiteral("Advanced"), {G::ogDebug}, {}},
        {QStringLiteral("Keyboard"),
         Tr("Keyboard"),
         QStringLiteral("Advanced"),
         {G::ogKeyboard},
         {}},
        {QStringLiteral("StateMemory"),
         Tr("State memory"),
         QStringLiteral("Advanced"),
         {G::ogStateMemory},
         {}},
        // The automatic update group has no settings, so it has no page.
    };
    return pages;
}

QString OptionGroupHeading(TOptionGroup group) {
    // The groups named here are exactly those that share a page with another group (Playback and
    // Display); a group alone on its page falls to the default case and gets no heading.
    switch (group) {
    case TOptionGroup::ogPlayback:
        return Tr("Streams");
    case TOptionGroup::ogVolume:
        return Tr("Volume");
    case TOptionGroup::ogDisplay:
        return Tr("Windows");
    case TOptionGroup::ogFavoriteMenu:
        return Tr("Favorites menu");
    case TOptionGroup::ogHistoryMenu:
        return Tr("History menu");
    default:
        return {};
    }
}

// Searches Texts linearly; an option not listed gets its readable name, no help text and
// StoredOnly false.
TOptionText OptionText(const QObject* group, const QString& property) {
    // Both the group and the property must match.
    for (const TTextEntry& e : Texts)
        if (IsGroup(group, e.Group) && property == QLatin1String(e.Property))
            return {Tr(e.Label), Tr(e.Help), e.StoredOnly};
    return {ReadableOptionName(property), {}, false};
}

// True only for the pairs in WindowState; a null group or any other pair gives false.
bool OptionIsWindowState(const QObject* group, const QString& property) {
    for (const TNamed& n : WindowState)
        if (IsGroup(group, n.Group) && property == QLatin1String(n.Property))
            return true;
    return false;
}

// Looks the name up in ValueTexts. Otherwise the prefix is dropped and the rest made readable, so
// an unlisted "abSomeValue" would give "Some value".
QString OptionValueText(const QString& valueName) {
    for (const TValueEntry& e : ValueTexts)
        if (valueName == QLatin1String(e.Name))
            return Tr(e.Text);
    return ReadableEnumValueName(valueName);
}

// Splits a property name into words, turns them into a sentence and appends a trailing unit. For
// "VUMeterRefreshIntervalMS" the words are VU, Meter, Refresh, Interval and MS. MS becomes the
// unit "ms", VU stays an acronym, and the later words are lower-cased, giving "VU meter refresh
// interval (ms)".
QString ReadableOptionName(const QString& name) {
    // Words: runs of capitals that stand alone ("VU", "FP"), capitalised words, numbers.
    static const QRegularExpression word(
        QStringLiteral("[A-Z]+(?=[A-Z][a-z]|[0-9]|$)|[A-Z]?[a-z]+|[0-9]+|[A-Z]+"));
    QStringList words;
    // The lookahead makes a run of capitals give its last letter back to the word that follows. In
    // "FPSamples", "FPS" fails because "am" follows it, so the match settles on "FP" and leaves
    // "Samples". Matches run left to right, and characters no alternative takes, such as
    // underscores, vanish from the result.
    for (auto it = word.globalMatch(name); it.hasNext();)
        words << it.next().captured();
    // Nothing matched, as for an empty name or one without letters or digits, so the name is
    // returned as it is.
    if (words.isEmpty())
        return name;
    QString unit;
    // A unit is split off only when another word remains, so a name that is just "Sec" stays a
    // word rather than becoming an empty label.
    for (const TUnit& u : Units)
        if (words.size() > 1 && words.last() == QLatin1String(u.Word)) {
            unit = QLatin1String(u.Text);
            words.removeLast();
            break;
        }
    for (int i = 0; i < words.size(); ++i) {
        QString& w = words[i];
        // Words of two or more capitals stay as they are. A single capital, a number or a
        // capitalised word is lower-cased, except the first word, which only gets its first letter
        // raised. For example, "Flag32BitFPSamples" becomes "Flag 32 bit FP samples".
        const bool acronym = w.size() > 1 && w == w.toUpper() && !w.front().isDigit();
        if (!acronym)
            w = i == 0 ? w.left(1).toUpper() + w.mid(1) : w.toLower();
    }
    QString text = words.join(QLatin1Char(' '));
    // The unit follows the words after one space, in parentheses.
    if (!unit.isEmpty())
        text += QStringLiteral(" (%1)").arg(unit);
    return text;
}

// Drops the lower-case prefix of an enum value name and makes the rest readable, so "smAdvanced"
// gives "Advanced".
QString ReadableEnumValueName(const QString& name) {
    // The prefix is the lower-case run before the first capital.
    int i = 0;
    // Stops at the first character that is not lower-case, so a digit or an underscore also ends
    // the prefix.
    while (i < name.size() && name[i].isLower())
        ++i;
    // A name that starts with a capital is used whole. A name with no capital after its lower-case
    // run, or an empty name, comes back unchanged.
    return i < name.size() ? ReadableOptionName(name.mid(i)) : name;
}
