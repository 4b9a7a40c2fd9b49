#pragma once

#include "Palettes.h"
#include "PopoverFixture.h"
#include "platform/sim/LabFile.h"

#include <QApplication>

namespace glowmere::testing {

// The popover over the default lab on a light desktop (parameter false) and
// on a dark one (true); the desktop's own colours come back afterwards.
class LightAndDarkPopoverTest : public PopoverTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        light_ = QApplication::palette();
        if (GetParam()) {
            QApplication::setPalette(darkPalette());
        }
        useLab(sim::LabFile::defaultLab());
        startManager();
    }
    void TearDown() override {
        PopoverTest::TearDown();
        QApplication::setPalette(light_);
    }

private:
    QPalette light_;
};

} // namespace glowmere::testing
