// The data module: its pictures, the window-position store and the three dialogs' texts and
// answers.

#include "DialogsTestSupport.h"
#include "EnvironmentScope.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsConfig.h"
#include "clsFileVersionInfo.h"
#include "clsOptions.h"
#include "dmMaster.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using dialogtest::TScopedAnswer;

namespace {

// Opaque pixels of the icon drawn at `size` logical pixels and pixel ratio `ratio`.
int OpaquePixels(const QIcon& icon, int size, qreal ratio, QSize* deviceSize = nullptr) {
    // The pixmap is asked for at the logical size with the given device pixel ratio. At size 16
    // and ratio 2.0 the image comes back 32×32 device pixels, and converting it to a QImage lets
    // each pixel's alpha be read.
    const QImage image = icon.pixmap(QSize(size, size), ratio).toImage();
    if (deviceSize)
        *deviceSize = image.size();
    // Only pixels with alpha above 128 are counted, so faint antialiased edge pixels drop out. The
    // result is the drawn area measured in device pixels.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

// The pictures are drawn for the pixel ratio they are asked for: at ratio 2 a 16-pixel icon
// has four times the pixels, and still covers the same share of its square.
TEST(MasterDataModule, IconsAreDrawnSharpAtEveryScale) {
    // Instance hands out one shared module, and the next line checks that two calls give the same
    // address. Every test in this file therefore configures the same object, so a setting left
    // behind by one test is seen by the next.
    TMasterDataModule& dm = TMasterDataModule::Instance();
    EXPECT_EQ(&dm, &TMasterDataModule::Instance());
    const struct {
        const char* name;
        QIcon icon;
    } icons[] = {
        {"application", dm.AppIcon()},
        {"not favourite", dm.StatusBarImage(0)},
        {"favourite", dm.StatusBarImage(1)},
    };
    // SCOPED_TRACE adds the icon's name to any failure raised inside this pass of the loop.
    for (const auto& i : icons) {
        SCOPED_TRACE(i.name);
        ASSERT_FALSE(i.icon.isNull());
        QSize single, doubled;
        // The image at ratio 2 has 32×32 = 1024 device pixels, four times the 256 of the 16×16
        // image. If the glyph covers the same share of its square, the opaque count also grows
        // about fourfold, and the 0.8 margin leaves room for edge pixels that round differently.
        const int at1 = OpaquePixels(i.icon, 16, 1.0, &single);
        const int at2 = OpaquePixels(i.icon, 16, 2.0, &doubled);
        EXPECT_EQ(single, QSize(16, 16));
        EXPECT_EQ(doubled, QSize(32, 32));
        // More than 16 opaque pixels rules out a blank or nearly blank icon. For such an icon the
        // ratio below would mean nothing, or would divide by zero.
        EXPECT_GT(at1, 16);
        EXPECT_NEAR(double(at2) / at1, 4.0, 0.8);
    }
    // The favourite glyph is filled, the other one hollow.
    auto centreAlpha = [](const QIcon& icon) {
        // Samples pixel (16,18) of a 32×32 rendering, inside the glyph's outline. A filled glyph
        // is opaque there, while a hollow one shows the transparent background.
        return qAlpha(icon.pixmap(QSize(32, 32), 1.0).toImage().pixel(16, 18));
    };
    EXPECT_GT(centreAlpha(dm.StatusBarImage(1)), 200);
    EXPECT_LT(centreAlpha(dm.StatusBarImage(0)), 128);
    // Only indexes 0 and 1 have pictures. Indexes past either end give a null icon rather than an
    // error.
    EXPECT_TRUE(dm.StatusBarImage(2).isNull());
    EXPECT_TRUE(dm.StatusBarImage(-1).isNull());
}

// Each test gets a fresh temporary folder and a store path inside it. The file itself is not
// created, so the first save is what makes it.
class FormStateTest : public ::testing::Test {
protected:
    // The module is one shared instance, so a store name set by a test would outlive that test's
    // temporary folder. Setting an empty name after every test stops later tests from using a path
    // in a deleted folder.
    void TearDown() override { TMasterDataModule::Instance().SetFormStateFilename({}); }

    testsupport::TempDir dir;
    // This initialiser runs after dir is built, because dir is declared first, so File is called
    // on an existing temporary folder.
    QString file = dir.File(QStringLiteral("radio-formstate.ini"));
};

// A resizable window gets its position and size back; a fixed-size one only its position.
TEST_F(FormStateTest, PositionAndSizeRoundTrip) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    dm.SetFormStateFilename(file);
    const struct {
        const char* section;
        bool fixedSize;
    } cases[] = {{"TVisualLogForm", false}, {"RadioMainForm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QString::fromLatin1(c.section);
        {
            // The saved widget is destroyed when this block ends. The restore below can therefore
            // only use what SaveFormState wrote to the file, not a live widget.
            QWidget saved;
            if (c.fixedSize)
                saved.setFixedSize(300, 150);
            else
                saved.resize(320, 210);
            saved.move(37, 45);
            dm.SaveFormState(&saved, section);
        }
        QWidget restored;
        // The resizable window starts at 100×100, so ending up at 320×210 proves the size came
        // from the file. The fixed-size one keeps 300×150, showing that restoring does not resize
        // it.
        if (c.fixedSize)
            restored.setFixedSize(300, 150);
        else
            restored.resize(100, 100);
        EXPECT_TRUE(dm.RestoreFormState(&restored, section));
        EXPECT_EQ(restored.pos(), QPoint(37, 45));
        EXPECT_EQ(restored.size(), c.fixedSize ? QSize(300, 150) : QSize(320, 210));
        // A section that was never written makes RestoreFormState return false.
        EXPECT_FALSE(dm.RestoreFormState(&restored, QStringLiteral("NeverSaved")));
    }
    // Both windows live side by side in the one file.
    const TIniFile ini(file);
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{QStringLiteral("TVisualLogForm"), QStringLiteral("RadioMainForm")}));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TVisualLogForm"), QStringLiteral("Width"), 0), 320);
}

