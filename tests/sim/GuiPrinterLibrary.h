// The control of the GUI tests' libVTPQ5x.so: that library holds one
// simulated printer with its magnetic module behind the USB transport and
// hands this table out through its one extra export, VTPQ5xSim_Control.
// Plain C types only, so a Qt test reaches it through dlsym.
#pragma once

#include <stdint.h>

extern "C" {

struct VTPQ5xSimControl {
    // A field of the printer's state ("ErrorStatus", "CardPos", ...).
    void (*setState)(const char* field, int64_t value);
    int64_t (*state)(const char* field);
    // Requests of one command ("MoveCard", "LoadCard", "EjectCard", ...).
    int (*requestCount)(const char* command);
    // A field of the n-th request of that command; 0 when it is missing.
    int64_t (*requestField)(const char* command, int n, const char* field);
    // The card under the magnetic head: track 1 to 3.
    void (*setCardTrack)(int track, const char* text);
    // Copies the track into out (at most capacity - 1 bytes and a zero);
    // returns its full length.
    int (*cardTrack)(int track, char* out, int capacity);
    // Module requests of this kind ("61" fetch track 1, ...) get the code.
    void (*refuseMag)(const char* cmdParam, const char* code, int times);
    // Module requests seen so far.
    int (*magRequestCount)(void);
    // Back to a fresh printer: no requests, default state, empty card.
    void (*reset)(void);
    // The next request of that command is carried out, and the connection
    // dropped instead of its answer: a printer lost at that moment.
    void (*dropAnswer)(const char* command);
    // The card in the printer is printed and put out, as the printer's
    // driver does with a print job's card.
    void (*printCardOut)(void);
    // Cards that left the printer (ejected, or printed and put out), in
    // order, with the tracks each carried then.
    int (*cardsOutCount)(void);
    // As cardTrack, for the n-th card out (from 0); -1 when there is none.
    int (*cardOutTrack)(int n, int track, char* out, int capacity);
};

typedef const VTPQ5xSimControl* (*VTPQ5xSimControlFn)(void);
}
