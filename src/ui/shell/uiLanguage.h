#pragma once
// The language of the user interface: chosen once at start-up, before any window exists, from
// the Language setting or the desktop's locale; our translations and Qt's own are installed on
// the application. A change in Preferences applies from the next start.
// Threading: main thread, after the application object exists.

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace language {

// The Language setting's value that keeps the program's own English texts.
inline const QString English = QStringLiteral("English");

// A language the program ships: its code ("de", "pt_BR") and its name in that language.
struct TLanguageInfo {
    QString Code;
    QString NativeName;
};
const QList<TLanguageInfo>& ShippedLanguages();

// The desktop's languages in order of preference, as the message catalogues of the system read
// them: LANGUAGE (a list, only when the locale is not "C"), then the first of LC_ALL,
// LC_MESSAGES and LANG. Codes without encoding or modifier ("de_DE", "fr").
QStringList DesktopLanguages();

// The shipped language for a setting: "" follows the desktop, "English" (or "en", "C") keeps
// the source texts, another value names a language ("de", "pt_BR", "pt-BR", "de_AT.UTF-8").
// Returns "" when the texts stay English. A code matches exactly, then by its language alone,
// then by another country of the same language.
QString ResolveLanguage(const QString& setting, const QStringList& desktop,
                        const QStringList& shipped);

// The folders searched for our .qm files: "translations/" beside the program (build tree,
// portable layout), then "<prefix>/share/quorvanel-radio/translations/".
QStringList TranslationFolders();

// The Language value stored in the options file, or "" when there is none.
QString ReadLanguageSetting(const QString& optionsFilename);

// Installs the translators for `code` ("" removes them: English), our catalogue looked for in
// `folders`. Returns false when it is not found there (the texts stay English then).
bool InstallLanguage(const QString& code, const QStringList& folders = TranslationFolders());

// The language installed last ("" for English).
QString CurrentLanguage();

// Start-up: the setting in the options file, else the desktop; installs and returns the code.
QString InstallStartupLanguage(const QString& optionsFilename);

} // namespace language
