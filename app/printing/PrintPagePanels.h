#pragma once

// Hands the print page's builders to the card widgets below it; the shell
// calls this once at start-up, tests call it themselves.
void installPrintPagePanels();
