#pragma once

#include <QColor>
#include <QPoint>

#include "design/face/CanvasBackground.h"
#include "pavo/PavoContainer.h"

class Canvas;
class PavoButton;
class PavoCheckBox;
class PavoColorButton;
class PavoComboBox;
class PavoImageList;
class PavoLabel;
class QListWidgetItem;
class QStackedWidget;
class WorkSpace;

// The "Background" face of the property bar: a plain colour or an image
// from the program's or the user's background folder for the face shown,
// and its print-background flag. Thumbnails are built by pool jobs.
class BackgroundContainer : public PavoContainer
{
    Q_OBJECT

public:
    explicit BackgroundContainer(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space);
    void refreshForCard();
    void setImageListOrientation(bool landscape);
    void loadDefaultImages();
    void loadUserImages();
    void setUserPath(const QString& path);

    QString defaultFolderPath() const { return m_defaultFolderPath; }
    QString userFolderPath() const { return m_userFolderPath; }
    bool isUserLoadIdle() const { return m_userLoadIdle; }
    PavoCheckBox* printBackgroundCheck() const { return m_printBackgroundCheck; }
    PavoComboBox* backgroundTypeCombo() const { return m_backgroundTypeCombo; }
    QStackedWidget* pages() const { return m_pages; }
    QWidget* colorPage() const { return m_colorPage; }
    QWidget* defaultFolderPage() const { return m_defaultFolderPage; }
    QWidget* userFolderPage() const { return m_userFolderPage; }
    PavoColorButton* whiteColorButton() const { return m_whiteColorButton; }
    PavoColorButton* moreColorButton() const { return m_moreColorButton; }
    PavoImageList* defaultImageList() const { return m_defaultImageList; }
    PavoImageList* userImageList() const { return m_userImageList; }
    PavoButton* refreshButton() const { return m_refreshButton; }
    PavoButton* browseButton() const { return m_browseButton; }
    PavoLabel* userPathLabel() const { return m_userPathLabel; }

public Q_SLOTS:
    void onCardSurfaceChanged();
    void onBackgroundTypeChanged();
    void onSelectUserPathButtonClicked();
    void onRefreshButtonClicked();
    void onWhiteBackgroundColorSelected();
    void onMoreBackgroundColorSelected(QColor color);
    void onDefaultBackgroundSelected();
    void onUserBackgroundSelected();
    void onPrintFlagChanged();
    void setBgUndoStack(Canvas* canvas, CanvasBackground oldBgInfo);
    void updateLoadImgProgress(QListWidgetItem* item, int type);

Q_SIGNALS:
    void colorPopupRequest(PavoColorButton* colorButton, QPoint pos, QColor color);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startJob(const QString& folder, int type, int generation);
    void deliver(QListWidgetItem* item, int type, int generation);
    void setColour(const QColor& color);
    void pickImage(PavoImageList* list, bool userFolder);

    WorkSpace* workSpace = nullptr;
    QString m_defaultFolderPath;
    QString m_userFolderPath;
    PavoCheckBox* m_printBackgroundCheck;
    PavoComboBox* m_backgroundTypeCombo;
    QStackedWidget* m_pages;
    QWidget* m_colorPage;
    PavoColorButton* m_whiteColorButton;
    PavoColorButton* m_moreColorButton;
    QWidget* m_defaultFolderPage;
    PavoImageList* m_defaultImageList;
    QWidget* m_userFolderPage;
    PavoButton* m_refreshButton;
    PavoLabel* m_userPathLabel;
    PavoButton* m_browseButton;
    PavoImageList* m_userImageList;
    bool m_userLoadIdle = true;
    // Every load has its number; items of a load that a newer one replaced
    // are dropped, and a user folder asked for while a job runs is loaded
    // when that job ends.
    int m_defaultGeneration = 0;
    int m_userGeneration = 0;
    bool m_userLoadPending = false;
    QString m_runningUserFolder;
};
