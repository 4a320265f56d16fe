/*
 * Passes the four constructor arguments into the preset's fields, unchecked and unconverted.
 */
#include "cards/CardProperty.h"

CardProperty::CardProperty(const QString& name, double firstValue, double widthMm, double heightMm)
    : m_name(name), m_firstValue(firstValue), m_widthMm(widthMm), m_heightMm(heightMm)
{
}
