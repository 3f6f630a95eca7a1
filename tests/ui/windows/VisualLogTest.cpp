// The activity log window fed by the visual log receiver: level filter and F4, copying, the
// start-up switch, reopening, the row look and the saved window state.

#include "DialogsTestSupport.h"
#include "EventLoop.h"
#include "IniFile.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsOptions.h"
#include "clsVisualLogReceiver.h"
#include "dmMaster.h"
#include "frmVisualLog.h"
#include "gfLogEx.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

using dialogtest::SendKey;

namespace {

class VisualLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.Debug()->SetVisualLogLevel(lvDebug);
        receiver = AddLogReceiver(std::make_unique<TVisualLogReceiver>(&options));
        receiver->SetEnabled(true);
    }
    void TearDown() override {
        delete form.data();
        FreeLogDispatcher();
        TMasterDataModule::Instance().SetFormStateFilename({});
    }

    // Opens the window as the main window does: connected, forgotten when destroyed.
    TVisualLogForm* Open() {
        form = new TVisualLogForm(nullptr, &options);
        form->OnDestroyEvent = [this] { receiver->Disconnect(); };
        receiver->Connect(form);
        form->show();
        // Shortcuts of the window work while it is the active window.
        form->activateWindow();
        EXPECT_TRUE(
            testsupport::WaitUntil([this] { return QApplication::activeWindow() == form; }));
        return form;
    }

    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < form->RowCount(); ++i)
            rows << LogLevelName(form->RowLevel(i)) + QLatin1Char(':') + form->RowText(i);
        return rows;
    }

    // One message of each level, twice.
    void LogEachLevelTwice() {
        for (int round = 1; round <= 2; ++round)
            for (TLogLevel level : {lvDebug, lvNotice, lvWarning, lvError})
                Log(QStringLiteral("%1 %2").arg(LogLevelName(level)).arg(round), level);
    }

    TRadioOptions options;
    TVisualLogReceiver* receiver = nullptr;
    QPointer<TVisualLogForm> form;
};

// Each F4 moves to the next level and shows the messages at or above it; the fourth returns
// to the first level with every message in arrival order.
TEST_F(VisualLogTest, F4CyclesTheLevelAndRefillsTheList) {
    LogEachLevelTwice();
    Open();
    ASSERT_EQ(form->Level(), lvDebug);
    const QStringList all = Rows();
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all.first(), QStringLiteral("debug:debug 1"));
    EXPECT_EQ(all.last(), QStringLiteral("error:error 2"));

    const struct {
        TLogLevel level;
        int rows;
        const char* button;
    } steps[] = {
        {lvNotice, 6, "&Level (notice)"},
        {lvWarning, 4, "&Level (warning)"},
        {lvError, 2, "&Level (error)"},
        {lvDebug, 8, "&Level (debug)"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(LogLevelName(step.level).toStdString());
        SendKey(form->LogDisplay(), Qt::Key_F4);
        EXPECT_EQ(form->Level(), step.level);
        EXPECT_EQ(options.Debug()->VisualLogLevel(), step.level);
        EXPECT_EQ(form->RowCount(), step.rows);
        for (int i = 0; i < form->RowCount(); ++i)
            EXPECT_GE(form->RowLevel(i), step.level);
        EXPECT_EQ(form->LevelButton()->text(), QString::fromLatin1(step.button));
        // Both level menus check the current level, and only it.
        for (int menu = 0; menu < 2; ++menu)
            for (TLogLevel level : {lvDebug, lvNotice, lvWarning, lvError})
                EXPECT_EQ(form->LevelItem(menu, level)->isChecked(), level == step.level);
        // The newest row is focused.
        EXPECT_EQ(form->FocusedRow(), form->RowCount() - 1);
    }
    EXPECT_EQ(Rows(), all);
}

