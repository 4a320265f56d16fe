// Printing committed faces, the test cards, print begin and end, and the
// stepwise print that waits for the printer between panels.
#pragma once

namespace t710 {

namespace VTDRAW {
class FilmFactory;
}

int T710PrintImageNewOrg(const char* front, const char* back);
int T710PrintImageImprOrg(const char* face);
int T710PrePrintImageOrg(const char* front, const char* back);
int T710PrintTestCardOrg();
int T710PrintTechTestCardOrg();
int T710PrintBeginOrg(unsigned char turnover);
int T710PrintEndOrg();
// Polls (every 400 ms of the library clock, at most 300 times) until the
// printer reports the main status; an error status ends it at once.
int T710CheckStatus(unsigned int expectedMain);

}  // namespace t710
