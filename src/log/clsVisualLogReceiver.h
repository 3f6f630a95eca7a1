#pragma once
// The receiver behind the activity log window: keeps every message of the run and shows those
// at or above the display level (the debug option VisualLogLevel) in the window while one is
// connected.
// Threading: main thread.

#include "gfLogEx.h"

#include <functional>

class TRadioOptions;

// What the activity log window offers the receiver.
class IVisualLogWindow {
public:
    virtual ~IVisualLogWindow() = default;
    // Appends a row for the packet (only read) and brings it into view.
    virtual void AddPacket(const TLogMsgPacket& packet) = 0;
    virtual void ClearDisplay() = 0;
    // Bracket around bulk changes of the list.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual TLogLevel Level() const = 0;
    // Stores the level and fires the level-change notification.
    virtual void SetLevel(TLogLevel level) = 0;
    // The notification fired after the display level changed; an empty one unsubscribes.
    virtual void SetOnLogLevelChange(std::function<void()> handler) = 0;
    // Focuses the message list.
    virtual void FocusList() = 0;
};

class TVisualLogReceiver : public TLogReceiver {
public:
    // Created disabled, receiving every level. `options`: where the display level is kept;
    // none: RadioOptions().
    explicit TVisualLogReceiver(TRadioOptions* options = nullptr);
    ~TVisualLogReceiver() override;

    int Count() const { return static_cast<int>(FEntries.size()); }
    const TLogMsgPacket& Entry(int index) const {
        return *FEntries.at(static_cast<std::size_t>(index));
    }
    bool Connected() const { return FLogForm != nullptr; }

    // Ignored when already connected. Subscribes to the window's level changes and fills it.
    void Connect(IVisualLogWindow* logForm);
    // Forgets the window; the stored messages stay.
    void Disconnect();
    // Focuses the window's list; errors are ignored.
    void GiveFocus();

    TLogLevel DisplayLogLevel() const;
    // Stores the option and, when connected, sets the window's level.
    void SetDisplayLogLevel(TLogLevel level);

    // Clears the window and adds every stored message at or above the display level.
    void RefillDisplay();

protected:
    void DoReceivePacket(const TLogMsgPacket& packet) override;
    // A new minimum level becomes the display level; the receiver keeps receiving everything.
    void MinLevelChanged() override;

private:
    TRadioOptions& Options() const;

    std::vector<std::unique_ptr<TLogMsgPacket>> FEntries;
    IVisualLogWindow* FLogForm = nullptr; // not owned
    TRadioOptions* FOptions;
};
