#pragma once

#include "design/widgets/FieldListPanel.h"

// The record fields of the print property bar. Least form: its two requests.
class FieldListWidget : public FieldListPanel
{
    Q_OBJECT

public:
    explicit FieldListWidget(QWidget* parent = nullptr) : FieldListPanel(parent) {}
};
