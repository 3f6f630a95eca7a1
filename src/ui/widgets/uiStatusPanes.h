#pragma once
// Small widgets of the main window: status-bar panes (a field label with a text, a plain text,
// a frameless glyph) and a push button that shows and fires whichever action it is bound to.
// Threading: main thread only.

#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

class QAction;
class QLabel;

// A sunken pane with a field label followed by a text ("Init" "Configuration").
class TStatusFieldPane : public QFrame {
    Q_OBJECT
public:
    explicit TStatusFieldPane(QWidget* parent = nullptr);

    QString FieldLabel() const;
    void SetFieldLabel(const QString& value);
    QString Text() const;
    void SetText(const QString& value);

Q_SIGNALS:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateAccessibleValue();

    QLabel* FLabel;
    QLabel* FText;
};

// A sunken pane with one line of text. Given a fixed size, the pane repaints a new text
// without laying itself out again (the clock changes it every second).
class TStatusTextPane : public QFrame {
    Q_OBJECT
public:
    explicit TStatusTextPane(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* FText;
};

// A frameless pane that shows one 16 x 16 picture, drawn sharp at any scale: an icon (vector
// artwork) or a pixmap prepared for the screen's pixel ratio.
class TStatusGlyphPane : public QWidget {
    Q_OBJECT
public:
    explicit TStatusGlyphPane(QWidget* parent = nullptr);

    void SetIcon(const QIcon& icon);
    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    bool IsEmpty() const { return FIcon.isNull() && FPixmap.isNull(); }
    const QPixmap& Pixmap() const { return FPixmap; }
    const QIcon& Icon() const { return FIcon; }

Q_SIGNALS:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QIcon FIcon;
    QPixmap FPixmap;
};

// A push button bound to an action: it shows the action's caption (without the accelerator
// marker), enabled state and tool tip, and a click triggers the action. Rebinding follows
// another action at once.
class TActionButton : public QPushButton {
    Q_OBJECT
public:
    explicit TActionButton(QWidget* parent = nullptr);

    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

private:
    void Refresh();

    QPointer<QAction> FAction;
    QMetaObject::Connection FChanged;
};
