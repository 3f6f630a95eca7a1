/*
 * Implements the process-wide module that holds the program's icons, keeps window geometry in an
 * INI file, and builds and runs the task dialogs. Instance makes the single object on first use
 * and parents it to the application object. The filename and writable flag set through
 * SetFormStateFilename or UseConfiguration are read by RestoreFormState and SaveFormState, so
 * without a filename both do nothing. Each dialog is built by a Create method and run by a method
 * that maps its result to a plain answer. The About texts are prepared once, in the constructor.
 */
#include "dmMaster.h"

#include "IniFile.h"
#include "clsAppConfig.h"
#include "clsFileVersionInfo.h"
#include "gfLogEx.h"
#include "uiAppTitle.h"
#include "uiSvgIcon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QPointer<TMasterDataModule>& InstancePointer() {
    // A QPointer clears itself when the module is destroyed with the application, so Instance then
    // makes a new one instead of returning a dangling reference.
    static QPointer<TMasterDataModule> instance;
    return instance;
}

std::function<bool(const QUrl&)>& UrlOpener() {
    // Empty by default, in which case OpenWebAddress uses QDesktopServices; SetUrlOpener replaces
    // it for the whole process.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

// The INI keys under each window's section. RestoreFormState and SaveFormState must use the same
// names.
const QString KeyLeft = QStringLiteral("Left");
const QString KeyTop = QStringLiteral("Top");
const QString KeyWidth = QStringLiteral("Width");
const QString KeyHeight = QStringLiteral("Height");
const QString KeyMaximized = QStringLiteral("Maximized");

bool IsResizable(const QWidget* window) {
    // A window whose minimum and maximum sizes are equal counts as fixed-size. Its size and
    // maximised state are never restored.
    return window->minimumSize() != window->maximumSize();
}

// Wayland neither tells a program where its windows are nor lets it place them (every window
// reads as standing at 0,0): there the place stored by a session that knows it is kept.
bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"),
                                                       Qt::CaseInsensitive);
}

