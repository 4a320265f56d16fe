/*
 * Puts a search button inside a line edit and reports the text when the button is clicked. The
 * constructor has buildUi() choose the sizes and create both widgets, and can label and connect
 * the button only after that.
 */
#include "common/dialogs/InputSearchWidget.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

InputSearchWidget::InputSearchWidget(const int &type, const QString &placeholder, const QString &buttonText,
                                     QWidget *parent)
    : QWidget(parent)
    , placeholder(placeholder)
{
    buildUi(type);
    searchButton->setText(buttonText);
    connect(searchButton, &QPushButton::clicked, this, &InputSearchWidget::onClickedSearch);
}

void InputSearchWidget::buildUi(int type)
{
    struct Sizes { double editW, editH, editF, buttonW, buttonH, buttonF; };
    // The sizes of type 0, which also serve a type other than 1 or 2.
    Sizes s{270, 33, 12, 48, 33, 10};
    if (type == 1) {
        s = {522, 40, 16, 68, 40, 16};
    } else if (type == 2) {
        // Both widths grow together: the field from 270 to 350, the button from 68 to 88.
        const bool wide = Tools::languageIndex == 4 || Tools::languageIndex == 5;
        s = {wide ? 350.0 : 270.0, 33, 16, wide ? 88.0 : 68.0, 33, 16};
    }

    mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    searchLineEdit = createLineEdit(s.editW, s.editH, s.editF, placeholder, nullptr);
    searchButton = createColouredButton(s.buttonW, s.buttonH, s.buttonF, QString(), QStringLiteral("#08a174"),
                                        QStringLiteral("#13b585"), QStringLiteral("#138765"),
                                        QStringLiteral("#FFFFFF"), 3);
    searchButton->setCursor(Qt::PointingHandCursor);

    // The layout sits on the line edit itself, so the button becomes its child; the stretch in
    // front pushes it to the right end.
    buttonLayout = new QHBoxLayout(searchLineEdit);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(searchButton);
    mainLayout->addWidget(searchLineEdit);
}

void InputSearchWidget::onClickedSearch(bool)
{
    emit dosSearch(false, searchLineEdit->text().trimmed());
}
