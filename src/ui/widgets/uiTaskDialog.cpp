/*
 * Builds a task dialog from stacked parts: an optional coloured header, an icon beside a main
 * instruction, rich-text content, command links, an optional edit field, a row with a More
 * information toggle and common buttons, and a footer with expanded text and a link. Each button
 * that ends the dialog carries a "resultId" property. ButtonForResult finds buttons by that id,
 * UpdateDefaultButton marks the default one, and Answer stores the id and closes the dialog.
 * Execute either runs the modal loop or hands the dialog to a process-wide answer hook, and
 * Relayout fixes the window size on show and whenever the expanded part opens or closes.
 */
#include "uiTaskDialog.h"

#include "uiThemeTint.h"

#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the dialog's text column in logical pixels; grows when the buttons need more.
constexpr int DialogWidth = 480;
// Side of the square picture beside the instruction, in logical pixels.
constexpr int IconSize = 32;

TTaskDialog::TAnswerHook& AnswerHook() {
    // One hook serves every dialog in the process; while it is set, Execute never shows a window.
    static TTaskDialog::TAnswerHook hook;
    return hook;
}

QString Escaped(const QString& text) {
    // Escaping markup characters keeps a text or URL from breaking the anchor built in
    // SetFooterLink.
    return text.toHtmlEscaped();
}

QString QTextDocumentFragmentText(const QString& richText) {
    // Turns rich text into plain text for accessible descriptions: "<b>Disk</b> full" becomes
    // "Disk full".
    return QTextDocumentFragment::fromHtml(richText).toPlainText();
}

} // namespace

// The picture beside the main instruction, painted from its icon at the screen's pixel ratio.
class TTaskDialogIconView : public QWidget {
public:
    explicit TTaskDialogIconView(QWidget* parent) : QWidget(parent) {
        setFixedSize(IconSize, IconSize);
        setAccessibleName(tr("Picture"));
    }
    void SetIcon(const QIcon& icon) {
        FIcon = icon;
        // With no icon the view is hidden, and the layout closes the gap.
        setVisible(!icon.isNull());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        FIcon.paint(&painter, rect());
    }

private:
    QIcon FIcon;
};

TTaskDialog::TTaskDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAccessibleName(tr("Task dialog"));

    auto* root = new QVBoxLayout(this);
    // No outer margins, so the header and footer bands reach the window edges; each part sets its
    // own margins.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FHeader = new QFrame(this);
    FHeader->setObjectName(QStringLiteral("taskHeader"));
    FHeader->setAccessibleName(tr("Header"));
    auto* headerLayout = new QVBoxLayout(FHeader);
    headerLayout->setContentsMargins(14, 10, 14, 10);
    FHeaderLabel = new QLabel(FHeader);
    FHeaderLabel->setWordWrap(true);
    FHeaderLabel->setTextFormat(Qt::PlainText);
    QFont headerFont = FHeaderLabel->font();
    headerFont.setBold(true);
    FHeaderLabel->setFont(headerFont);
    headerLayout->addWidget(FHeaderLabel);
    FHeader->hide();
    root->addWidget(FHeader);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(14, 14, 14, 10);
    body->setSpacing(12);
    FIcon = new TTaskDialogIconView(this);
    FIcon->hide();
    body->addWidget(FIcon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    // Kept so that SetEditField can insert its widgets before the command links.
    FColumn = column;
    FInstruction = new QLabel(this);
    FInstruction->setWordWrap(true);
    FInstruction->setTextFormat(Qt::PlainText);
    QFont instructionFont = FInstruction->font();
    instructionFont.setPointSizeF(instructionFont.pointSizeF() * 1.35);
    instructionFont.setWeight(QFont::DemiBold);
    FInstruction->setFont(instructionFont);
    FInstruction->hide();
    column->addWidget(FInstruction);

    FContent = new QLabel(this);
    FContent->setWordWrap(true);
    FContent->setTextFormat(Qt::RichText);
    // Links in the content can be focused and clicked, but the label does not open them itself.
    FContent->setTextInteractionFlags(Qt::TextBrowserInteraction);
    FContent->setOpenExternalLinks(false);
    FContent->hide();
    column->addWidget(FContent);

    FLinkLayout = new QVBoxLayout;
    FLinkLayout->setSpacing(2);
    column->addLayout(FLinkLayout);
    // The stretch keeps the column's contents at the top when the body is taller than they need.
    column->addStretch(1);
    body->addLayout(column, 1);
    root->addLayout(body, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(14, 4, 14, 12);
    auto* expand = new QToolButton(this);
    expand->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    expand->setAutoRaise(true);
    expand->setFocusPolicy(Qt::StrongFocus);
    expand->hide();
    // A tool button never takes Return from the dialog's default button.
    buttonRow->addWidget(expand);
    buttonRow->addStretch(1);
    FButtons = new QDialogButtonBox(this);
    buttonRow->addWidget(FButtons);
    root->addLayout(buttonRow);
    connect(expand, &QToolButton::clicked, this, [this] { SetExpanded(!FExpanded); });
    connect(FButtons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        // Ok maps to tdrOk and Close to tdrClose; any other standard button, Cancel included, maps
        // to tdrCancel.
        switch (FButtons->standardButton(button)) {
        case QDialogButtonBox::Ok:
            Answer(tdrOk);
            break;
        case QDialogButtonBox::Close:
            Answer(tdrClose);
            break;
        default:
            Answer(tdrCancel);
            break;
        }
    });
    FExpandToggle = expand;

    FFooter = new QFrame(this);
    FFooter->setObjectName(QStringLiteral("taskFooter"));
    FFooter->setFrameShape(QFrame::NoFrame);
    // Without this, the footer's Window colour set in ApplyPalette would not be painted.
    FFooter->setAutoFillBackground(true);
    FFooter->setAccessibleName(tr("Footer"));
    auto* footerLayout = new QVBoxLayout(FFooter);
    footerLayout->setContentsMargins(14, 8, 14, 10);
    footerLayout->setSpacing(6);
    FExpandedLabel = new QLabel(FFooter);
    FExpandedLabel->setWordWrap(true);
    FExpandedLabel->setTextFormat(Qt::RichText);
    FExpandedLabel->setAccessibleName(tr("More information"));
    FExpandedLabel->hide();
    footerLayout->addWidget(FExpandedLabel);
    FFooterLink = new QLabel(FFooter);
    FFooterLink->setTextFormat(Qt::RichText);
    FFooterLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    FFooterLink->setOpenExternalLinks(false);
    FFooterLink->setFocusPolicy(Qt::StrongFocus);
    FFooterLink->hide();
    footerLayout->addWidget(FFooterLink);
    // The link's href is ignored; ActivateFooterLink uses the stored URL instead.
    connect(FFooterLink, &QLabel::linkActivated, this, [this] { ActivateFooterLink(); });
    FFooter->hide();
    root->addWidget(FFooter);

    // Runs after every part exists, because it touches the header, the instruction and the footer.
    ApplyPalette();
}

