/*
 * Finds the radio-browser CSV data set near the source tree, and splits one CSV line into its
 * fields with a small quote-aware scanner.
 */
#include "benchData.h"

#include <QDir>
#include <QFile>

QString FindDataSet() {
    const QString relative = QStringLiteral("shared/data/radio-browser-mp3-2023/stations.csv");
    QDir dir(QStringLiteral(QUORVANEL_SOURCE_DIR));
    // The source folder itself is not checked; the search starts at its parent and goes up at most
    // four levels. For /a/b/c/d/e it tries /a/b/c/d, /a/b/c, /a/b and /a, and it stops early when
    // cdUp fails at the root.
    for (int up = 0; up < 4 && dir.cdUp(); ++up)
        if (QFile::exists(dir.filePath(relative)))
            return dir.filePath(relative);
    return QString();
}

// A quote switches quoting on wherever it appears in a field, not only at its start. Commas inside
// quotes stay in the field. `"a ""b""",c` gives `a "b"` and `c`. An unclosed quote keeps the rest
// of the line in the last field.
QStringList ParseCsvLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always appended, so n commas outside quotes give n + 1 fields, and an
    // empty line gives one empty field.
    fields << field;
    return fields;
}
