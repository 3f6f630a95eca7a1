#pragma once
// Labels for texts of any length in a fixed space: the text is shortened with an ellipsis instead
// of being clipped or widening the window, and always shown as plain text (no markup, no
// accelerator characters). The full text stays the label's text for tooltips and screen readers.
// Threading: main thread only.

#include <QLabel>
#include <QUrl>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    // Where the ellipsis goes when the text does not fit (Qt::ElideRight by default).
    Qt::TextElideMode ElideMode() const { return FElideMode; }
    void SetElideMode(Qt::TextElideMode mode);
    // With word wrap on, the text is broken into as many lines as fit and the last shown line
    // ends with the ellipsis.
    void SetWrapped(bool wrapped);
    bool Wrapped() const { return wordWrap(); }

    // The lines as they are drawn in the current size.
    QStringList DisplayedLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text takes the room it is given: a long text never asks for more height.
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Colour of the text; the palette's text colour of the label by default.
    virtual QColor TextColor() const;

private:
    Qt::TextElideMode FElideMode = Qt::ElideRight;
};

// A link: underlined, in the link colour, activated by a click or by Enter/Space when it has the
// keyboard focus. Disabled, it looks and behaves like plain text.
class TLinkLabel : public TElidedLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    // The address the link stands for (may be empty).
    const QUrl& Address() const { return FAddress; }
    void SetAddress(const QUrl& value) { FAddress = value; }

Q_SIGNALS:
    void Activated();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QColor TextColor() const override;

private:
    void UpdateInteraction();
    QUrl FAddress;
    bool FPressed = false;
};
