#pragma once

#include "properties/PropertyBar_Print.h"

class PrintController;
class PrintWidget_Print;

// Hands the print page's builders to the card widgets below it; the shell
// calls this once at start-up, tests call it themselves.
void installPrintPagePanels();

// The side bar's hooks into the print page: the panel's, and a
// new field list and a new record mover, wired to each other.
PropertyBar_Print::PageHooks printSideBarHooks(PrintWidget_Print* panel);

// Puts the print controller's panel into the side bar with those hooks; the
// print page's frame takes this as its panel hand-over.
void handOverPrintPanel(PrintController* controller, PropertyBar_Print* bar);
