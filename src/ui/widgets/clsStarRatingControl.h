#pragma once
// A small control for giving a rating from 0 to NumStars: a row of equal glyphs, the first
// Rating of them drawn checked. The glyphs are the current style's radio-button indicators in
// their normal, hot and pressed looks. The mouse hot-tracks the glyph under the pointer; a left
// or middle click on a glyph sets the rating to its position, a right click clears the rating.
// From the keyboard: Left/Right (or Down/Up, -/+) change the rating by one, Home clears it, End
// gives every star, a digit sets it. Painting goes through an off-screen image of the control.
// Threading: main thread only.

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

class TStarRatingControl : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(const void* sender)>;

    // Glyph states.
    enum { bsNormal = 1, bsHot = 2, bsPressed = 3 };

    explicit TStarRatingControl(QWidget* owner = nullptr);
    ~TStarRatingControl() override;

    // Not range-checked.
    int Rating() const { return FRating; }
    void SetRating(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    // Negative counts are not supported.
    int NumStars() const { return FNumStars; }
    void SetNumStars(int value);
    // One more star, up to NumStars; one less, down to 0. Neither fires OnChange.
    void IncRating();
    void DecRating();

    // Fired when the user changes the rating with the mouse or the keyboard.
    TNotifyEvent OnChange;

    // Where each glyph was last drawn, and its state.
    const std::vector<QRect>& ButtonPos() const { return FButtonPos; }
    const std::vector<int>& ButtonStates() const { return FButtonStates; }
    QSize ButtonSize() const { return FButtonSize; }
    // The glyph at a point (edges included), or -1.
    int GlyphAt(const QPoint& point) const;
    // The off-screen image as last painted.
    const QPixmap& Buffer() const { return FBuffer; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Draws into the buffer at once and shows it.
    void Repaint();
    void PaintBuffer();
    void Layout();
    void SetButtonState(int index, int state);
    void HandleMove(const QPoint& point);
    // A rating chosen by the user: stored, announced and reported through OnChange.
    void UserSetRating(int value, bool always);
    void UpdateAccessibleValue();

    int FRating = 3;
    QPixmap FBuffer;
    int FSpacing = 4;
    int FNumStars = 5;
    std::vector<int> FButtonStates;
    std::vector<QRect> FButtonPos;
    QSize FButtonSize{16, 16};
    bool FDown = false;
    int PrevButtonIndex = -1;
    int PrevState = -1;
};
