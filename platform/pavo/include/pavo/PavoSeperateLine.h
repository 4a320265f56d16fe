#pragma once
#include "pavo/PavoInputs.h"
