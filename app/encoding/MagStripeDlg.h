#pragma once

// Kept for older includes; the page lives with the other encoding pages.
#include "encoding/pages/MagStripeDlg.h"