// A saved place that no screen shows any more (another monitor, a smaller desktop) is moved
// back onto the screen.
TEST_F(FormStateTest, WindowsAreKeptOnTheScreen) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    dm.SetFormStateFilename(file);
    // Writes the section by hand, with a left edge far to the left and a top far below any screen.
    testsupport::WriteAll(file, "[TVisualLogForm]\nLeft=-5000\nTop=90000\nWidth=200\nHeight=100\n");
    QWidget window;
    ASSERT_TRUE(dm.RestoreFormState(&window, QStringLiteral("TVisualLogForm")));
    // availableGeometry leaves out space the desktop reserves. The whole window rectangle must fit
    // inside it, not only its top-left corner, and the streamed coordinates show where it landed
    // on failure.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(QRect(window.pos(), window.size())))
        << window.pos().x() << "," << window.pos().y();
}

// A section saved where window places are not known (Wayland) holds only the size: the size
// comes back, and the window stays where the desktop put it.
TEST_F(FormStateTest, SizeSavedWithoutAPlaceComesBack) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    dm.SetFormStateFilename(file);
    testsupport::WriteAll(file, "[TVisualLogForm]\nWidth=260\nHeight=120\nMaximized=0\n");
    QWidget window;
    // The window is moved first, so that a position left alone can be told apart from one set by
    // the restore.
    window.move(12, 34);
    ASSERT_TRUE(dm.RestoreFormState(&window, QStringLiteral("TVisualLogForm")));
    EXPECT_EQ(window.size(), QSize(260, 120));
    EXPECT_EQ(window.pos(), QPoint(12, 34));
}

