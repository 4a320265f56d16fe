#pragma once

// Registers the compiled pictures of the dialog kit, the styles and the
// shell's bars (kit.qrc). The program's entry calls it once; so do tests.
void initKitResources();
