// The language of the user interface: which catalogue the desktop's locale or the setting
// picks, and the main window, the search window and a message box in German and French, with
// English left as the program's own texts.

#include "MainWindowSupport.h"

#include "EnvironmentScope.h"
#include "TempDir.h"
#include "clsResultInfo.h"
#include "uiLanguage.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

using namespace mainwindowtest;

namespace {

// The catalogue codes given to ResolveLanguage. The accelerator test installs each one in turn.
const QStringList Shipped = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                             QStringLiteral("pt_BR")};

QString BuiltCatalogues() {
    // The build directory macro is pasted onto the literal at compile time, giving the folder of
    // the built catalogues.
    return QStringLiteral(QUORVANEL_BINARY_DIR "/src/app/translations");
}

// Removes the translators again when a test ends.
struct LanguageScope {
    // Installed stays false when no catalogue for the code is found in the given folders.
    explicit LanguageScope(const QString& code) {
        Installed = language::InstallLanguage(code, {BuiltCatalogues()});
    }
    // Installing the empty code goes back to English, so the next test starts untranslated.
    ~LanguageScope() { language::InstallLanguage({}); }
    bool Installed = false;
};

QStringList MenuTitles(const QMenuBar* bar) {
    QStringList titles;
    for (const QAction* a : bar->actions())
        if (a->menu())
            titles << a->text();
    return titles;
}

// The accelerator letters of a menu's visible entries that are used twice.
QStringList RepeatedAccelerators(const QWidget* menu) {
    QSet<QChar> seen;
    QStringList repeated;
    for (const QAction* a : menu->actions()) {
        const QString text = QString(a->text()).replace(QStringLiteral("&&"), QString());
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (a->isSeparator() || at < 0 || at + 1 >= text.size())
            continue;
        const QChar key = text[at + 1].toLower();
        if (seen.contains(key))
            repeated << a->text();
        seen.insert(key);
    }
    return repeated;
}

void CheckMenus(QWidget& form, const QString& language) {
    // Every QMenu below the form is checked, submenus and pop-ups included, and each menu bar too.
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->title().toStdString());
        EXPECT_EQ(RepeatedAccelerators(menu), QStringList()) << language.toStdString();
    }
    for (const QMenuBar* bar : form.findChildren<QMenuBar*>())
        EXPECT_EQ(RepeatedAccelerators(bar), QStringList()) << language.toStdString();
}

} // namespace

TEST(LanguageChoiceTest, SettingThenDesktopPickTheCatalogue) {
    struct Case {
        QString Setting;
        QStringList Desktop;
        QString Expected;
    };
    // The setting wins over the desktop. Desktop entries are tried in order and the first shipped
    // language wins, so pt_PT picks pt_BR. English first, "C", or no entries mean English.
    // Settings are normalized: "-" becomes "_", ".UTF-8" and "@euro" are dropped, and de_AT falls
    // back to de. An unshipped setting ("ja") gives English rather than the desktop's German.
    const Case cases[] = {
        {{}, {QStringLiteral("de_DE")}, QStringLiteral("de")},
        {{}, {QStringLiteral("pt_BR")}, QStringLiteral("pt_BR")},
        {{}, {QStringLiteral("pt_PT")}, QStringLiteral("pt_BR")}, // same language, other country
        {{}, {QStringLiteral("fr_CA"), QStringLiteral("de_DE")}, QStringLiteral("fr")},
        {{}, {QStringLiteral("nl_NL"), QStringLiteral("es_MX")}, QStringLiteral("es")},
        {{}, {QStringLiteral("en_GB"), QStringLiteral("de_DE")}, QString()}, // English first
        {{}, {QStringLiteral("C")}, QString()},
        {{}, {}, QString()},
        {QStringLiteral("fr"), {QStringLiteral("de_DE")}, QStringLiteral("fr")},
        {QStringLiteral("pt-BR"), {}, QStringLiteral("pt_BR")},
        {QStringLiteral("de_AT.UTF-8"), {}, QStringLiteral("de")},
        {QStringLiteral("fr_FR@euro"), {}, QStringLiteral("fr")},
        {QStringLiteral("English"), {QStringLiteral("de_DE")}, QString()},
        {QStringLiteral("ja"), {QStringLiteral("de_DE")}, QString()}, // not shipped: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            (c.Setting + QLatin1Char('|') + c.Desktop.join(QLatin1Char(':'))).toStdString());
        EXPECT_EQ(language::ResolveLanguage(c.Setting, c.Desktop, Shipped), c.Expected);
    }
}

