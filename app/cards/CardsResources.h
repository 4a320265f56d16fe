#pragma once

// Registers the compiled pictures of the card tiles (cards.qrc), once; the
// tile widgets call it before they load a picture.
void initCardsResources();
