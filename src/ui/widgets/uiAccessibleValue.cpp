/*
 * Keeps a process-wide map from class name to an accessible role and a value describer, served by
 * one Qt accessibility factory. For a widget whose class is registered, the factory calls the
 * describer with that widget and wraps the result in an object that exposes the value interface,
 * with a minimum of 0 and a step of 1. The first registration installs the factory.
 */
#include "uiAccessibleValue.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <algorithm>

namespace {

struct TEntry {
    QAccessible::Role Role = QAccessible::NoRole;
    std::function<TAccessibleValue(QWidget*)> Describe;
};

// A function-local static, so the map exists before the first registration whatever order statics
// are initialised in.
QHash<QString, TEntry>& Registry() {
    static QHash<QString, TEntry> registry;
    return registry;
}

class TValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    TValueAccessible(QWidget* widget, QAccessible::Role role, TAccessibleValue value)
        : QAccessibleWidget(widget, role), FValue(std::move(value)) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(FValue.Value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return FValue.Value(); }
    // A value without a setter ignores writes; otherwise input is clamped, so 9 with a maximum of
    // 5 sets 5 and -2 sets 0.
    void setCurrentValue(const QVariant& value) override {
        if (FValue.SetValue)
            FValue.SetValue(std::clamp(value.toInt(), 0, FValue.Maximum()));
    }
    QVariant maximumValue() const override { return FValue.Maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TAccessibleValue FValue;
};

QAccessibleInterface* ValueAccessibleFactory(const QString& className, QObject* object) {
    const auto it = Registry().constFind(className);
    // Unregistered classes and non-widgets return null, leaving them to other factories.
    if (it == Registry().constEnd() || object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The describer runs for each interface Qt creates, so its functions are bound to that widget.
    return new TValueAccessible(widget, it->Role, it->Describe(widget));
}

} // namespace

void RegisterAccessibleValue(const char* className, QAccessible::Role role,
                             std::function<TAccessibleValue(QWidget*)> describe) {
    static const bool installed = [] {
        QAccessible::installFactory(ValueAccessibleFactory);
        return true;
    }();
    (void)installed;
    // Inserting under an existing name replaces that class's entry.
    Registry().insert(QString::fromLatin1(className), TEntry{role, std::move(describe)});
}
