// Composite queries: one question about the printer answered by the VQ4100's
// own command, or on the other series by calling other handlers in process
// and copying keys of their replies.
#pragma once

#include <string>
#include <vector>

#include "io/CmdDataField.h"
#include "status/HandlerIo.h"

namespace vtpq5x {

namespace composite {

// Field renderings of the direct series.
enum Form { kTyped = 0, kNumeric = 4, kVersion = 100, kRibbonName, kFilmDesc };

struct DirectField {
    const char* out;    // key behind "RtnDetail|"
    const char* field;  // answer field
    int form;
};

struct SubCall {
    const char* request;  // exact request text, e.g. {"Cmd":"GetPrtInfo3"}
    const char* name;     // the target's command name, for the log
    StatusHandler fn;
    const char* onlySeries = nullptr;  // runs on this series alone
};

struct Gathered {
    const char* out;
    int sub;          // index into the sub-calls
    const char* key;  // key behind "RtnDetail|" of that sub-call's reply
    bool always;      // written even when empty
    int overSub = -1;                // when that sub-call ran, its value replaces (even empty)
    const char* overKey = nullptr;
    const char* fallback = nullptr;  // key of the same sub-call read when the value is empty
};

struct Query {
    const char* name;
    std::vector<DirectField> direct;
    // Direct fields the command requires, in the order its message names
    // them; empty when none is required.
    std::vector<const char*> required;
    std::vector<SubCall> subs;
    std::vector<Gathered> gathered;
};

VTRESULT Run(CHandlerIo& io, std::string& reply, const Query& q);

}  // namespace composite

}  // namespace vtpq5x
