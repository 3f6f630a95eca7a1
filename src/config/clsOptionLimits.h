#pragma once
// What an editor of the options needs beyond the property tables: the range of each integer
// setting (the setter's limits, or a sensible range where the setter keeps any value), the few
// integer settings that take only listed values, the settings that act only from the next
// start, and those that the program keeps for itself.
// Threading: any thread (constant tables).

#include <QList>
#include <QString>

#include <optional>

class QObject;

struct TOptionIntRange {
    int Min = 0;
    int Max = 0;
};

// Looked up by the group object's class and the property name.
std::optional<TOptionIntRange> OptionIntRange(const QObject* group, const QString& property);
// The values an integer setting accepts when it takes only a few (empty: any in its range).
QList<int> OptionIntChoices(const QObject* group, const QString& property);
// The setting is read at start-up only; a change acts from the next start.
bool OptionActsAtNextStart(const QObject* group, const QString& property);
// The program keeps the setting itself (it is shown, not edited).
bool OptionIsReadOnly(const QObject* group, const QString& property);
