#pragma once
// Small pieces of the search window: the gradient panels above and below the result list, and
// the labelled panes of its status bar.
// Threading: main thread only.

#include <QLabel>
#include <QWidget>

// A panel with a soft vertical gradient taken from the palette.
class TSearchGradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSearchGradientPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A status-bar pane: a caption ("Mode:") followed by its value.
class TSearchStatusPane : public QWidget {
    Q_OBJECT
public:
    // `width` is the pane's least width in logical pixels; it grows to fit its texts.
    TSearchStatusPane(const QString& caption, int width, QWidget* parent = nullptr);

    QString Caption() const { return FCaption->text(); }
    QString Text() const { return FValue->text(); }
    void SetText(const QString& value);
    void SetTextBold(bool value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyCaptionColor();

    QLabel* FCaption;
    QLabel* FValue;
};
