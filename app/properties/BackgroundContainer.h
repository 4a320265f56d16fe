#pragma once

#include <QColor>
#include <QPoint>

#include "design/face/CanvasBackground.h"
#include "documents/BackgroundImgLoadRunnable.h"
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
    // Ends the listings still running: their jobs stop at the next picture.
    ~BackgroundContainer() override;

    void setWorkSpace(WorkSpace* space);
    void refreshForCard();
    void setImageListOrientation(bool landscape);
    void loadDefaultImages();
    void loadUserImages();
    void setUserPath(const QString& path);

    QString defaultFolderPath() const { return m_defaultFolderPath; }
    QString userFolderPath() const { return m_userFolderPath; }
    bool isUserLoadIdle() const { return !m_userJob; }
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
    BackgroundImgLoadRunnable* startJob(const QString& folder, int type, int generation);
    // A listing no longer wanted: no more of it arrives, its job ends soon.
    static void stopJob(BackgroundImgLoadRunnable* job);
    void deliver(const QVector<BackgroundThumbnail>& thumbnails, int type, int generation);
    void jobFinished(int type, int generation);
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
    // The running listing of each list. A newer load stops the one before;
    // every load has its number, so what a stopped one had already sent is
    // dropped.
    BackgroundImgLoadRunnable* m_defaultJob = nullptr;
    BackgroundImgLoadRunnable* m_userJob = nullptr;
    int m_defaultGeneration = 0;
    int m_userGeneration = 0;
    QString m_runningUserFolder;
};