// Under "nowriteconfig" windows still come back where they were, but nothing is written.
TEST_F(FormStateTest, NothingIsSavedWhenTheConfigurationMustNotBeWritten) {
    // EnvironmentScope puts the environment back when the test ends, and UseHome points the home
    // folder at the temporary folder.
    testsupport::EnvironmentScope env;
    env.UseHome(dir.Path());
    const QString program = dir.File(QStringLiteral("opt/quorvanel/quorvanel-radio"));
    testsupport::WriteAll(program, "#!/bin/sh\n");
    // A one-line mount table in the kernel's mountinfo format, listing a writable root. It reaches
    // the configuration through MountInfoPath. Both passes share it, so only the -nwc argument
    // differs between them.
    testsupport::WriteAll(dir.File(QStringLiteral("mountinfo")),
                          "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    TRadioOptions options;
    // Writable pass first, then the nowriteconfig pass. Each pass builds a new configuration from
    // scratch.
    for (const bool noWrite : {false, true}) {
        SCOPED_TRACE(noWrite ? "nowriteconfig" : "writable");
        TAppEnvironment environment;
        environment.Arguments = noWrite ? QStringList{QStringLiteral("-nwc")} : QStringList{};
        environment.Folders.ExePath = program;
        environment.Folders.MountInfoPath = dir.File(QStringLiteral("mountinfo"));
        // SysfsRoot names a folder inside the temporary folder that is never created.
        environment.Folders.SysfsRoot = dir.File(QStringLiteral("sys"));
        TRadioConfig config(environment, &options);
        config.Initialize();
        ASSERT_EQ(config.ForceNoConfigWrite(), noWrite);
        const QString formState = config.FormStateFilename();
        // The store's folder is created so that a missing folder cannot be why nothing is written.
        // Removing the file clears what the first pass left behind.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(formState).path()));
        QFile::remove(formState);

        TMasterDataModule& dm = TMasterDataModule::Instance();
        // UseConfiguration takes both the store's file name and whether it may be written from the
        // configuration, as the next two checks show.
        dm.UseConfiguration(config);
        EXPECT_EQ(dm.FormStateFilename(), formState);
        EXPECT_EQ(dm.FormStateWritable(), !noWrite);
        QWidget window;
        window.move(20, 30);
        dm.SaveFormState(&window, QStringLiteral("RadioMainForm"));
        EXPECT_EQ(QFileInfo::exists(formState), !noWrite);

        // A file written earlier is still read.
        testsupport::WriteAll(formState, "[RadioMainForm]\nLeft=11\nTop=12\n");
        QWidget restored;
        EXPECT_TRUE(dm.RestoreFormState(&restored, QStringLiteral("RadioMainForm")));
        EXPECT_EQ(restored.pos(), QPoint(11, 12));
        // Saving a new section afterwards: in the read-only pass the file must still be exactly
        // the hand-written text, with no "Other" section.
        dm.SaveFormState(&restored, QStringLiteral("Other"));
        EXPECT_EQ(testsupport::ReadAll(formState).contains("Other"), !noWrite);
    }
}

// An unreadable store loses nothing and raises nothing.
TEST_F(FormStateTest, AnUnusableFileIsIgnored) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    // A folder at the store's path makes both reading and writing the store fail.
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    dm.SetFormStateFilename(file);
    QWidget window;
    window.move(5, 6);
    // The failed write must be swallowed, not thrown.
    EXPECT_NO_THROW(dm.SaveFormState(&window, QStringLiteral("RadioMainForm")));
    // The failed read returns false and leaves the window where it was.
    EXPECT_FALSE(dm.RestoreFormState(&window, QStringLiteral("RadioMainForm")));
    EXPECT_EQ(window.pos(), QPoint(5, 6));
}

