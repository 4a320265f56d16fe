#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include "properties/CardInfoExpandable.h"
#include "properties/DatabaseInfoExpandable.h"
#include "properties/PicturePart.h"

// The attribute panels of the design property bar. Least form: the three
// panels the card widget reaches.
class AttributeContainer : public QWidget
{
    Q_OBJECT

public:
    explicit AttributeContainer(QWidget* parent = nullptr)
        : QWidget(parent)
        , m_cardInfo(new CardInfoExpandable(this))
        , m_databaseInfo(new DatabaseInfoExpandable(this))
        , m_picturePart(new PicturePart(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_cardInfo);
        layout->addWidget(m_databaseInfo);
        layout->addWidget(m_picturePart);
    }

    CardInfoExpandable* cardInfoExpandable() const { return m_cardInfo; }
    DatabaseInfoExpandable* databaseInfoExpandable() const { return m_databaseInfo; }
    PicturePart* picturePart() const { return m_picturePart; }

private:
    CardInfoExpandable* m_cardInfo;
    DatabaseInfoExpandable* m_databaseInfo;
    PicturePart* m_picturePart;
};
