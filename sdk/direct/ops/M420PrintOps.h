// Printing the committed faces of the calling thread on the card inside the
// printer: the pre-checks, the ribbon object of the printer's ribbon, and
// the step and ready waits that follow the print.
#pragma once

namespace m420 {

int M420QePrintImageOrg(const char* szImgFront, const char* szImgBack);

// Status queries after the data went out, at most: 480 step rounds and one
// ready wait of 200 polls (250 ms each, about 170 s in all).
constexpr int kPrintWaitQueries = 480 + 200;

}  // namespace m420