TEST(MasterDataModule, FirstRunChoice) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    // The dialog is built but not shown, so its texts, buttons and flags can be inspected
    // directly.
    const auto dialog = dm.CreateFirstRunDialog(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quorvanel Radio :: new database required"));
    EXPECT_EQ(dialog->HeaderText(),
              QStringLiteral("It seems that the radio stations database does not exist yet. It "
                             "will be created automatically. Choose an option below. If you "
                             "click Cancel, the program will exit."));
    EXPECT_EQ(dialog->Instruction(),
              QStringLiteral("Choose whether to start with a built-in database of radio "
                             "stations, or with a new, empty database."));
    // The two command links come in order: the built-in database first, then the empty one. The
    // default result matches the link marked recommended.
    ASSERT_EQ(dialog->CommandLinks().size(), 2);
    EXPECT_EQ(dialog->CommandLinks()[0]->text(),
              QStringLiteral("Start with built-in database of radio stations (recommended)"));
    EXPECT_EQ(dialog->CommandLinks()[1]->text(), QStringLiteral("Start with an empty database"));
    EXPECT_EQ(dialog->DefaultResult(), TMasterDataModule::idBuiltInStations);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Each answer is checked through both entry points. ShowFirstRunChoice maps it to a
    // TFirstRunChoice; RunNewDatabaseChoice returns whether to go on and sets the import flag. For
    // example, cancel gives frcCancel, false, and the flag left at true.
    const struct {
        int answer;
        TMasterDataModule::TFirstRunChoice choice;
        bool goOn;
        bool importBuiltIn;
    } cases[] = {
        {TMasterDataModule::idBuiltInStations, TMasterDataModule::frcBuiltInStations, true, true},
        {TMasterDataModule::idEmptyDatabase, TMasterDataModule::frcEmptyDatabase, true, false},
        {TTaskDialog::tdrCancel, TMasterDataModule::frcCancel, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // While this object lives, the lambda's return value stands in for the user's answer. Here
        // it ignores the dialog and just answers.
        TScopedAnswer answer([&](TTaskDialog&) { return c.answer; });
        EXPECT_EQ(dm.ShowFirstRunChoice(nullptr), c.choice);
        // The flag starts at true. The cancel case, which expects true, shows that cancel leaves
        // it untouched, while the empty-database case shows it being set to false.
        bool importBuiltIn = true;
        EXPECT_EQ(dm.RunNewDatabaseChoice(nullptr, importBuiltIn), c.goOn);
        EXPECT_EQ(importBuiltIn, c.importBuiltIn);
    }
}

TEST(MasterDataModule, StreamAddressPrompt) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    // The proposal passed in fills the edit field, as EditText shows below.
    const auto dialog = dm.CreateStreamUrlDialog(nullptr, QStringLiteral("https://proposal/"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Play a radio station from URL address"));
    EXPECT_EQ(dialog->Instruction(),
              QStringLiteral("Enter the address of the radio station stream"));
    EXPECT_EQ(dialog->EditCaption(),
              QStringLiteral("Enter URL address (http, https and mms protocols only)"));
    EXPECT_EQ(dialog->EditText(), QStringLiteral("https://proposal/"));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Only OK with some text goes on, and the text comes back trimmed.
    const struct {
        int answer;
        const char* typed;
        bool goOn;
        const char* address;
    } cases[] = {
        {TTaskDialog::tdrOk, "  http://radio.example/live  ", true, "http://radio.example/live"},
        {TTaskDialog::tdrOk, "ftp://not-checked-here/", true, "ftp://not-checked-here/"},
        {TTaskDialog::tdrOk, "   ", false, "unchanged"},
        {TTaskDialog::tdrOk, "", false, "unchanged"},
        {TTaskDialog::tdrCancel, "http://radio.example/live", false, "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString proposalSeen;
        // The lambda first records what the field held when the dialog opened, then types the
        // case's text, then answers. The prompt reads the field only after the dialog returns.
        TScopedAnswer answer([&](TTaskDialog& d) {
            proposalSeen = d.EditText();
            d.SetEditText(QString::fromUtf8(c.typed));
            return c.answer;
        });
        // Starts with a marker value, so a prompt that does not go on can be seen not to write the
        // output.
        QString address = QStringLiteral("unchanged");
        EXPECT_EQ(dm.PromptStreamUrl(nullptr, QStringLiteral("mms://proposal"), address), c.goOn);
        // The proposal reaches the field in every case, including the ones that end in Cancel.
        EXPECT_EQ(proposalSeen, QStringLiteral("mms://proposal"));
        EXPECT_EQ(address, QString::fromUtf8(c.address));
    }
}

TEST(MasterDataModule, AboutBox) {
    TMasterDataModule& dm = TMasterDataModule::Instance();
    const auto dialog = dm.CreateAboutDialog(nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Quorvanel Radio"));
    EXPECT_EQ(dialog->HeaderText(),
              QStringLiteral("Pre-release version! This program is not fully functional yet. "
                             "It's OK if features are still missing :)"));
    // The version is checked twice: against RunningVersionText, and against a pattern of four
    // dot-separated numbers. Together these make an empty or malformed version text fail.
    EXPECT_EQ(dialog->Instruction(), QStringLiteral("Quorvanel Radio v. %1 (Alpha)")
                                         .arg(TFileVersionInfo::RunningVersionText()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Quorvanel Radio v\\. \\d+\\.\\d+\\.\\d+\\.\\d+ "
                                                  "\\(Alpha\\)$"))
                    .match(dialog->Instruction())
                    .hasMatch())
        << dialog->Instruction().toStdString();
    EXPECT_FALSE(dialog->Content().isEmpty());
    // AboutExpandedLines returns the lines of the expandable section. Each must appear in
    // ExpandedText, and the third one carries HTML italics, so that text is rich text.
    const QStringList lines = dm.AboutExpandedLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("Edition: <i>Inverse</i>"));
    for (const QString& line : lines)
        EXPECT_TRUE(dialog->ExpandedText().contains(line));
    EXPECT_FALSE(dialog->IsExpanded());
    EXPECT_EQ(dialog->FooterLinkText(), QStringLiteral("Visit program page"));
    EXPECT_EQ(dialog->FooterLinkUrl().scheme(), QStringLiteral("https"));
    // Close is the box's only common button; OK and Cancel are absent.
    EXPECT_NE(dialog->CommonButton(TTaskDialog::tdrClose), nullptr);
    EXPECT_EQ(dialog->CommonButton(TTaskDialog::tdrOk), nullptr);
    EXPECT_EQ(dialog->CommonButton(TTaskDialog::tdrCancel), nullptr);

    // The link hands the page to the browser.
    QList<QUrl> opened;
    // SetUrlOpener is static and replaces the function that opens addresses, so no browser starts;
    // returning true reports success. The lambda captures a local list, which is why it is cleared
    // at the end of the test.
    TMasterDataModule::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // ActivateFooterLink acts like a click on the footer link. Exactly one address,
    // ProgramPageUrl, must reach the opener.
    dialog->ActivateFooterLink();
    EXPECT_EQ(opened, QList<QUrl>{TMasterDataModule::ProgramPageUrl()});

    // ShowAbout runs the same dialog.
    QString shownTitle;
    {
        // The block ends the answer override before the title is checked.
        TScopedAnswer answer([&](TTaskDialog& d) {
            shownTitle = d.windowTitle();
            return int(TTaskDialog::tdrClose);
        });
        dm.ShowAbout(nullptr);
    }
    EXPECT_EQ(shownTitle, QStringLiteral("About Quorvanel Radio"));
    // An empty opener replaces the lambda, which would otherwise keep a reference to a list that
    // is about to be destroyed.
    TMasterDataModule::SetUrlOpener({});
}

// Only web pages are ever handed to the desktop.
TEST(MasterDataModule, OnlyHttpAndHttpsAddressesAreOpened) {
    QList<QUrl> opened;
    TMasterDataModule::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://quorvanel.example/", true}, {"HTTPS://quorvanel.example/radio", true},
        {"ftp://quorvanel.example/", false}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},      {"mailto:radio@quorvanel.example", false},
        {"/usr/bin/xterm", false},           {"http://", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        const QUrl url(QString::fromUtf8(c.address));
        // The return value says whether the address was handed on. The opener's count must agree,
        // so a refused address never reaches the opener.
        EXPECT_EQ(TMasterDataModule::Instance().OpenWebAddress(url), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }
    TMasterDataModule::SetUrlOpener({});
}

} // namespace
