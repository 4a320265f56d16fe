// The steps every status and settings handler shares.
#pragma once

#include <string>

#include "status/HandlerIo.h"

namespace vtpq5x {
namespace frame {

// The handler's entry line.
void Enter(const char* handler);
// Builds the reply of result r (its text as RsltMsg, the exchange's marks
// when frames went), writes it to reply and gives r.
VTRESULT Finish(CHandlerIo& io, const std::string& cmd, VTRESULT r, std::string& reply,
                const std::string& hexSrc = std::string(), const std::string& hexRev = std::string());
// An ERROR line under the handlers' source name.
void LogFailure(const char* handler, const char* message, VTRESULT r);

}  // namespace frame
}  // namespace vtpq5x
