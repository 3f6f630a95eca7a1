#pragma once
// The labels of the now-playing readout: station name, genre/network/country line, web site
// link and notification line, inside a flat-bordered panel that fills its parent.
// Threading: main thread only.

#include <QFrame>

class TElidedLabel;
class TLinkLabel;

class TFrameReadoutLabels : public QFrame {
    Q_OBJECT
public:
    explicit TFrameReadoutLabels(QWidget* parent = nullptr);

    QFrame* panelLabels;
    TElidedLabel* lbStation;
    TElidedLabel* lbStationAux;
    TLinkLabel* lbWebsite;
    TElidedLabel* lbNotify;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyFonts();
};
