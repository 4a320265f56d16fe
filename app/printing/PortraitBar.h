#pragma once

#include "printing/LanscapeBar.h"

// The layer bar above a portrait card's print face: the same buttons as the
// landscape column, side by side in a strip.
class PortraitBar : public LanscapeBar
{
    Q_OBJECT

public:
    explicit PortraitBar(bool isFront, QWidget* parent = nullptr);
};
