/*
 * Checks that the airline chooser lists 40 entries in sorted order, that choosing an item copies
 * its text into the box, and that the OK button hides the form and leaves the text for settings to
 * read the code from.
 */
#include "settings/SettingsStore.h"
#include "ui/settings/frmAirlineSetup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quillfare;

TEST(frmAirlineSetup, SortedListAndOkLeavesTheChosenText)
{
    frmAirlineSetup f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Airlines"));
    ASSERT_EQ(f.Combo1List->count(), 40);
    EXPECT_EQ(f.Combo1List->item(0)->text(), QStringLiteral("Aer Lingus - EIN"));
    EXPECT_EQ(f.Combo1List->item(1)->text(), QStringLiteral("AeroLogic - BOX"));

    // Cleared first, so the last check can only pass if the click wrote the text.
    settings::AirlineChooserText.clear();
    const auto found = f.Combo1List->findItems(QStringLiteral("Tyrolean Airlines - TYR"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    f.Combo1List->setCurrentItem(found.front());
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("Tyrolean Airlines - TYR"));
    f.show();
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(settings::AirlineCodeFromChoice(settings::AirlineChooserText), QStringLiteral("TYR"));
}
