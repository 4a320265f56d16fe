// Everything the other layers of libVTPQ5x use of the runtime.
#pragma once

#include "runtime/EnumThread.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTClock.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTDrawContextBase.h"
#include "runtime/VTErrorCode.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTMutex.h"
#include "runtime/VTThread.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
