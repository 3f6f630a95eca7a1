#pragma once
// The Preferences dialog: one page per option group, in group order, built from the groups'
// property tables: a check box for a switch, a number box within the setting's range, a text
// box, a list for an enumeration and a row of check boxes for a set. The dialog edits a copy of
// the options; OK copies it back (the caller saves), Cancel leaves the options untouched.
// "Restore defaults" puts the shown page back to its defaults. Settings that act only from the
// next start say so. Keeps its position in the form-state store.
// Threading: main thread.

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TOptions;
class TRadioOptions;
struct TPropInfo;

// "VUMeterRefreshIntervalMS" -> "VU meter refresh interval (ms)", "hpMostRecent" -> "Most
// recent" (an enumeration value loses its lower-case prefix).
QString ReadableOptionName(const QString& name);
QString ReadableEnumValueName(const QString& name);

class TPreferencesForm : public QDialog {
    Q_OBJECT
public:
    // Edits a copy of `options`, which changes only when the dialog is accepted.
    explicit TPreferencesForm(TRadioOptions& options, QWidget* parent = nullptr);
    ~TPreferencesForm() override;

    static QString FormStateSection() { return QStringLiteral("TPreferencesForm"); }

    // The page titles, in group order.
    QStringList PageTitles() const;
    void ShowPage(int index);
    int CurrentPage() const;
    // The editor of a setting on its page (object name "<group property>.<setting>", e.g.
    // "Display.VUMeterRefreshIntervalMS"), or nullptr.
    QWidget* Editor(const QString& objectName) const;
    // The options being edited (copied back by accept()).
    TRadioOptions& WorkingCopy() const { return *FWork; }
    QPushButton* RestoreDefaultsButton() const { return btRestoreDefaults; }

    // Puts the current page's settings back to their defaults.
    void RestoreDefaults();
    void accept() override;

protected:
    void done(int result) override;

private:
    struct TEditor;
    void BuildLayout();
    QWidget* BuildPage(int group);
    QWidget* BuildEditor(int group, TOptions* work, const TPropInfo& prop);
    void LoadEditors(int group);

    TRadioOptions& FOptions;
    std::unique_ptr<TRadioOptions> FWork;
    std::vector<std::unique_ptr<TEditor>> FEditors;
    QListWidget* lbPages = nullptr;
    QStackedWidget* FPages = nullptr;
    QPushButton* btRestoreDefaults = nullptr;
};
