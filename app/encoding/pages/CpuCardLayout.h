#pragma once

#include <QString>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The shared layout of the two CPU-card pages: labelled field rows above
// a row of the four action buttons.
namespace CpuCardLayout {

QLineEdit* addFieldRow(QVBoxLayout* rows, const QString& label);
// Inject Card, Full Reset, Send, Eject Card, in this order.
void addButtonRow(QVBoxLayout* main, QPushButton* (&buttons)[4], const QString (&texts)[4]);
QVBoxLayout* mainLayout(QWidget* page);

} // namespace CpuCardLayout
