/*
 * Gives the shared bar its horizontal form by passing vertical as false.
 */
#include "printing/PortraitBar.h"

PortraitBar::PortraitBar(bool isFront, QWidget* parent) : LanscapeBar(isFront, false, parent) {}
