#pragma once

class Canvas;

// What one printed card does to the counters of a face, the same for the
// print job's copy and for the card on screen: a counter text and a barcode
// whose content is its counter step by their own increment and stay within
// their minimum and maximum; then every text and every barcode shows its
// content anew, so the next card draws and encodes the next value. True
// when a counter's value changed.
bool stepFaceCounters(Canvas* face);
