#pragma once
// Icons drawn from SVG text at whatever size and pixel ratio they are asked for, so that they
// stay sharp on scaled screens; and the program's own artwork.
// Threading: main thread (QIcon).

#include <QByteArray>
#include <QIcon>

// An icon that renders `svg` at every requested size.
QIcon SvgIcon(const QByteArray& svg);

namespace artwork {

// The application and tray icon: a small radio with its antenna sending waves.
QByteArray ApplicationSvg();
// The status-bar glyphs: a hollow star (not a favourite) and a filled one (a favourite).
QByteArray HollowStarSvg();
QByteArray FilledStarSvg();

} // namespace artwork
