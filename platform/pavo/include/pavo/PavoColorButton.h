#pragma once
#include "pavo/PavoColor.h"