TTaskDialog::~TTaskDialog() = default;

void TTaskDialog::SetHeader(const QString& text, const QColor& top, const QColor& bottom,
                            const QColor& textColor) {
    // The colours are kept so that ApplyPalette can rebuild the header style after a palette or
    // style change.
    FHeaderTop = top;
    FHeaderBottom = bottom;
    FHeaderText = textColor;
    FHeaderLabel->setText(text);
    FHeaderLabel->setAccessibleName(text);
    // An empty text hides the whole header band.
    FHeader->setVisible(!text.isEmpty());
    ApplyPalette();
}

QString TTaskDialog::HeaderText() const {
    return FHeaderLabel->text();
}

void TTaskDialog::SetInstruction(const QString& text, const QIcon& icon) {
    FInstruction->setText(text);
    FInstruction->setAccessibleName(text);
    FInstruction->setVisible(!text.isEmpty());
    FIcon->SetIcon(icon);
    // The picture's description repeats the instruction only when there is a picture.
    if (!icon.isNull())
        FIcon->setAccessibleDescription(text);
}

QString TTaskDialog::Instruction() const {
    return FInstruction->text();
}

void TTaskDialog::SetContent(const QString& text) {
    FContent->setText(text);
    FContent->setAccessibleName(tr("Content"));
    FContent->setAccessibleDescription(QTextDocumentFragmentText(text));
    FContent->setVisible(!text.isEmpty());
}

QString TTaskDialog::Content() const {
    return FContent->text();
}

QCommandLinkButton* TTaskDialog::AddCommandLink(int resultId, const QString& text,
                                                const QString& note) {
    auto* link = new QCommandLinkButton(text, note, this);
    // The id lets ButtonForResult find this link; Answer receives the same id when the link is
    // clicked.
    link->setProperty("resultId", resultId);
    link->setAccessibleName(text);
    link->setAccessibleDescription(note);
    FLinkLayout->addWidget(link);
    FLinks.append(link);
    connect(link, &QCommandLinkButton::clicked, this, [this, resultId] { Answer(resultId); });
    // A link added after SetDefaultResult can still become the default button.
    UpdateDefaultButton();
    return link;
}

