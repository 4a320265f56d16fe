#pragma once

// Registers the panels' icons (line styles, outline shapes); the panels
// call it themselves, so a program or test linking the static archive gets
// them without a call of its own.
void initPanelResources();
