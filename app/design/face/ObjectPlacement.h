#pragma once

// Where the next generated object goes: two columns moving down one step
// at a time. Millimetres.
class ObjectPlacement
{
public:
    ObjectPlacement() = default;

    void setWidth(double w);
    void setRowStep(double s) { m_rowStep = s; }
    double width() const { return m_width; }
    double rowStep() const { return m_rowStep; }
    double firstColumnLeft() const { return m_firstColumnLeft; }
    double secondColumnLeft() const { return m_secondColumnLeft; }
    double objectHeight() const { return m_objectHeight; }
    double nextFirstColumnTop();
    double nextSecondColumnTop();

private:
    double m_width = 89.41;
    double m_rowStep = 8.5;
    double m_firstColumnLeft = 5.0;
    double m_firstColumnTop = -3.5;
    double m_secondColumnLeft = 0;
    double m_secondColumnTop = -3.5;
    double m_objectHeight = 3.5;
};
