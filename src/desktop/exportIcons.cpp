// Writes the program's icon for the icon theme: <dir>/scalable/apps/quorvanel-radio.svg and
// <dir>/<n>x<n>/apps/quorvanel-radio.png for each size given. Run at build time.

#include "uiSvgIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 marks a usage error (no directory here, or later a size that is not a positive
    // number); 1 marks a failed write.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorvanel-export-icons <dir> <size>...\n");
        return 2;
    }
    const QString dir = args[1];
    const QByteArray svg = artwork::ApplicationSvg();
    const QString scalable = dir + QStringLiteral("/scalable/apps");
    QFile svgFile(scalable + QStringLiteral("/quorvanel-radio.svg"));
    // The SVG is written unchanged. A short write fails the run just as a failed mkpath or open
    // does.
    if (!QDir().mkpath(scalable) || !svgFile.open(QIODevice::WriteOnly) ||
        svgFile.write(svg) != svg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgFile.fileName()));
        return 1;
    }
    svgFile.close();
    QSvgRenderer renderer(svg);
    // Each further argument is one square size. For 48, the SVG is drawn scaled into a transparent
    // 48x48 image and saved under 48x48/apps.
    for (int i = 2; i < args.size(); ++i) {
        const int size = args[i].toInt();
        // toInt gives 0 for text that is not a number, so the run stops with 2, after the SVG and
        // any earlier sizes were already written.
        if (size <= 0)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter is ended before saving, so the image holds all the drawing.
        painter.end();
        const QString folder = dir + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) ||
            !image.save(folder + QStringLiteral("/quorvanel-radio.png"))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
