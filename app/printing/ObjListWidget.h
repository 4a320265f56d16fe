#pragma once

#include <QString>
#include <QStringList>

#include "design/widgets/ObjectListPanel.h"

// The "List of objects" page of one print card in the print property bar.
// Least form: the two id lists with their current rows and layers, and the
// requests of the page.
class ObjListWidget : public ObjectListPanel
{
    Q_OBJECT

public:
    ObjListWidget(const QString& title, const QString& key, QWidget* parent = nullptr)
        : ObjectListPanel(parent), m_title(title), m_key(key)
    {
    }

    QString title() const { return m_title; }
    QString key() const override { return m_key; }

    void setFrontItems(const QStringList& ids) override { m_front = ids; }
    void setBackItems(const QStringList& ids) override { m_back = ids; }
    QStringList frontItems() const { return m_front; }
    QStringList backItems() const { return m_back; }

    // The list selects the first row whose text is the id.
    void selectObject(bool isFront, const QString& id) override
    {
        const QStringList& ids = isFront ? m_front : m_back;
        (isFront ? m_frontRow : m_backRow) = ids.indexOf(id);
    }
    void clearSelection(bool isFront) override { (isFront ? m_frontRow : m_backRow) = -1; }
    void setCurrentLayer(bool isFront, const QString& name) override { (isFront ? m_frontLayer : m_backLayer) = name; }
    int currentRow(bool isFront) const { return isFront ? m_frontRow : m_backRow; }
    QString currentLayer(bool isFront) const { return isFront ? m_frontLayer : m_backLayer; }

public Q_SLOTS:
    void setCurrentText(bool isFront, QString idAndName) override { setCurrentLayer(isFront, idAndName); }
    void toggleFrontEye(int) override {}
    void toggleBackEye(int) override {}


private:
    QString m_title;
    QString m_key;
    QStringList m_front;
    QStringList m_back;
    int m_frontRow = -1;
    int m_backRow = -1;
    QString m_frontLayer;
    QString m_backLayer;
};