void TTaskDialog::SetEditField(const QString& caption, const QString& text) {
    // The caption and the edit are created once, on the first call; later calls only change their
    // texts.
    if (!FEdit) {
        const int at = FColumn->indexOf(FLinkLayout);
        FEditCaption = new QLabel(this);
        FEditCaption->setWordWrap(true);
        FEditCaption->setTextFormat(Qt::PlainText);
        FEdit = new QLineEdit(this);
        FEditCaption->setBuddy(FEdit);
        // Both go in at the links' index, the edit first. With instruction, content and links at 0
        // to 2, the caption lands at 2 and the edit at 3, above the links.
        FColumn->insertWidget(at, FEdit);
        FColumn->insertWidget(at, FEditCaption);
    }
    FEditCaption->setText(caption);
    FEdit->setAccessibleName(caption);
    FEdit->setText(text);
}

QString TTaskDialog::EditCaption() const {
    // Before SetEditField these return an empty string, and SetEditText does nothing.
    return FEditCaption ? FEditCaption->text() : QString();
}

QString TTaskDialog::EditText() const {
    return FEdit ? FEdit->text() : QString();
}

void TTaskDialog::SetEditText(const QString& text) {
    if (FEdit)
        FEdit->setText(text);
}

void TTaskDialog::SetExpandedText(const QString& text) {
    FExpandedLabel->setText(text);
    FExpandedLabel->setAccessibleDescription(QTextDocumentFragmentText(text));
    FExpandToggle->setVisible(!text.isEmpty());
    // An empty text collapses the section; a non-empty one keeps the current expanded state.
    SetExpanded(FExpanded && !text.isEmpty());
}

QString TTaskDialog::ExpandedText() const {
    return FExpandedLabel->text();
}

void TTaskDialog::SetExpanded(bool expanded) {
    FExpanded = expanded;
    FExpandedLabel->setVisible(expanded);
    UpdateExpandButton();
    // While collapsed, the footer stays visible if there is a footer link.
    FFooter->setVisible(expanded || !FFooterLinkText.isEmpty());
    // A hidden dialog is sized in showEvent instead.
    if (isVisible())
        Relayout();
}

void TTaskDialog::UpdateExpandButton() {
    const QString text = FExpanded ? tr("Less information") : tr("More information");
    FExpandToggle->setText(text);
    FExpandToggle->setArrowType(FExpanded ? Qt::UpArrow : Qt::DownArrow);
    FExpandToggle->setAccessibleName(text);
}

void TTaskDialog::SetFooterLink(const QString& text, const QUrl& url) {
    FFooterLinkText = text;
    FFooterLinkUrl = url;
    // The href holds the fully encoded URL; both the URL and the text are HTML-escaped.
    FFooterLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(Escaped(url.toString(QUrl::FullyEncoded)), Escaped(text)));
    FFooterLink->setAccessibleName(text);
    FFooterLink->setAccessibleDescription(url.toDisplayString());
    FFooterLink->setToolTip(url.toDisplayString());
    FFooterLink->setVisible(!text.isEmpty());
    // Same rule as in SetExpanded: the footer shows while expanded or while a link text exists.
    FFooter->setVisible(FExpanded || !text.isEmpty());
}

void TTaskDialog::ActivateFooterLink() {
    // Without an OnFooterLink callback, activating the link does nothing.
    if (OnFooterLink)
        OnFooterLink(FFooterLinkUrl);
}

void TTaskDialog::SetCommonButtons(TCommonButtons buttons, TCommonButton defaultButton) {
    // Clearing first makes each call replace the whole set; buttons are added in the table's
    // order: OK, Cancel, Close.
    FButtons->clear();
    const struct {
        TCommonButton id;
        QDialogButtonBox::StandardButton standard;
        const char* name;
    } table[] = {
        {tdrOk, QDialogButtonBox::Ok, "OK"},
        {tdrCancel, QDialogButtonBox::Cancel, "Cancel"},
        {tdrClose, QDialogButtonBox::Close, "Close"},
    };
    for (const auto& entry : table) {
        if (!buttons.testFlag(entry.id))
            continue;
        QPushButton* button = FButtons->addButton(entry.standard);
        button->setAccessibleName(QString::fromLatin1(entry.name));
        button->setProperty("resultId", int(entry.id));
    }
    // Passing tdrNone keeps the default result chosen earlier.
    if (defaultButton != tdrNone)
        FDefaultResult = defaultButton;
    UpdateDefaultButton();
}

QPushButton* TTaskDialog::CommonButton(TCommonButton button) const {
    return ButtonForResult(button);
}

