#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What a print card widget and the print property bar need of an object-list
// page; the page itself lives on the print page, which builds it.
class ObjectListPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QString key() const = 0;
    virtual void setFrontItems(const QStringList& ids) = 0;
    virtual void setBackItems(const QStringList& ids) = 0;
    virtual void selectObject(bool isFront, const QString& id) = 0;
    virtual void clearSelection(bool isFront) = 0;
    virtual void setCurrentLayer(bool isFront, const QString& name) = 0;

public Q_SLOTS:
    virtual void setCurrentText(bool isFront, QString idAndName) = 0;
    virtual void toggleFrontEye(int visible) = 0;
    virtual void toggleBackEye(int visible) = 0;

Q_SIGNALS:
    void selectFrontItem(QString textId);
    void selectBackItem(QString textId);
    void showFrontNavLayer(int layerId, QString layerName, bool isActivating);
    void showBackNavLayer(int layerId, QString layerName, bool isActivating);
    void showFrontScenceByLayerId(int layerId);
    void showBackSceneByLayerId(int layerId);
    void onChangedFrontObjListEyeVisiable();
    void onChangedBackObjListEyeVisiable();
    void onChangedFrontObjList(int layerId);
    void onChangedBackObjList(int layerId);
};
