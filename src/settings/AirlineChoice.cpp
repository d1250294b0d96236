#include "settings/AirlineChoice.h"

#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "shared/AirlineTable.h"
#include "shared/MainToolbar.h"
#include "shared/modSprache.h"

#include <array>

namespace quillfare::settings {
namespace {

const QString rosterKey = QStringLiteral("mnuoutlook");

// The roster button is addressed by its key: once the main window's start-up
// step has removed it (a code without a reader), the first button is "Exit",
// whose picture must not turn into an airline's roster picture.
void setRosterPicture(MainToolbar* toolbar, int picture)
{
    if (!toolbar || picture == 0)
        return;
    const int index = int(toolbar->buttonKeys().indexOf(rosterKey));
    if (index >= 0)
        toolbar->setPicture(index + 1, picture);
}

// The aircraft types in row order.
std::array<QString*, AircraftTypeRows> typeBoxes(Store& s)
{
    return {&s.Text18, &s.Text19, &s.Text20, &s.Text25, &s.Text28, &s.Text2};
}

} // namespace

TypedCodeOutcome TypedCodeStep(const QString& code, MainToolbar* toolbar)
{
    TypedCodeOutcome outcome;
    const airlines::Airline* airline = airlines::FindAirline(code);
    const airlines::TypedCodeStep* step =
        airline && airline->typed.hasRow ? &airline->typed : nullptr;

    if (step) {
        Setup().txttlcal = step->carrierCode;
        setRosterPicture(toolbar, step->rosterPicture);
        outcome.markedRows = step->markedRows;
        if (step->keepsToolbarButtons && !step->portalPictures)
            return outcome; // DLH, LCA: the step ends here
    }
    if (!toolbar)
        return outcome;
    if (step && step->portalPictures) {
        // Setting a picture on a position that is gone does nothing.
        toolbar->setPicture(3, 51);
        toolbar->setPicture(4, 51);
        return outcome;
    }
    for (const char* key : {"AIMS", "Mail", "mnusep1"})
        toolbar->removeButton(QString::fromLatin1(key));
    return outcome;
}

ListChoiceOutcome ListChoiceStep(const QString& code, MainToolbar* toolbar)
{
    ListChoiceOutcome outcome;
    const airlines::Airline* airline = airlines::FindAirline(code);
    if (!airline || !airline->listed.hasRow)
        return outcome;
    const airlines::ListChoiceStep& step = airline->listed;

    Store& s = Setup();
    s.txttlcal = step.carrierCode;
    setRosterPicture(toolbar, step.rosterPicture);
    const auto boxes = typeBoxes(s);
    for (int i = 0; i < step.defaultTypes.size() && i < AircraftTypeRows; ++i)
        *boxes[std::size_t(i)] = step.defaultTypes[i];
    outcome.markedRows = step.markedRows;

    if (step.warnsAircraftType)
        ui().MsgBox(modSprache::Text(206), mb::vbExclamation | mb::vbOKOnly);
    outcome.focusType1 = step.focusType1;
    return outcome;
}

} // namespace quillfare::settings