QPushButton* TTaskDialog::ButtonForResult(int resultId) const {
    // Command links are searched before common buttons, and the first match wins; an id with no
    // button gives null.
    for (QCommandLinkButton* link : FLinks)
        if (link->property("resultId").toInt() == resultId)
            return link;
    for (QAbstractButton* button : FButtons->buttons())
        if (button->property("resultId").toInt() == resultId)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

void TTaskDialog::SetDefaultResult(int resultId) {
    FDefaultResult = resultId;
    UpdateDefaultButton();
}

void TTaskDialog::UpdateDefaultButton() {
    // Only the matching button becomes the default and all others are cleared; with no match, no
    // button is the default.
    QPushButton* chosen = ButtonForResult(FDefaultResult);
    for (QCommandLinkButton* link : FLinks)
        link->setDefault(link == chosen);
    for (QAbstractButton* button : FButtons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault(push == chosen);
}

void TTaskDialog::SetStayOnTop(bool value) {
    setWindowFlag(Qt::WindowStaysOnTopHint, value);
}

void TTaskDialog::SetAnswerHook(TAnswerHook hook) {
    AnswerHook() = std::move(hook);
}

int TTaskDialog::Execute() {
    // Reset so that a result from an earlier run is not returned.
    FResultId = tdrNone;
    if (AnswerHook()) {
        // The hook may call Answer or simply return its answer.
        const int answer = AnswerHook()(*this);
        // The hook's return value overrides anything Answer stored while the hook ran.
        FResultId = answer;
        return FResultId;
    }
    exec();
    return FResultId;
}

void TTaskDialog::Answer(int resultId) {
    FResultId = resultId;
    // Only tdrCancel counts as rejected; every other id, command links included, accepts the
    // dialog.
    done(resultId == tdrCancel ? QDialog::Rejected : QDialog::Accepted);
}

void TTaskDialog::reject() {
    // Esc and the window's close box: Cancel, or Close when that is the only way out.
    const bool onlyClose = !ButtonForResult(tdrCancel) && ButtonForResult(tdrClose);
    Answer(onlyClose ? tdrClose : tdrCancel);
}

void TTaskDialog::showEvent(QShowEvent* event) {
    // Sizing comes before the base class shows the window, so the window first appears at its
    // final size.
    Relayout();
    QDialog::showEvent(event);
    // An edit field takes the focus with its text selected; otherwise the default button takes it.
    if (FEdit) {
        FEdit->setFocus(Qt::OtherFocusReason);
        FEdit->selectAll();
    } else if (QPushButton* chosen = ButtonForResult(FDefaultResult)) {
        chosen->setFocus(Qt::OtherFocusReason);
    }
}

void TTaskDialog::Relayout() {
    QLayout* lay = layout();
    // Activating the layout first makes its size queries reflect the current contents.
    lay->activate();
    // The width is at least 480, or more if the contents need it: a minimum of 520 gives 520.
    const int width = std::max(DialogWidth, lay->totalMinimumSize().width());
    // Word-wrapped labels make the height depend on that width, and the layout's minimum height is
    // the floor.
    int height = lay->hasHeightForWidth() ? lay->totalHeightForWidth(width) : -1;
    height = std::max(height, lay->totalMinimumSize().height());
    // A fixed size keeps the user from resizing the dialog.
    setFixedSize(width, height);
}

void TTaskDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ApplyPalette sets the children's palettes and the header's style sheet, not the dialog's own
    // palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        ApplyPalette();
}

void TTaskDialog::ApplyPalette() {
    const QPalette& pal = palette();
    const bool dark = themetint::IsDarkPalette(pal);
    // The header is styled only after SetHeader has given it a valid top colour.
    if (FHeaderTop.isValid()) {
        FHeader->setStyleSheet(
            QStringLiteral("#taskHeader { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                           "stop:0 %1, stop:1 %2); }")
                .arg(FHeaderTop.name(), FHeaderBottom.name()));
        QPalette headerPal = FHeaderLabel->palette();
        headerPal.setColor(QPalette::WindowText, FHeaderText);
        FHeaderLabel->setPalette(headerPal);
    }
    QPalette instructionPal = FInstruction->palette();
    instructionPal.setColor(QPalette::WindowText,
                            dark ? QColor(150, 190, 255) : QColor(0, 51, 153));
    FInstruction->setPalette(instructionPal);

    QPalette footerPal = FFooter->palette();
    // The footer is tinted halfway between the window colour and the base colour.
    footerPal.setColor(QPalette::Window, themetint::Blend(pal.color(QPalette::Window),
                                                          pal.color(QPalette::Base), 0.5));
    FFooter->setPalette(footerPal);
}
