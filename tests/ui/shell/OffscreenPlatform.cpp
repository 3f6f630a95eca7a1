// The widget tests run on Qt's offscreen platform unless the environment names another one, so
// that the program also starts where there is no display (test discovery at build time, CI).

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool OffscreenByDefault = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    return true;
}();

} // namespace
