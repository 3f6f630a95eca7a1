#pragma once
// A small task dialog: an optional coloured header band, a main instruction with an optional
// picture, content text, command links, an optional edit field, an expandable section shown
// in the footer, a footer link and the common buttons. Every answer is a result id: the id of
// a command link, or one of the common-button ids below.
// Threading: main thread.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QCommandLinkButton;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TTaskDialogIconView;

class TTaskDialog : public QDialog {
    Q_OBJECT
public:
    // Result ids of the common buttons; command links use ids of their own (100 and above is a
    // good choice). Closing the window or Esc answers tdrCancel.
    enum TCommonButton { tdrNone = 0, tdrOk = 1, tdrCancel = 2, tdrClose = 8 };
    Q_DECLARE_FLAGS(TCommonButtons, TCommonButton)

    explicit TTaskDialog(QWidget* parent = nullptr);
    ~TTaskDialog() override;

    // The coloured band at the top, with its text (plain) in bold light or dark text.
    void SetHeader(const QString& text, const QColor& top, const QColor& bottom,
                   const QColor& textColor);
    QString HeaderText() const;

    void SetInstruction(const QString& text, const QIcon& icon = {});
    QString Instruction() const;
    // Rich text allowed.
    void SetContent(const QString& text);
    QString Content() const;

    // Adds a command link answering `resultId`; `note` is the smaller second line.
    QCommandLinkButton* AddCommandLink(int resultId, const QString& text, const QString& note = {});
    QList<QCommandLinkButton*> CommandLinks() const { return FLinks; }

    // An edit field with `caption` above it, holding `text`.
    void SetEditField(const QString& caption, const QString& text = {});
    bool HasEditField() const { return FEdit != nullptr; }
    QString EditCaption() const;
    QString EditText() const;
    void SetEditText(const QString& text);
    QLineEdit* EditField() const { return FEdit; }

    // The section revealed by "More information" and hidden by "Less information"; rich text.
    void SetExpandedText(const QString& text);
    QString ExpandedText() const;
    bool IsExpanded() const { return FExpanded; }
    void SetExpanded(bool expanded);
    QToolButton* ExpandButton() const { return FExpandToggle; }

    // A link in the footer; clicking it calls OnFooterLink (when set) with the address.
    void SetFooterLink(const QString& text, const QUrl& url);
    QString FooterLinkText() const { return FFooterLinkText; }
    QUrl FooterLinkUrl() const { return FFooterLinkUrl; }
    std::function<void(const QUrl&)> OnFooterLink;
    // Clicks the footer link as the user would.
    void ActivateFooterLink();

    // The buttons at the bottom; `defaultButton` gets Return when no command link is default.
    void SetCommonButtons(TCommonButtons buttons, TCommonButton defaultButton = tdrNone);
    QPushButton* CommonButton(TCommonButton button) const;
    // The command link or common button that Return activates.
    void SetDefaultResult(int resultId);
    int DefaultResult() const { return FDefaultResult; }

    // Keeps the dialog above other windows.
    void SetStayOnTop(bool value);

    // Runs the dialog modally and returns the answer. When an answer hook is installed (tests,
    // scripted runs), the hook answers instead and the dialog is never shown.
    int Execute();
    int ResultId() const { return FResultId; }

    // Process-wide: the function that answers Execute in place of the user; empty to remove.
    using TAnswerHook = std::function<int(TTaskDialog& dialog)>;
    static void SetAnswerHook(TAnswerHook hook);

    // Ends the dialog with `resultId`.
    void Answer(int resultId);

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Relayout();
    void UpdateDefaultButton();
    void UpdateExpandButton();
    void ApplyPalette();
    QPushButton* ButtonForResult(int resultId) const;

    QFrame* FHeader = nullptr;
    QLabel* FHeaderLabel = nullptr;
    QColor FHeaderTop, FHeaderBottom, FHeaderText;
    TTaskDialogIconView* FIcon = nullptr;
    QLabel* FInstruction = nullptr;
    QLabel* FContent = nullptr;
    QVBoxLayout* FColumn = nullptr;
    QVBoxLayout* FLinkLayout = nullptr;
    QList<QCommandLinkButton*> FLinks;
    QLabel* FEditCaption = nullptr;
    QLineEdit* FEdit = nullptr;
    QToolButton* FExpandToggle = nullptr;
    QDialogButtonBox* FButtons = nullptr;
    QFrame* FFooter = nullptr;
    QLabel* FExpandedLabel = nullptr;
    QLabel* FFooterLink = nullptr;
    QString FFooterLinkText;
    QUrl FFooterLinkUrl;
    bool FExpanded = false;
    int FDefaultResult = tdrNone;
    int FResultId = tdrNone;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TTaskDialog::TCommonButtons)
