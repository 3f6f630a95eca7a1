/*
 * Picks the interface language once and installs it. The Language setting from the options file,
 * or failing that the desktop's locale variables, is reduced to a bare code and matched against
 * the shipped list. Our catalogue is loaded from the translation folders, and Qt's qtbase
 * catalogue from Qt's translations path. The installed translators and their code live in one
 * static TInstalled, which every install clears first, so at most one pair is active. An empty
 * code throughout means the English source texts.
 */
#include "uiLanguage.h"

#include "IniFile.h"
#include "clsOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace language {

namespace {

// Prefix of our .qm catalogues; the language code is appended before loading.
const QString CatalogueBase = QStringLiteral("quorvanel-radio_");

// Owns the translators handed to QCoreApplication so they outlive their installation; Code is ""
// while none are installed.
struct TInstalled {
    std::unique_ptr<QTranslator> Own;
    std::unique_ptr<QTranslator> Qt;
    QString Code;
};

TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR". Plain character tests: this runs at every
// start, where a regular expression would bring the whole PCRE2 compiler in (0.4 MB).
QString BareCode(QString code) {
    code = code.trimmed();
    const auto cut = std::find_if(code.cbegin(), code.cend(), [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char('@');
    });
    // When neither '.' nor '@' occurs, cut is cend() and the whole code is kept.
    code.truncate(cut - code.cbegin());
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return code;
}

// Compared in lower case, and any "en_" country counts, so "en_GB" keeps the English texts too.
bool IsSourceLanguage(const QString& code) {
    const QString c = code.toLower();
    return c == QLatin1String("c") || c == QLatin1String("posix") ||
           c == QLatin1String("english") || c == QLatin1String("en") || c.startsWith(u"en_");
}

QString LanguagePart(const QString& code) {
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

// The shipped code for one wanted code, or "" when none fits.
QString Match(const QString& wanted, const QStringList& shipped) {
    // Three passes in order, each returning the first shipped code that fits. With shipped {de,
    // es, fr, pt_BR}, "de_AT" misses the exact pass and matches "de" in the second. "pt_PT" fails
    // both and finds "pt_BR" in the third, by shared language.
    for (const QString& s : shipped)
        if (s.compare(wanted, Qt::CaseInsensitive) == 0)
            return s;
    const QString lang = LanguagePart(wanted);
    for (const QString& s : shipped)
        if (s.compare(lang, Qt::CaseInsensitive) == 0)
            return s;
    for (const QString& s : shipped)
        if (LanguagePart(s) == lang)
            return s;
    return {};
}

// Removed from the application before being reset, so the application never keeps a pointer to a
// deleted translator.
void RemoveInstalled() {
    TInstalled& in = Installed();
    if (in.Own)
        QCoreApplication::removeTranslator(in.Own.get());
    if (in.Qt)
        QCoreApplication::removeTranslator(in.Qt.get());
    in.Own.reset();
    in.Qt.reset();
    in.Code.clear();
}

} // namespace

const QList<TLanguageInfo>& ShippedLanguages() {
    // Match tries shipped codes in this order, since InstallStartupLanguage builds its list from
    // here.
    static const QList<TLanguageInfo> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return languages;
}

QStringList DesktopLanguages() {
    QString locale;
    // The first non-empty variable wins: LC_ALL over LC_MESSAGES over LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name).trimmed();
        if (!locale.isEmpty())
            break;
    }
    const QString bare = BareCode(locale);
    // A C or POSIX locale ignores LANGUAGE entirely; ResolveLanguage treats the returned code as
    // English.
    if (bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        return {bare};
    QStringList result;
    // Empty entries, as from "de::fr", are dropped.
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':')))
        if (!BareCode(entry).isEmpty())
            result << BareCode(entry);
    if (!bare.isEmpty())
        result << bare;
    return result;
}

QString ResolveLanguage(const QString& setting, const QStringList& desktop,
                        const QStringList& shipped) {
    // A non-empty setting decides alone: an unshipped language yields "" rather than falling back
    // to the desktop.
    const QString chosen = BareCode(setting);
    if (!chosen.isEmpty())
        return IsSourceLanguage(chosen) ? QString() : Match(chosen, shipped);
    for (const QString& wanted : desktop) {
        // An English entry ends the search even when a later one is shipped: LANGUAGE="en:de"
        // stays English.
        if (IsSourceLanguage(wanted))
            return {};
        const QString found = Match(wanted, shipped);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QStringList TranslationFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {QDir(exeDir).filePath(QStringLiteral("translations")),
            QDir::cleanPath(exeDir + QStringLiteral("/../share/quorvanel-radio/translations"))};
}

QString ReadLanguageSetting(const QString& optionsFilename) {
    // A missing file or an empty name yields "", which ResolveLanguage treats as following the
    // desktop.
    if (optionsFilename.isEmpty() || !QFileInfo::exists(optionsFilename))
        return {};
    try {
        const TIniFile ini(optionsFilename);
        return ini.ReadString(OptionsExtrasSection, QStringLiteral("Language"), {}).trimmed();
    } catch (const std::exception&) {
        return {}; // the options stage reports an unreadable file
    }
}

bool InstallLanguage(const QString& code, const QStringList& folders) {
    // Cleared first, so a failed load below leaves English in place, not the previous language.
    RemoveInstalled();
    if (code.isEmpty())
        return true;
    auto own = std::make_unique<QTranslator>();
    bool loaded = false;
    // The first folder holding the catalogue wins; TranslationFolders lists the one beside the
    // executable first.
    for (const QString& folder : folders)
        if (own->load(CatalogueBase + code, folder)) {
            loaded = true;
            break;
        }
    if (!loaded)
        return false;
    TInstalled& in = Installed();
    auto qt = std::make_unique<QTranslator>();
    // Qt's catalogue is optional and is only tried once ours loaded; without it only our texts are
    // translated.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        in.Qt = std::move(qt);
    }
    // Installing ours after Qt's lets our texts take precedence where both translate the same
    // text.
    QCoreApplication::installTranslator(own.get()); // searched first
    in.Own = std::move(own);
    in.Code = code;
    return true;
}

QString CurrentLanguage() {
    return Installed().Code;
}

QString InstallStartupLanguage(const QString& optionsFilename) {
    const QString setting = ReadLanguageSetting(optionsFilename);
    QStringList shipped;
    for (const TLanguageInfo& l : ShippedLanguages())
        shipped << l.Code;
    const QString code = ResolveLanguage(setting, DesktopLanguages(), shipped);
    // On failure "" is returned, and RemoveInstalled has already left English installed.
    if (!InstallLanguage(code))
        return {};
    // A language chosen in Preferences brings its numbers and dates along.
    if (!code.isEmpty() && !BareCode(setting).isEmpty())
        QLocale::setDefault(QLocale(code));
    return code;
}

} // namespace language
