/*
 * Wraps SVG text in a QIcon engine that renders the drawing straight into each requested rectangle
 * instead of scaling a stored bitmap. It also supplies the program's artwork as SVG source. The
 * SVG is parsed once per SvgIcon call, and every clone of the engine that QIcon makes shares that
 * renderer.
 */
#include "uiSvgIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace {

class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(const QByteArray& svg)
        : FSvg(svg), FRenderer(std::make_shared<QSvgRenderer>(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Saving and restoring the painter keeps the opacity change from leaking into the caller's
        // painter.
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(painter->opacity() * 0.4);
        FRenderer->render(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // The pixmap starts transparent, so areas the drawing leaves empty stay see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // A vector drawing fits any size, so the requested size is returned unchanged.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // A copy shares the parsed renderer instead of parsing the SVG again.
    QIconEngine* clone() const override { return new TSvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("TSvgIconEngine"); }
    // An SVG that failed to parse makes the icon report itself as null.
    bool isNull() override { return !FRenderer->isValid(); }

private:
    QByteArray FSvg;
    std::shared_ptr<QSvgRenderer> FRenderer; // read-only once made, shared by the copies
};

} // namespace

QIcon SvgIcon(const QByteArray& svg) {
    // QIcon takes ownership of the engine.
    return QIcon(new TSvgIconEngine(svg));
}

namespace artwork {

QByteArray ApplicationSvg() {
    // Each artwork function returns a literal built at compile time; pass it to SvgIcon to get an
    // icon.
    return QByteArrayLiteral(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<defs>
 <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a8ad8"/><stop offset="1" stop-color="#1d4f94"/>
 </linearGradient>
</defs>
<path d="M47 4.5a9 9 0 0 1 7.5 9" fill="none" stroke="#e0452b" stroke-width="2.6" stroke-linecap="round"/>
<path d="M48.5 -1.5a15 15 0 0 1 12 14" fill="none" stroke="#e0452b" stroke-width="2.6" stroke-linecap="round" opacity="0.7"/>
<path d="M19 25L44 9" stroke="#4d4d4d" stroke-width="3.4" stroke-linecap="round"/>
<circle cx="44.5" cy="9" r="3.6" fill="#e0452b"/>
<rect x="4" y="24" width="56" height="36" rx="8" fill="url(#body)" stroke="#143a6e" stroke-width="2.4"/>
<circle cx="21" cy="42" r="11.5" fill="#e6eef9"/>
<circle cx="21" cy="42" r="7" fill="none" stroke="#1d4f94" stroke-width="2.4"/>
<circle cx="21" cy="42" r="2.6" fill="#1d4f94"/>
<rect x="37" y="31" width="17" height="10" rx="2.5" fill="#f6d65b" stroke="#143a6e" stroke-width="1.4"/>
<path d="M45.5 32.5v7" stroke="#c0392b" stroke-width="1.6"/>
<circle cx="41" cy="51" r="3.6" fill="#e6eef9"/>
<circle cx="50.5" cy="51" r="3.6" fill="#e6eef9"/>
</svg>)svg");
}

QByteArray HollowStarSvg() {
    // Both stars use the same outline points and differ only in fill and stroke.
    return QByteArrayLiteral(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
<polygon points="8.00,1.40 9.76,6.17 14.85,6.38 10.85,9.53 12.23,14.42 8.00,11.60 3.77,14.42 5.15,9.53 1.15,6.38 6.24,6.17"
 fill="#ffffff" fill-opacity="0.35" stroke="#8a8a8a" stroke-width="1.2" stroke-linejoin="round"/>
</svg>)svg");
}

QByteArray FilledStarSvg() {
    return QByteArrayLiteral(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
<defs>
 <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffd84a"/><stop offset="1" stop-color="#f0a202"/>
 </linearGradient>
</defs>
<polygon points="8.00,1.40 9.76,6.17 14.85,6.38 10.85,9.53 12.23,14.42 8.00,11.60 3.77,14.42 5.15,9.53 1.15,6.38 6.24,6.17"
 fill="url(#gold)" stroke="#b77900" stroke-width="1.1" stroke-linejoin="round"/>
</svg>)svg");
}

} // namespace artwork
