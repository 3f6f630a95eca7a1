// The equalizer window from the keyboard: the sliders' accessible names and values, a band
// moved with the arrow keys reaching the audio library, presets and the switch.

#include "bassEffects.h"
#include "clsEqualizer.h"
#include "frmEqualizer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BASS_EQUALIZER LibraryEqualizer() {
    BASS_EQUALIZER eq;
    BASS_GetEqualizer(&eq);
    return eq;
}

} // namespace

TEST(EqualizerWindowTest, KeyboardAndScreenReader) {
    TEqualizer equalizer;
    TEqualizerForm form(equalizer);
    form.show();
    const QStringList expected{"Pre-amp", "30 Hz", "60 Hz", "120 Hz", "240 Hz", "480 Hz",
                               "1 kHz",   "2 kHz", "4 kHz", "8 kHz",  "16 kHz"};
    for (int index = 0; index < 11; ++index)
        EXPECT_EQ(form.Slider(index)->accessibleName(),
                  expected[index] + QStringLiteral(", gain in dB"));

    // switched on from the keyboard, then the 1 kHz band up three steps
    form.EnabledBox()->setFocus();
    QTest::keyClick(form.EnabledBox(), Qt::Key_Space);
    EXPECT_TRUE(equalizer.Enabled());
    QSlider* band1k = form.Slider(6);
    band1k->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(band1k, Qt::Key_Up);
    EXPECT_EQ(LibraryEqualizer().Enabled, BASS_TRUE);
    EXPECT_EQ(LibraryEqualizer().Gains[5], 3);
    EXPECT_EQ(band1k->accessibleDescription(), QStringLiteral("+3 dB"));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(band1k);
    ASSERT_NE(access, nullptr);
    ASSERT_NE(access->valueInterface(), nullptr);
    EXPECT_EQ(access->valueInterface()->currentValue().toInt(), 3);
    EXPECT_EQ(form.PresetBox()->currentText(), QStringLiteral("Custom"));

    // a preset sets every slider
    const int rock = form.PresetBox()->findData(QStringLiteral("Rock"));
    ASSERT_GE(rock, 0);
    form.PresetBox()->setFocus();
    QTest::keyClick(form.PresetBox(), Qt::Key_Home);
    EXPECT_EQ(equalizer.MatchingPreset(), QStringLiteral("Flat"));
    while (form.PresetBox()->currentIndex() < rock)
        QTest::keyClick(form.PresetBox(), Qt::Key_Down);
    EXPECT_EQ(equalizer.MatchingPreset(), QStringLiteral("Rock"));
    EXPECT_EQ(form.Slider(0)->value(), -4);
    EXPECT_EQ(LibraryEqualizer().Gains[0], 5);

    QTest::keyClick(form.EnabledBox(), Qt::Key_Space);
    EXPECT_EQ(LibraryEqualizer().Enabled, BASS_FALSE);
}
