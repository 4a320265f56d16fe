#pragma once

#include "properties/PropertyBar_Print.h"

class PrintController;
class PrintWidget_Print;

// Hands the print page's builders to the card widgets below it; the shell
// calls this once at start-up, tests call it themselves.
void installPrintPagePanels();

// The side bar's parts that live on the print page: the panel's hooks, a
// new field list and a new record mover, wired to each other.
PropertyBar_Print::PageParts printSideBarParts(PrintWidget_Print* panel);

// Puts the print controller's panel into the side bar with those parts; the
// print page's frame takes this as its panel hand-over.
void handOverPrintPanel(PrintController* controller, PropertyBar_Print* bar);
