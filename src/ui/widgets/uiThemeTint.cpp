/*
 * Maps the program's light-theme colours onto the current palette. Under a light window colour
 * they are returned unchanged. Under a dark one, backgrounds become the palette's base tinted a
 * fifth of the way towards the colour's hue, and text colours become a light colour of that hue.
 */
#include "uiThemeTint.h"

#include <algorithm>

namespace themetint {

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor Blend(const QColor& a, const QColor& b, double amountOfB) {
    const double t = std::clamp(amountOfB, 0.0, 1.0);
    // Each channel is rounded to the nearest value, so a = 0 and b = 255 at 0.5 give int(127.5 +
    // 0.5) = 128; the result is always opaque.
    auto mix = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor Background(const QColor& lightThemeColor, const QPalette& palette) {
    if (!IsDarkPalette(palette))
        return lightThemeColor;
    // A saturated version of the colour, a fifth of it over the dark base.
    QColor hue = QColor::fromHsl(lightThemeColor.hslHue(), lightThemeColor.hslSaturation(), 128);
    // A grey has hslHue -1 and no hue to keep, so the palette's text colour is used for the tint
    // instead.
    if (lightThemeColor.hslHue() < 0)
        hue = palette.color(QPalette::Text);
    return Blend(palette.color(QPalette::Base), hue, 0.2);
}

QColor Text(const QColor& lightThemeColor, const QPalette& palette) {
    if (!IsDarkPalette(palette))
        return lightThemeColor;
    const int hue = lightThemeColor.hslHue();
    if (hue < 0) // grey: keep its distance from the text colour
        return Blend(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.4);
    return QColor::fromHsl(hue, std::min(255, lightThemeColor.hslSaturation()), 190);
}

} // namespace themetint
