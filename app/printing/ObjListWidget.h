#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "design/widgets/ObjectListPanel.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The "List of objects" of one card on the print page: both faces side by
// side, each with its layer combo ("Content" and the overlay layers), the
// eye of the chosen layer and the object ids of that layer. It knows no
// card objects; it reports choices by signals.
class ObjListWidget : public ObjectListPanel
{
    Q_OBJECT

public:
    ObjListWidget(const QString& title, const QString& key, QWidget* parent = nullptr);

    // The layer id of an entry text: the number after "_"; -1 without "_".
    static int layerIdOfEntry(const QString& entry);

    QString title() const { return m_title; }
    QString key() const override { return m_key; }

    void setLayers(const QList<QPair<int, int>>& layers);
    void setFrontList(const QStringList& ids) { fill(m_front, ids); }
    void setBackList(const QStringList& ids) { fill(m_back, ids); }
    void setFrontItems(const QStringList& ids) override { setFrontList(ids); }
    void setBackItems(const QStringList& ids) override { setBackList(ids); }
    void selectObject(bool isFront, const QString& id) override;
    void clearSelection(bool isFront) override;

    QStringList frontItems() const { return items(m_front); }
    QStringList backItems() const { return items(m_back); }
    int currentRow(bool isFront) const;
    QString currentLayer(bool isFront) const;
    QComboBox* layerCombo(bool isFront) const { return (isFront ? m_front : m_back).combo; }
    QListWidget* objectList(bool isFront) const { return (isFront ? m_front : m_back).list; }
    QStackedWidget* eyeStack(bool isFront) const { return (isFront ? m_front : m_back).eyes; }
    // The side whose row was chosen last.
    bool isFrontActive() const { return m_frontActive; }

public Q_SLOTS:
    void setCurrentLayer(bool isFront, const QString& layer) override;
    void setCurrentText(bool isFront, QString text) override;
    void toggleFrontEye(int index) override { toggleEye(m_front, index); }
    void toggleBackEye(int index) override { toggleEye(m_back, index); }

private Q_SLOTS:
    void onchangedFrontLayer(QString layer);
    void onchangedBackLayer(QString layer);

private:
    struct Side
    {
        bool isFront = true;
        QLabel* label = nullptr;
        QWidget* panel = nullptr;
        QComboBox* combo = nullptr;
        QStackedWidget* eyes = nullptr;
        QPushButton* contentEye = nullptr;
        QListWidget* list = nullptr;
    };

    QWidget* buildSide(Side& side);
    QPushButton* makeEye(Side& side, const QString& name);
    void fill(Side& side, const QStringList& ids);
    static QStringList items(const Side& side);
    void onItemChanged(Side& side, const QString& textId);
    void onLayerChanged(Side& side, const QString& layer);
    void showEye(Side& side, const QString& name);
    void toggleEye(Side& side, int index);
    void drawActive(bool frontActive);
    static void updateEyeIcon(QPushButton* eye);

    QString m_title;
    QString m_key;
    QList<QPair<int, int>> m_layers;
    Side m_front;
    Side m_back;
    bool m_frontActive = true;
};
