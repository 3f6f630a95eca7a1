#pragma once
// The Preferences dialog: the pages a listener needs first (Playback, Startup, Network, Display,
// Search, Extras), then "Advanced" with the rest beneath it; pages without settings are left
// out. Each page is built from its option groups' property tables: a check box for a switch, a
// number box within the setting's range, a text box, a list for an enumeration and a row of
// check boxes for a set, each with a label in plain words and a one-line explanation (tooltip
// and accessible description). The dialog edits a copy of the options; OK copies it back (the
// caller saves), Cancel leaves the options untouched. "Restore defaults" puts the shown page
// back to its defaults. Settings that act only from the next start, or that this version only
// stores, say so. Opens on the page used last; keeps its position in the form-state store.
// Threading: main thread.

#include <QDialog>

#include <memory>
#include <vector>

#include "clsPreferenceTexts.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TOptions;
class TRadioOptions;
struct TPropInfo;

class TPreferencesForm : public QDialog {
    Q_OBJECT
public:
    // Edits a copy of `options`, which changes only when the dialog is accepted.
    explicit TPreferencesForm(TRadioOptions& options, QWidget* parent = nullptr);
    ~TPreferencesForm() override;

    static QString FormStateSection() { return QStringLiteral("TPreferencesForm"); }

    // The page titles and names, in the order shown (a page beneath another after it).
    QStringList PageTitles() const;
    QStringList PageNames() const;
    void ShowPage(int index);
    void ShowPage(const QString& name);
    int CurrentPage() const;
    QString CurrentPageName() const;
    QTreeWidget* PageList() const { return tvPages; }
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
    struct TPage;
    void BuildLayout();
    // The page's widget, or nullptr when none of its groups has a setting to show.
    QWidget* BuildPage(const TPreferencesPageInfo& info, int page);
    // Adds the rows of a group's settings to `form`; false when it has none to show.
    bool AddGroupRows(QFormLayout* form, int page, TOptionGroup group);
    QWidget* BuildEditor(int page, TOptionGroup group, TOptions* work, const TPropInfo& prop);
    void PageChosen();

    TRadioOptions& FOptions;
    std::unique_ptr<TRadioOptions> FWork;
    std::vector<std::unique_ptr<TEditor>> FEditors;
    std::vector<TPage> FPageList;
    QTreeWidget* tvPages = nullptr;
    QStackedWidget* FPages = nullptr;
    QPushButton* btRestoreDefaults = nullptr;
};