TEST(LanguageChoiceTest, DesktopLanguagesFollowTheLocaleVariables) {
    testsupport::EnvironmentScope env;
    env.Set("LANGUAGE", QStringLiteral("fr:de"));
    env.Set("LC_ALL", QString());
    env.Set("LC_MESSAGES", QStringLiteral("es_ES.UTF-8"));
    env.Set("LANG", QStringLiteral("pt_BR.UTF-8"));
    // LANGUAGE is split on ":" first, then LC_MESSAGES follows with its encoding dropped. The
    // empty LC_ALL is ignored, and LANG is not used while LC_MESSAGES is set.
    EXPECT_EQ(language::DesktopLanguages(),
              (QStringList{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es_ES")}));
    env.Set("LC_ALL", QStringLiteral("C"));
    // A non-empty LC_ALL overrides everything else, LANGUAGE included.
    EXPECT_EQ(language::DesktopLanguages(), QStringList{QStringLiteral("C")});
}

TEST(LanguageChoiceTest, SettingIsReadFromTheOptionsFile) {
    testsupport::TempDir dir;
    const QString file = dir.Path() + QStringLiteral("options.ini");
    // A missing file gives an empty setting, which means English.
    EXPECT_EQ(language::ReadLanguageSetting(file), QString()); // no file yet
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The key appears in two sections, and the Extras section's value wins, read without its
    // quotes.
    out.write("[QuorvanelRadio]\nLanguage=\"de\"\n[QuorvanelRadio.Extras]\nLanguage=\"pt_BR\"\n");
    out.close();
    EXPECT_EQ(language::ReadLanguageSetting(file), QStringLiteral("pt_BR"));
}

TEST(LanguageChoiceTest, MissingCatalogueKeepsEnglish) {
    testsupport::TempDir dir;
    // The empty folder holds no catalogue, so installing fails and untranslated source texts come
    // back.
    EXPECT_FALSE(language::InstallLanguage(QStringLiteral("de"), {dir.Path()}));
    EXPECT_EQ(language::CurrentLanguage(), QString());
    EXPECT_EQ(QCoreApplication::translate("TRadioMainForm", "&Radio"), QStringLiteral("&Radio"));
}

class LanguageWindowTest : public MainWindowTest {};

TEST_F(LanguageWindowTest, GermanAndFrenchMenusSearchWindowAndMessageBox) {
    struct Case {
        QString Code;
        QStringList Menus;
        QString FindStation, Close, Question, Yes;
    };
    const Case cases[] = {
        {QStringLiteral("de"),
         {QStringLiteral("&Radio"), QStringLiteral("&Steuerung"), QStringLiteral("&Favoriten"),
          QStringLiteral("&Verlauf"), QStringLiteral("&Hilfe")},
         QStringLiteral("Sender suchen..."),
         QStringLiteral("Schließen"),
         QStringLiteral("Alle gehörten Titel ohne „Gefällt mir“ löschen?"),
         QStringLiteral("&Ja")},
        {QStringLiteral("fr"),
         {QStringLiteral("&Radio"), QStringLiteral("&Commandes"), QStringLiteral("&Favoris"),
          QStringLiteral("&Historique"), QStringLiteral("&Aide")},
         QStringLiteral("Trouver une station..."),
         QStringLiteral("Fermer"),
         QStringLiteral("Supprimer tous les titres écoutés non aimés ?"),
         QStringLiteral("&Oui")},
    };
    MakeCatalogue({{1, QStringLiteral("Alpha"), {QStringLiteral("http://127.0.0.1:9/a")}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code.toStdString());
        // One scope per iteration, destroyed at the end of the loop body, so each language is
        // installed from English.
        LanguageScope scope(c.Code);
        ASSERT_TRUE(scope.Installed);
        // The form is built after the catalogue is installed, so its texts come translated.
        TRadioMainForm form(Config(), Dialogs());
        ASSERT_TRUE(form.InitializationCompleted()) << form.FailedStage().toStdString();
        EXPECT_EQ(MenuTitles(form.menuBar()), c.Menus);
        EXPECT_EQ(form.Actions().aStationSearch->text(), c.FindStation);
        CheckMenus(form, c.Code);

        form.ShowSearchWindow();
        QWidget* search = form.Widgets().SearchWindow;
        ASSERT_NE(search, nullptr);
        auto* close = search->findChild<QPushButton*>(QStringLiteral("btnClose"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), c.Close);

        // a question of the program, with Qt's own button texts
        QMessageBox box(QMessageBox::Question, QStringLiteral("x"),
                        QCoreApplication::translate("TSongsHeardForm",
                                                    "Delete every song heard that is not liked?"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.text(), c.Question);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.Yes);
    }
}

TEST_F(LanguageWindowTest, EveryLanguageKeepsAcceleratorsUniqueInEachMenu) {
    for (const QString& code : Shipped) {
        SCOPED_TRACE(code.toStdString());
        LanguageScope scope(code);
        ASSERT_TRUE(scope.Installed);
        TRadioMainForm form(Config(), Dialogs());
        CheckMenus(form, code);
    }
}

TEST_F(LanguageWindowTest, EnglishKeepsTheProgramsOwnTexts) {
    // An empty code installs no catalogue, leaving the source texts.
    const LanguageScope english{QString()};
    MakeCatalogue({{1, QStringLiteral("Alpha"), {QStringLiteral("http://127.0.0.1:9/a")}}});
    TRadioMainForm& form = Form();
    EXPECT_EQ(MenuTitles(form.menuBar()),
              (QStringList{QStringLiteral("&Radio"), QStringLiteral("&Controls"),
                           QStringLiteral("&Favorites"), QStringLiteral("&History"),
                           QStringLiteral("H&elp")}));
    EXPECT_EQ(form.Actions().aStationSearch->text(), QStringLiteral("Find Station..."));
    EXPECT_EQ(form.Actions().aPreviousStation->text(), QStringLiteral("Previous (Back)"));
    // Only the first 15 characters are compared, the length of the program's name at the start of
    // the title.
    EXPECT_EQ(form.windowTitle().left(15), QStringLiteral("Quorvanel Radio"));
}

// Errors raised below the windows keep their English text for the log and carry the
// translation the user reads; a text the program did not write (a server's) stays as it is.
TEST(LanguageChoiceTest, ErrorsKeepEnglishForTheLogAndShowTheTranslation) {
    const LanguageScope german{QStringLiteral("de")};
    ASSERT_TRUE(german.Installed);

    TResultInfo http;
    // A 404 with no text of its own takes the standard English reason phrase, translated only in
    // ShownErrorMessage.
    http.SetAs(trHttpError, 404, QString(), QString());
    EXPECT_EQ(http.ErrorMessage(), QStringLiteral("Not Found"));
    EXPECT_EQ(http.ShownErrorMessage(), QStringLiteral("Nicht gefunden"));

    TResultInfo thrown;
    // The argument "%2.db" looks like a placeholder. The checks below show it is not substituted
    // again when the translation is built.
    thrown.SetAs(
        EFilesystemError(TLocalText("TCatalogue", "Database file not found: %1").arg("%2.db")));
    EXPECT_EQ(thrown.ErrorMessage(),
              QStringLiteral("Exception EFilesystemError: Database file not found: %2.db"));
    EXPECT_EQ(thrown.ShownErrorMessage(),
              QStringLiteral("Ausnahme EFilesystemError: Datenbankdatei nicht gefunden: %2.db"));

    TResultInfo server;
    // A text supplied from outside the program is shown unchanged, with no translation.
    server.SetAs(trSocketError, 10061, QStringLiteral("Could not connect to server"), QString());
    EXPECT_EQ(server.ShownErrorMessage(), QStringLiteral("Could not connect to server"));

    try {
        // The catalogue is never opened, so Writer() must throw. ADD_FAILURE marks the test failed
        // if it returns.
        TRadioDB db;
        db.Writer();
        ADD_FAILURE() << "a closed catalogue gave a writer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioDB.GetDBWriter: Database is not open"));
        // The exception's message keeps the English text with its method prefix, and only the
        // shown message is translated.
        EXPECT_EQ(ExceptionShownMessage(e),
                  QStringLiteral("TRadioDB.GetDBWriter: Die Datenbank ist nicht geöffnet"));
    }
}
