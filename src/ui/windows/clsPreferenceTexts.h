#pragma once
// What the Preferences window says about the options, in a listener's words: the pages and
// which option groups each one shows, a label and a one-line explanation for every setting, the
// names of enumeration values, and which settings are only stored (nothing in the player acts on
// them) or kept by the windows themselves and therefore not shown.
// Threading: main thread (the texts are translated when asked for).

#include "clsOptions.h"

#include <QList>
#include <QString>

#include <vector>

struct TPreferencesPageInfo {
    QString Name;               // stable name, remembered as the page used last
    QString Title;              // translated
    QString Parent;             // name of the page it sits under; empty for a top-level page
    QList<TOptionGroup> Groups; // shown in this order; empty for a page that only groups others
    QString Intro;              // a sentence shown above the settings (translated), may be empty
};

// Playback, Startup, Network, Display, Search, Extras, then Advanced with the groups a listener
// rarely needs beneath it.
const std::vector<TPreferencesPageInfo>& PreferencesPages();

// The heading of a group on a page that shows more than one group.
QString OptionGroupHeading(TOptionGroup group);

struct TOptionText {
    QString Label;           // a check box's text, or the label beside another editor
    QString Help;            // one line: what the setting does
    bool StoredOnly = false; // kept in the options file; this version does not act on it
};

// The texts of a setting of `group` (a group object, looked up by its class); a setting without
// an entry gets its property name in readable form and no explanation.
TOptionText OptionText(const QObject* group, const QString& property);
// True for settings a window keeps for itself (not shown in Preferences).
bool OptionIsWindowState(const QObject* group, const QString& property);
// The shown name of an enumeration value ("vmChannel" -> "The player's own volume"); values
// without an entry lose their prefix and read as words.
QString OptionValueText(const QString& valueName);

// "VUMeterRefreshIntervalMS" -> "VU meter refresh interval (ms)", "hpMostRecent" -> "Most
// recent" (an enumeration value loses its lower-case prefix).
QString ReadableOptionName(const QString& name);
QString ReadableEnumValueName(const QString& name);
