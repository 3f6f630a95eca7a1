/*
 * Yields the trimmed clipboard text when IsStreamUrl accepts it, else an empty string.
 */
#include "uiClipboard.h"

#include "glbDecl.h"

#include <QClipboard>
#include <QGuiApplication>

QString ClipboardStreamUrl() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return {};
    const QString text = TrimBlanks(clipboard->text());
    return IsStreamUrl(text) ? text : QString();
}
