// The task dialog: answers by keyboard and mouse, the edit field, the expandable section and
// the names assistive tools read.

#include "DialogsTestSupport.h"
#include "QStringPrinter.h"
#include "dmMaster.h"
#include "uiTaskDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLinkButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using dialogtest::PressWhileModal;

namespace {

// The three dialog shapes the keyboard and mouse tests run against.
enum TLayout { WithLinks, WithEdit, CloseOnly };

// WithLinks gives links 100 and 101, a Cancel button and 101 as the default. WithEdit gives a
// captioned field with a proposed text, plus OK and Cancel with OK as the default. CloseOnly has
// Close as its only button and its default.
std::unique_ptr<TTaskDialog> MakeDialog(TLayout layout) {
    auto dialog = std::make_unique<TTaskDialog>();
    dialog->setWindowTitle(QStringLiteral("Test"));
    dialog->SetInstruction(QStringLiteral("Pick one"));
    switch (layout) {
    case WithLinks:
        dialog->AddCommandLink(100, QStringLiteral("First"));
        dialog->AddCommandLink(101, QStringLiteral("Second"), QStringLiteral("the default"));
        dialog->SetCommonButtons(TTaskDialog::tdrCancel);
        dialog->SetDefaultResult(101);
        break;
    case WithEdit:
        dialog->SetEditField(QStringLiteral("Address"), QStringLiteral("http://proposed/"));
        dialog->SetCommonButtons(TTaskDialog::tdrOk | TTaskDialog::tdrCancel, TTaskDialog::tdrOk);
        break;
    case CloseOnly:
        dialog->SetCommonButtons(TTaskDialog::tdrClose, TTaskDialog::tdrClose);
        break;
    }
    return dialog;
}

// Return answers with the default command link or button; Esc cancels, or closes a dialog
// whose only way out is Close.
TEST(TaskDialog, ReturnAndEscapeAnswerAsTheDefaultAndCancel) {
    const struct {
        TLayout layout;
        int key;
        int expected;
    } cases[] = {
        {WithLinks, Qt::Key_Return, 101},
        {WithLinks, Qt::Key_Enter, 101},
        {WithLinks, Qt::Key_Escape, TTaskDialog::tdrCancel},
        {WithEdit, Qt::Key_Return, TTaskDialog::tdrOk},
        {WithEdit, Qt::Key_Escape, TTaskDialog::tdrCancel},
        {CloseOnly, Qt::Key_Return, TTaskDialog::tdrClose},
        {CloseOnly, Qt::Key_Escape, TTaskDialog::tdrClose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " key " << c.key);
        auto dialog = MakeDialog(c.layout);
        // -2 is neither a dialog id nor the watchdog's -1, so a call to Execute that never
        // assigned anything shows up clearly.
        int answer = -2;
        // The key is queued before Execute starts and is delivered from inside the dialog's modal
        // loop, to whatever widget has focus.
        PressWhileModal(*dialog, c.key, [&] { answer = dialog->Execute(); });
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(dialog->ResultId(), c.expected);
        // A dialog that has answered must also be hidden.
        EXPECT_FALSE(dialog->isVisible());
    }
}

// The edit field starts with the proposal and answers what was typed; Return in the field
// is OK.
TEST(TaskDialog, EditFieldKeepsWhatWasTyped) {
    auto dialog = MakeDialog(WithEdit);
    EXPECT_EQ(dialog->EditCaption(), QStringLiteral("Address"));
    EXPECT_EQ(dialog->EditText(), QStringLiteral("http://proposed/"));
    EXPECT_EQ(dialog->EditField()->accessibleName(), QStringLiteral("Address"));
    int answer = -2;
    QString focused;
    PressWhileModal(*dialog, Qt::Key_Return, [&] {
        // While the dialog runs, this records which widget holds focus and replaces the field's
        // text. The test expects the line edit to hold focus, so the Return key is pressed in the
        // field itself.
        QTimer::singleShot(0, dialog.get(), [&] {
            focused = dialog->focusWidget() ? dialog->focusWidget()->metaObject()->className()
                                            : QString();
            dialog->EditField()->setText(QStringLiteral("  mms://typed/stream  "));
        });
        answer = dialog->Execute();
    });
    EXPECT_EQ(focused, QStringLiteral("QLineEdit"));
    EXPECT_EQ(answer, TTaskDialog::tdrOk);
    // The answer keeps the surrounding spaces; EditText does not trim.
    EXPECT_EQ(dialog->EditText(), QStringLiteral("  mms://typed/stream  "));
}

TEST(TaskDialog, MouseClicksAnswerWithTheirIds) {
    auto dialog = MakeDialog(WithLinks);
    // These checks use show() rather than Execute, so the clicks are checked on a non-modal
    // dialog.
    dialog->show();
    dialog->CommandLinks().at(0)->click();
    EXPECT_EQ(dialog->ResultId(), 100);
    EXPECT_FALSE(dialog->isVisible());

    dialog->show();
    dialog->CommonButton(TTaskDialog::tdrCancel)->click();
    EXPECT_EQ(dialog->ResultId(), TTaskDialog::tdrCancel);

    dialog->show();
    // Closing the window counts as Cancel, even in a dialog whose default is a command link.
    dialog->close(); // the window's close box
    EXPECT_EQ(dialog->ResultId(), TTaskDialog::tdrCancel);
}

TEST(TaskDialog, AnswerHookAnswersWithoutShowingTheDialog) {
    bool wasVisible = true;
    // While the hook object exists, Execute returns the hook's value without the dialog becoming
    // visible. Edits made by the hook still show up in EditText.
    dialogtest::TScopedAnswer hook([&](TTaskDialog& d) {
        wasVisible = d.isVisible();
        d.SetEditText(QStringLiteral("from the hook"));
        return int(TTaskDialog::tdrOk);
    });
    auto dialog = MakeDialog(WithEdit);
    EXPECT_EQ(dialog->Execute(), TTaskDialog::tdrOk);
    EXPECT_EQ(hook.Count(), 1);
    EXPECT_FALSE(wasVisible);
    EXPECT_EQ(dialog->EditText(), QStringLiteral("from the hook"));
}

TEST(TaskDialog, ExpandableSectionTogglesInTheFooter) {
    TTaskDialog dialog;
    dialog.SetInstruction(QStringLiteral("Instruction"));
    dialog.SetExpandedText(QStringLiteral("line one<br>line two"));
    dialog.SetCommonButtons(TTaskDialog::tdrClose);
    dialog.show();
    QToolButton* toggle = dialog.ExpandButton();
    ASSERT_TRUE(toggle->isVisible());
    // The collapsed height is kept so that the window can be checked to return to exactly this
    // size.
    const int collapsedHeight = dialog.height();

    const struct {
        bool expanded;
        const char* toggleText;
    } steps[] = {{true, "Less information"}, {false, "More information"}};
    EXPECT_EQ(toggle->text(), QStringLiteral("More information"));
    for (const auto& step : steps) {
        toggle->click();
        EXPECT_EQ(dialog.IsExpanded(), step.expanded);
        EXPECT_EQ(toggle->text(), QString::fromLatin1(step.toggleText));
        EXPECT_EQ(toggle->accessibleName(), QString::fromLatin1(step.toggleText));
        bool textShown = false;
        // The label whose text equals the expanded text must be visible only while the section is
        // expanded.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == dialog.ExpandedText())
                textShown = label->isVisible();
        EXPECT_EQ(textShown, step.expanded);
        // The window grows to show the lines, and shrinks back.
        if (step.expanded)
            EXPECT_GT(dialog.height(), collapsedHeight);
        else
            EXPECT_EQ(dialog.height(), collapsedHeight);
    }
    dialog.close();
}

// Every control of the program's three dialogs can be named by assistive tools, and every
// text is readable to them.
TEST(TaskDialog, EveryControlHasAnAccessibleName) {
    // These are the three dialogs built by the master data module, each with no parent.
    TMasterDataModule& dm = TMasterDataModule::Instance();
    std::unique_ptr<TTaskDialog> dialogs[] = {
        dm.CreateFirstRunDialog(nullptr),
        dm.CreateStreamUrlDialog(nullptr, QStringLiteral("http://x/")),
        dm.CreateAboutDialog(nullptr),
    };
    for (auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // Expanding first makes the controls of the expandable section visible, so they are
        // checked as well.
        dialog->SetExpanded(true);
        dialog->show();
        int checked = 0;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            // A widget counts as a control if it can take focus. A label is checked only when it
            // has text, and every other widget is skipped.
            const bool control = w->focusPolicy() != Qt::NoFocus;
            const auto* label = qobject_cast<QLabel*>(w);
            if (!control && !(label && !label->text().isEmpty()))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr);
            // Either an explicit accessibleName or the Name text of the accessible interface is
            // enough. A button whose interface reports its caption passes without setting
            // accessibleName.
            EXPECT_FALSE(w->accessibleName().isEmpty() && iface->text(QAccessible::Name).isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
            ++checked;
        }
        // At least three widgets must be checked, so an empty or hidden dialog cannot pass without
        // checking anything.
        EXPECT_GE(checked, 3);
        dialog->close();
    }
}

} // namespace
