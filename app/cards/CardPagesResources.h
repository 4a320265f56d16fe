#pragma once

// Registers the compiled pictures of the card list pages (cardpages.qrc),
// once; the pages call it before they load a picture.
void initCardPagesResources();