// Messages below the level arrive unseen and appear once the level is lowered, in their
// place; the level menus set the level too.
TEST_F(VisualLogTest, LevelFilterHidesAndRestoresMessages) {
    options.Debug()->SetVisualLogLevel(lvError);
    Log(QStringLiteral("early error"), lvError);
    Open();
    Log(QStringLiteral("quiet debug"), lvDebug);
    Log(QStringLiteral("a warning"), lvWarning);
    Log(QStringLiteral("late error"), lvError);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("error:early error"),
                                   QStringLiteral("error:late error")}));
    EXPECT_EQ(form->FocusedRow(), 1);

    form->LevelItem(1, lvWarning)->trigger(); // the button's menu
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("error:early error"), QStringLiteral("warning:a warning"),
                           QStringLiteral("error:late error")}));
    form->LevelItem(0, lvDebug)->trigger(); // the pop-up menu
    EXPECT_EQ(
        Rows(),
        (QStringList{QStringLiteral("error:early error"), QStringLiteral("debug:quiet debug"),
                     QStringLiteral("warning:a warning"), QStringLiteral("error:late error")}));
    EXPECT_EQ(receiver->DisplayLogLevel(), lvDebug);
}

// Copy needs a focused row; Ctrl+C and the menu item copy that row's message.
TEST_F(VisualLogTest, CopyTakesTheFocusedMessage) {
    Open();
    EXPECT_EQ(form->RowCount(), 0);
    EXPECT_FALSE(form->CopyAction()->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    SendKey(form->LogDisplay(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    Log(QStringLiteral("first message"), lvNotice);
    Log(QStringLiteral("second message"), lvWarning);
    EXPECT_TRUE(form->CopyAction()->isEnabled());
    // Focus the first row by its level cell: the message is still what is copied.
    form->LogDisplay()->setCurrentIndex(form->LogDisplay()->model()->index(0, 0));
    SendKey(form->LogDisplay(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first message"));

    form->LogDisplay()->setCurrentIndex(form->LogDisplay()->model()->index(1, 1));
    EXPECT_TRUE(form->PopupMenu()->actions().contains(form->CopyAction()));
    form->CopyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("second message"));

    // A level that hides every row leaves nothing to copy.
    form->SetLevel(lvError);
    EXPECT_EQ(form->RowCount(), 0);
    EXPECT_FALSE(form->CopyAction()->isEnabled());
}

// Closing destroys the window and disconnects it; a new window shows every message again.
TEST_F(VisualLogTest, ReopeningKeepsTheMessages) {
    Open();
    LogEachLevelTwice();
    const QStringList before = Rows();
    ASSERT_EQ(before.size(), 8);
    SendKey(form->LogDisplay(), Qt::Key_Escape); // aClose
    ASSERT_TRUE(testsupport::WaitUntil([&] { return form.isNull(); }));
    EXPECT_FALSE(receiver->Connected());
    Log(QStringLiteral("while closed"), lvWarning);

    Open();
    EXPECT_EQ(Rows(), before + QStringList{QStringLiteral("warning:while closed")});
}

TEST_F(VisualLogTest, ShowOnStartupSwitchesTheOption) {
    Open();
    QAction* action = form->ShowAtStartupAction();
    EXPECT_EQ(action->text(), QStringLiteral("Show Log on Startup"));
    EXPECT_TRUE(form->PopupMenu()->actions().contains(action));
    for (const bool expected : {true, false}) {
        action->trigger();
        EXPECT_EQ(options.Debug()->ShowLogWindowOnStartup(), expected);
        EXPECT_EQ(action->isChecked(), expected);
    }
}

// The level cell's look by level, the grey odd rows, and the selection that stays visible
// when the list loses the focus.
TEST_F(VisualLogTest, RowsAreStyledByLevel) {
    Open();
    for (TLogLevel level : {lvDebug, lvNotice, lvWarning, lvError})
        Log(QStringLiteral("message"), level);
    const QAbstractItemModel* model = form->LogDisplay()->model();
    const QPalette& pal = form->palette();
    ASSERT_GE(pal.color(QPalette::Window).lightness(), 128) << "a light desktop is expected";
    const struct {
        QVariant text;
        QVariant background;
        bool bold;
        int pointSize;
    } expected[] = {
        {QColor(148, 148, 148), {}, true, 9},
        {pal.color(QPalette::WindowText), QColor(238, 238, 238), true, 8},
        {QColor(204, 102, 0), QColor(255, 255, 215), true, 9},
        {QColor(159, 0, 0), QColor(255, 225, 240), true, 9},
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex level = model->index(row, 0);
        EXPECT_EQ(level.data(Qt::ForegroundRole).value<QColor>(),
                  expected[row].text.value<QColor>());
        EXPECT_EQ(level.data(Qt::BackgroundRole).value<QColor>(),
                  expected[row].background.value<QColor>());
        const QFont font = level.data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(font.bold(), expected[row].bold);
        EXPECT_EQ(font.pointSize(), expected[row].pointSize);
        const QModelIndex message = model->index(row, 1);
        EXPECT_FALSE(message.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(message.data(Qt::BackgroundRole).value<QColor>(),
                  row % 2 ? QColor(238, 238, 238) : QColor());
    }
    const QPalette listPalette = form->LogDisplay()->palette();
    EXPECT_EQ(listPalette.color(QPalette::Inactive, QPalette::Highlight),
              listPalette.color(QPalette::Active, QPalette::Highlight));
}

// A long message wraps onto more lines, and its row grows with it, also when the window is
// made narrower.
TEST_F(VisualLogTest, LongMessagesGetTallerRows) {
    Open();
    Log(QStringLiteral("short"), lvNotice);
    Log(QStringLiteral("a long message ").repeated(12), lvWarning);
    QTreeView* list = form->LogDisplay();
    auto rowHeight = [&](int row) {
        return list->visualRect(list->model()->index(row, 1)).height();
    };
    testsupport::PumpEvents(100);
    const int shortRow = rowHeight(0);
    const int longRow = rowHeight(1);
    EXPECT_GE(longRow, shortRow * 2);
    form->resize(form->width() - 200, form->height());
    testsupport::PumpEvents(150);
    EXPECT_EQ(rowHeight(0), shortRow);
    EXPECT_GT(rowHeight(1), longRow);
}

// On a dark desktop the fixed colours become readable tints.
TEST_F(VisualLogTest, DarkPaletteKeepsTheLevelsReadable) {
    Open();
    Log(QStringLiteral("warning"), lvWarning);
    Log(QStringLiteral("error"), lvError);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    form->setPalette(dark);
    const QAbstractItemModel* model = form->LogDisplay()->model();
    for (int row = 0; row < 2; ++row) {
        const QModelIndex level = model->index(row, 0);
        const QColor text = level.data(Qt::ForegroundRole).value<QColor>();
        const QColor background = level.data(Qt::BackgroundRole).value<QColor>();
        EXPECT_LT(background.lightness(), 90) << row;
        EXPECT_GT(text.lightness() - background.lightness(), 90) << row;
    }
}

// The window keeps its place and size under its class name.
TEST_F(VisualLogTest, WindowStateIsSavedUnderItsClassName) {
    testsupport::TempDir dir;
    const QString file = dir.File(QStringLiteral("formstate.ini"));
    TMasterDataModule::Instance().SetFormStateFilename(file);
    Open();
    EXPECT_EQ(form->size(), QSize(554, 290));
    form->setGeometry(60, 70, 500, 260);
    const QPoint pos = form->pos();
    form->close();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return form.isNull(); }));
    const TIniFile ini(file);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TVisualLogForm"), QStringLiteral("Width"), 0), 500);

    Open();
    EXPECT_EQ(form->size(), QSize(500, 260));
    EXPECT_EQ(form->pos(), pos);
}

} // namespace
