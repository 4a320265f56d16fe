#pragma once

// A request to resize the open card, as the card pages hand it down: only
// the width and the height in millimetres are read here.
class CardSizeRequest
{
public:
    virtual ~CardSizeRequest() = default;
    virtual double widthMm() const = 0;
    virtual double heightMm() const = 0;
};
