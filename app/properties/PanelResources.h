#pragma once

// Registers the panels' icons (line styles, outline shapes); the panels
// call it themselves, so a program or test gets them without a call of its
// own, however this code is linked.
void initPanelResources();
