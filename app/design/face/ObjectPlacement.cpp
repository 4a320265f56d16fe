/*
 * Steps a column down before returning its top: from -3.5 by 8.5, the first is 5.
 */
#include "design/face/ObjectPlacement.h"

void ObjectPlacement::setWidth(double w)
{
    m_width = w;
    m_secondColumnLeft = w * 0.5 + 5;
}

double ObjectPlacement::nextFirstColumnTop()
{
    m_firstColumnTop += m_rowStep;
    return m_firstColumnTop;
}

double ObjectPlacement::nextSecondColumnTop()
{
    m_secondColumnTop += m_rowStep;
    return m_secondColumnTop;
}
