#pragma once

#include <QString>

#include "design/workspace/CardSizeRequest.h"

// A card-size preset of the new-card definition: its name and three
// values, the first kept for the card pages, then the width and the height
// in millimetres.
// Least form: the values and the size the design work space takes from it.
class CardProperty : public CardSizeRequest
{
public:
    CardProperty() = default;
    CardProperty(const QString& name, double firstValue, double widthMm, double heightMm);

    QString name() const { return m_name; }
    double firstValue() const { return m_firstValue; }
    double widthMm() const override { return m_widthMm; }
    double heightMm() const override { return m_heightMm; }

private:
    QString m_name;
    double m_firstValue = 0.0;
    double m_widthMm = 85.6;
    double m_heightMm = 53.98;
};