// The saved frame rectangle moved, as little as possible, onto the screen it belongs to, or
// onto the primary screen when no screen shows any of it any more.
QPoint KeepOnScreen(const QRect& frame) {
    // The screen is chosen by the frame's centre point. Without one (the frame lies off every
    // screen) the primary screen is used; with no screen at all the saved place is returned
    // unchanged.
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return frame.topLeft();
    const QRect area = screen->availableGeometry();
    // Example: an area from 0 to 1919 and a frame 800 wide at x 1500 gives an upper bound of 1920
    // - 800 = 1120, so x becomes 1120. A frame wider than the area gets area.left, since the max
    // keeps the bound from falling below the lower one.
    const int x = std::clamp(frame.left(), area.left(),
                             std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

} // namespace

TMasterDataModule& TMasterDataModule::Instance() {
    QPointer<TMasterDataModule>& instance = InstancePointer();
    // The instance is made lazily on first call, so an application object must exist by then to
    // become its parent.
    if (!instance) {
        // Freed with the application object, before the icons' painting support goes.
        auto* made = new TMasterDataModule;
        made->setParent(QCoreApplication::instance());
        instance = made;
    }
    return *instance;
}

TMasterDataModule::TMasterDataModule() {
    setObjectName(QStringLiteral("dmMaster"));
    // All icons and the About texts are built once here, so the getters only hand out copies.
    FAppIcon = SvgIcon(artwork::ApplicationSvg());
    FStatusBarImages[0] = SvgIcon(artwork::HollowStarSvg());
    FStatusBarImages[1] = SvgIcon(artwork::FilledStarSvg());
    BuildAboutTexts();
}

TMasterDataModule::~TMasterDataModule() = default;

QIcon TMasterDataModule::AppIcon(int index) const {
    // Only index 0 exists; any other index gives an empty icon.
    return index == 0 ? FAppIcon : QIcon();
}

QIcon TMasterDataModule::StatusBarImage(int index) const {
    // Out-of-range indexes, negative ones included, give an empty icon rather than reading past
    // the array.
    return index >= 0 && index < StatusBarImageCount() ? FStatusBarImages[index] : QIcon();
}

// ---- Window positions ----

void TMasterDataModule::SetFormStateFilename(const QString& filename, bool writable) {
    FFormStateFilename = filename;
    // An empty filename is never writable, whatever `writable` says.
    FFormStateWritable = writable && !filename.isEmpty();
}

void TMasterDataModule::UseConfiguration(const TAppConfig& config) {
    // The configuration's no-write option turns the store read-only; restoring still works.
    SetFormStateFilename(config.FormStateFilename(), !config.ForceNoConfigWrite());
}

bool TMasterDataModule::RestoreFormState(QWidget* window, const QString& section) const {
    if (!window || FFormStateFilename.isEmpty())
        return false;
    try {
        const TIniFile ini(FFormStateFilename);
        // A section counts as usable with a full place pair or a full size pair. A lone Left or
        // Width key is ignored.
        const bool placed = ini.ValueExists(section, KeyLeft) && ini.ValueExists(section, KeyTop);
        // a size without a place: saved where window places are not known
        const bool sized =
            ini.ValueExists(section, KeyWidth) && ini.ValueExists(section, KeyHeight);
        if (!placed && !sized)
            return false;
        // The frame starts with the window's current size, so a fixed-size window is kept on
        // screen with its real extent. A missing place reads as 0,0 here but is only used when
        // `placed`.
        QRect frame(ini.ReadInteger(section, KeyLeft, 0), ini.ReadInteger(section, KeyTop, 0),
                    window->width(), window->height());
        if (IsResizable(window)) {
            const int width = ini.ReadInteger(section, KeyWidth, window->width());
            const int height = ini.ReadInteger(section, KeyHeight, window->height());
            // A zero or negative stored size is skipped. The frame then takes the size the window
            // actually took, which may differ from the stored one after its size limits apply.
            if (width > 0 && height > 0) {
                window->resize(width, height);
                frame.setSize(window->size());
            }
        }
        // The place is applied only where window places are known. Elsewhere a size-only restore
        // still counts as restored.
        if (placed && WindowPlacesKnown())
            window->move(KeepOnScreen(frame));
        // Maximising comes after moving and sizing, so the window un-maximises to the restored
        // place and size.
        if (IsResizable(window) && ini.ReadInteger(section, KeyMaximized, 0) != 0)
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return true;
    } catch (const std::exception& e) {
        // Any std::exception from reading the file is logged as a warning and reported as nothing
        // restored.
        LogFmt(QStringLiteral("Could not restore the window state of %s: %s"),
               {section, QString::fromUtf8(e.what())}, lvWarning);
        return false;
    }
}

void TMasterDataModule::SaveFormState(const QWidget* window, const QString& section) const {
    if (!window || !FFormStateWritable)
        return;
    const bool maximized = window->isMaximized();
    // A maximised window keeps the place it returns to.
    const QRect normal = maximized ? window->normalGeometry() : window->geometry();
    const QPoint topLeft = maximized ? normal.topLeft() : window->pos();
    try {
        TIniFile ini(FFormStateFilename);
        ini.BeginUpdate();
        // Where places are unknown, Left and Top are not written, so the values a session that
        // knows them saved earlier are kept.
        if (WindowPlacesKnown()) {
            ini.WriteInteger(section, KeyLeft, topLeft.x());
            ini.WriteInteger(section, KeyTop, topLeft.y());
        }
        ini.WriteInteger(section, KeyWidth, normal.width());
        ini.WriteInteger(section, KeyHeight, normal.height());
        // The flag is written as 1 or 0 and read back as non-zero by RestoreFormState.
        ini.WriteInteger(section, KeyMaximized, maximized ? 1 : 0);
        ini.EndUpdate();
    } catch (const std::exception& e) {
        LogFmt(QStringLiteral("Could not save the window state of %s: %s"),
               {section, QString::fromUtf8(e.what())}, lvWarning);
    }
}

// ---- Dialogs ----

std::unique_ptr<TTaskDialog> TMasterDataModule::CreateFirstRunDialog(QWidget* parent) const {
    auto dialog = std::make_unique<TTaskDialog>(parent);
    dialog->setObjectName(QStringLiteral("jsDlgNewDatabase"));
    dialog->setWindowTitle(tr("Quorvanel Radio :: new database required"));
    dialog->setWindowIcon(FAppIcon);
    // The header is drawn with the given two colours and a white text colour.
    dialog->SetHeader(tr("It seems that the radio stations database does not exist yet. It will "
                         "be created automatically. Choose an option below. If you click Cancel, "
                         "the program will exit."),
                      QColor(52, 110, 190), QColor(22, 62, 128), QColor(255, 255, 255));
    dialog->SetInstruction(tr("Choose whether to start with a built-in database of "
                              "radio stations, or with a new, empty database."),
                           FAppIcon);
    // The two command links return idBuiltInStations and idEmptyDatabase from Execute. Cancel and
    // the built-in choice as the default are set next.
    dialog->AddCommandLink(idBuiltInStations, tr("Start with built-in database of radio stations "
                                                 "(recommended)"));
    dialog->AddCommandLink(idEmptyDatabase, tr("Start with an empty database"));
    dialog->SetCommonButtons(TTaskDialog::tdrCancel);
    dialog->SetDefaultResult(idBuiltInStations);
    dialog->SetStayOnTop(true);
    return dialog;
}

TMasterDataModule::TFirstRunChoice TMasterDataModule::ShowFirstRunChoice(QWidget* parent) {
    const auto dialog = CreateFirstRunDialog(parent);
    // Any result other than the two link ids, for example Cancel or closing the dialog, counts as
    // frcCancel.
    switch (dialog->Execute()) {
    case idBuiltInStations:
        return frcBuiltInStations;
    case idEmptyDatabase:
        return frcEmptyDatabase;
    default:
        return frcCancel;
    }
}

bool TMasterDataModule::RunNewDatabaseChoice(QWidget* parent, bool& importBuiltInStations) {
    const TFirstRunChoice choice = ShowFirstRunChoice(parent);
    if (choice == frcCancel)
        return false;
    // `importBuiltInStations` is written only when the function returns true.
    importBuiltInStations = choice == frcBuiltInStations;
    return true;
}

std::unique_ptr<TTaskDialog>
TMasterDataModule::CreateStreamUrlDialog(QWidget* parent, const QString& proposal) const {
    auto dialog = std::make_unique<TTaskDialog>(parent);
    dialog->setObjectName(QStringLiteral("jsDlgPlayURLPrompt"));
    dialog->setWindowTitle(tr("Play a radio station from URL address"));
    dialog->setWindowIcon(FAppIcon);
    dialog->SetInstruction(tr("Enter the address of the radio station stream"), FAppIcon);
    dialog->SetEditField(tr("Enter URL address (http, https and mms protocols only)"), proposal);
    // OK and Cancel are shown, with OK as the default button.
    dialog->SetCommonButtons(TTaskDialog::tdrOk | TTaskDialog::tdrCancel, TTaskDialog::tdrOk);
    dialog->SetStayOnTop(true);
    return dialog;
}

bool TMasterDataModule::PromptStreamUrl(QWidget* parent, const QString& proposal,
                                        QString& address) {
    const auto dialog = CreateStreamUrlDialog(parent, proposal);
    if (dialog->Execute() != TTaskDialog::tdrOk)
        return false;
    // Whitespace around the text is trimmed. An empty or all-blank entry counts as no answer, and
    // `address` keeps its old value.
    const QString text = dialog->EditText().trimmed();
    if (text.isEmpty())
        return false;
    address = text;
    return true;
}

QUrl TMasterDataModule::ProgramPageUrl() {
    return QUrl(QStringLiteral("https://quorvanel.example/radio"));
}

void TMasterDataModule::BuildAboutTexts() {
    // The instruction line combines the program's title, its running version and a fixed stage
    // word.
    FAboutInstruction =
        QStringLiteral("%1 v. %2 (%3)")
            .arg(AppTitle(), TFileVersionInfo::RunningVersionText(), QStringLiteral("Alpha"));
    FAboutExpandedLines = {
        tr("Quorvanel Radio began as a small, quick player for the stations its "
           "author listens to every day, and grew from there."),
        tr("Please report problems and ideas to radio@quorvanel.example - a short "
           "description of what happened helps a lot."),
        tr("Edition: <i>%1</i>").arg(QStringLiteral("Inverse")),
    };
}

std::unique_ptr<TTaskDialog> TMasterDataModule::CreateAboutDialog(QWidget* parent) const {
    auto dialog = std::make_unique<TTaskDialog>(parent);
    dialog->setObjectName(QStringLiteral("jsDlgAbout"));
    dialog->setWindowTitle(tr("About Quorvanel Radio"));
    dialog->setWindowIcon(FAppIcon);
    dialog->SetHeader(tr("Pre-release version! This program is not fully functional "
                         "yet. It's OK if features are still missing :)"),
                      QColor(255, 243, 196), QColor(255, 221, 128), QColor(92, 60, 0));
    dialog->SetInstruction(FAboutInstruction, FAppIcon);
    dialog->SetContent(tr("A small player for internet radio: play the stations of "
                          "your own catalogue, keep favourites and a history, or "
                          "open any stream address."));
    // The extra lines are joined with HTML line breaks into one expandable block.
    dialog->SetExpandedText(FAboutExpandedLines.join(QStringLiteral("<br>")));
    dialog->SetFooterLink(tr("Visit program page"), ProgramPageUrl());
    // The footer link goes through OpenWebAddress, so its scheme and host checks apply to it too.
    dialog->OnFooterLink = [this](const QUrl& url) { OpenWebAddress(url); };
    dialog->SetCommonButtons(TTaskDialog::tdrClose, TTaskDialog::tdrClose);
    return dialog;
}

void TMasterDataModule::ShowAbout(QWidget* parent) {
    CreateAboutDialog(parent)->Execute();
}

bool TMasterDataModule::OpenWebAddress(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    // Only valid http or https addresses with a host are handed on. The scheme is lower-cased
    // before comparing, so "HTTPS" passes.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LogFmt(QStringLiteral("Refused to open the address %s"), {url.toString()}, lvWarning);
        return false;
    }
    // A replacement opener, once set, takes every accepted address in place of the desktop
    // browser.
    if (UrlOpener())
        return UrlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void TMasterDataModule::SetUrlOpener(std::function<bool(const QUrl&)> opener) {
    // Moving an empty function in restores the desktop hand-over.
    UrlOpener() = std::move(opener);
}
