#pragma once
// Screen-reader access for our custom-painted controls that show a number (level bars, the star
// rating): each class registers its role and how its value is read (and set, where the user can
// change it); one accessibility factory serves them all.
// Threading: main thread only.

#include <QAccessible>
#include <QWidget>
#include <functional>

struct TAccessibleValue {
    std::function<int()> Value;
    std::function<int()> Maximum;
    std::function<void(int)> SetValue; // empty: the value is a reading, not settable
};

// Widgets whose class (QMetaObject::className) is `className` are presented with `role` and
// the value `describe` gives for them. Registering a class again replaces its entry.
void RegisterAccessibleValue(const char* className, QAccessible::Role role,
                             std::function<TAccessibleValue(QWidget*)> describe);
