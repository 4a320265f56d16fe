#pragma once

// The whole UI kit.
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoExpandable.h"
#include "pavo/PavoImageList.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoTools.h"
