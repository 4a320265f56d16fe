#pragma once

// The action code of a card request, sent by a tile and carried out by the
// controller; -1 is a context menu closed without a choice.
enum Card_Context_Option : int {
    CARD_NONE = -1,
    CARD_PRINT = 0,
    CARD_DESIGN = 2,
    CARD_COPY = 4,
    CARD_CUT = 5,
    CARD_RENAME = 6,
    CARD_DELETE = 8,
    CARD_NEW = 9,
    CARD_EXPORT = 10,
    CARD_TOPPING = 11,
    CARD_UNTOPPING = 12
};
