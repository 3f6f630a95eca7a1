#pragma once
// Colours for light and dark desktops: the program's fixed colours are meant for a light
// window colour; on a dark one they are turned into tints of the palette so that text stays
// readable.

#include <QColor>
#include <QPalette>

namespace themetint {

// The window colour's lightness is below the middle.
bool IsDarkPalette(const QPalette& palette);

// `a` mixed with `b`; `amountOfB` from 0 (only a) to 1 (only b).
QColor Blend(const QColor& a, const QColor& b, double amountOfB);

// A fixed background colour as it should appear under `palette`: itself on a light desktop,
// on a dark one the palette's base tinted with its hue.
QColor Background(const QColor& lightThemeColor, const QPalette& palette);

// A fixed text colour as it should appear under `palette`: itself on a light desktop, on a
// dark one a light colour of the same hue.
QColor Text(const QColor& lightThemeColor, const QPalette& palette);

} // namespace themetint
