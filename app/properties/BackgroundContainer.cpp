/*
 * Edits the background of the shown face and fills two thumbnail lists from folders. Each listing
 * runs as a job on the global thread pool and reports back through queued signals, so the widgets
 * are touched on the panel's own thread. A generation number per list travels with each job, and
 * deliver() and jobFinished() drop whatever carries an old one. Colour and image changes follow
 * one pattern: copy the old background, change the face, then push a command holding old and new.
 * Type 0 means the default list and type 1 the user list throughout.
 */
#include "properties/BackgroundContainer.h"

#include <QDebug>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "common/jobs/PoolImageTask.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/BackgroundCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "documents/BackgroundImgLoadRunnable.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "pavo/PavoColorButton.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoImageList.h"
#include "pavo/PavoLabel.h"

BackgroundContainer::BackgroundContainer(QWidget* parent)
    : PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("1"), QStringLiteral("#d3d3d3"), QStringLiteral("0"),
                    QStringLiteral("0"), parent)
{
    setContentMargin(0, 0, 0, 0);
    setSpacing(0);

    addSpacing(LenConverter::remToPx(1.25));
    auto* printRow = new QHBoxLayout;
    printRow->addSpacing(LenConverter::remToPx(1.8));
    m_printBackgroundCheck = new PavoCheckBox(tr("Print Background"), this);
    printRow->addWidget(m_printBackgroundCheck);
    printRow->addStretch();
    addLayout(printRow);

    addSpacing(LenConverter::remToPx(1.25));
    auto* typeRow = new QHBoxLayout;
    m_backgroundTypeCombo = new PavoComboBox(0, this);
    m_backgroundTypeCombo->setFixedWidth(LenConverter::remToPx(25));
    // The order matters: onCardSurfaceChanged() and onBackgroundTypeChanged() use these positions,
    // 0 for colour, 1 for the default folder and 2 for the user folder.
    m_backgroundTypeCombo->addItem(QIcon(), tr("Color"));
    m_backgroundTypeCombo->addItem(QIcon(), tr("Default Folder"));
    m_backgroundTypeCombo->addItem(QIcon(), tr("User Folder"));
    typeRow->addWidget(m_backgroundTypeCombo, 0, Qt::AlignHCenter);
    addLayout(typeRow);

    addSpacing(LenConverter::remToPx(1));
    m_pages = new QStackedWidget(this);
    addWidget(m_pages);

    m_colorPage = new QWidget(m_pages);
    auto* colorLayout = new QVBoxLayout(m_colorPage);
    colorLayout->setAlignment(Qt::AlignHCenter);
    auto* whiteLabel = new QLabel(tr("White Color"), m_colorPage);
    whiteLabel->setAlignment(Qt::AlignCenter);
    m_whiteColorButton = new PavoColorButton(QColor(255, 255, 255, 255), m_colorPage);
    m_whiteColorButton->setRemSize(10.5, 6.67);
    auto* moreLabel = new QLabel(tr("More Color"), m_colorPage);
    moreLabel->setAlignment(Qt::AlignCenter);
    m_moreColorButton = new PavoColorButton(QColor(QStringLiteral("#000000")), m_colorPage);
    m_moreColorButton->setRemSize(10.5, 6.67);
    colorLayout->addWidget(whiteLabel, 0, Qt::AlignHCenter);
    colorLayout->addWidget(m_whiteColorButton, 0, Qt::AlignHCenter);
    colorLayout->addSpacing(LenConverter::remToPx(2));
    colorLayout->addWidget(moreLabel, 0, Qt::AlignHCenter);
    colorLayout->addWidget(m_moreColorButton, 0, Qt::AlignHCenter);
    colorLayout->addStretch();
    m_pages->addWidget(m_colorPage);

    m_defaultFolderPage = new QWidget(m_pages);
    auto* defaultLayout = new QVBoxLayout(m_defaultFolderPage);
    m_defaultImageList = new PavoImageList(m_defaultFolderPage);
    m_defaultImageList->setRemWidth(27);
    defaultLayout->addWidget(m_defaultImageList);
    m_pages->addWidget(m_defaultFolderPage);

    m_userFolderPage = new QWidget(m_pages);
    auto* userLayout = new QVBoxLayout(m_userFolderPage);
    auto* pathRow = new QHBoxLayout;
    m_userFolderPath = WorkSpace::lastImageDirectory();
    m_userPathLabel = new PavoLabel(m_userFolderPath, 0, m_userFolderPage);
    m_userPathLabel->setRemWidth(20);
    m_userPathLabel->setTextColor(QStringLiteral("#138765"));
    m_userPathLabel->setToolTip(m_userFolderPath);
    m_browseButton = new PavoButton(QStringLiteral("..."), 1, m_userFolderPage);
    m_browseButton->setRemSize(2.17, 2.17);
    m_refreshButton = new PavoButton(QIcon(QStringLiteral(":/common/Images/refresh.svg")), QSizeF(1.085, 1.085), 4,
                                     m_userFolderPage);
    m_refreshButton->setRemSize(2.17, 2.17);
    pathRow->addWidget(m_userPathLabel);
    pathRow->addWidget(m_browseButton);
    pathRow->addWidget(m_refreshButton);
    userLayout->addLayout(pathRow);
    m_userImageList = new PavoImageList(m_userFolderPage);
    m_userImageList->setRemWidth(27);
    userLayout->addWidget(m_userImageList);
    m_pages->addWidget(m_userFolderPage);

    // Needs both lists to exist. It also sets the default folder path, so a show event that comes
    // before any card has a folder to list.
    setImageListOrientation(true);

    // Connected last, so that filling the widgets above calls no slot; a combo box already reports
    // an index change when its first item is added. The check box uses clicked, which setChecked()
    // doesn't emit.
    connect(m_printBackgroundCheck, &QCheckBox::clicked, this, &BackgroundContainer::onPrintFlagChanged);
    connect(m_backgroundTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BackgroundContainer::onBackgroundTypeChanged);
    connect(m_whiteColorButton, &QPushButton::clicked, this, &BackgroundContainer::onWhiteBackgroundColorSelected);
    connect(m_moreColorButton, &PavoColorButton::colorChanged, this,
            &BackgroundContainer::onMoreBackgroundColorSelected);
    // Adds the button to the signal, so the receiver knows which one the chosen colour is for.
    connect(m_moreColorButton, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(m_moreColorButton, pos, color); });
    connect(m_refreshButton, &QPushButton::clicked, this, &BackgroundContainer::onRefreshButtonClicked);
    connect(m_browseButton, &QPushButton::clicked, this, &BackgroundContainer::onSelectUserPathButtonClicked);
    connect(m_defaultImageList, &QListWidget::itemSelectionChanged, this,
            &BackgroundContainer::onDefaultBackgroundSelected);
    connect(m_userImageList, &QListWidget::itemSelectionChanged, this, &BackgroundContainer::onUserBackgroundSelected);
}

// Drops the links to the earlier space first, so setting the same space twice doesn't run the
// slots twice. That earlier space must still exist at this point, as workSpace is a plain pointer.
// A null space leaves the widgets as they were.
void BackgroundContainer::setWorkSpace(WorkSpace* space)
{
    if (workSpace)
        disconnect(workSpace, nullptr, this, nullptr);
    workSpace = space;
    if (!space)
        return;
    refreshForCard();
    onCardSurfaceChanged();
    connect(space, &WorkSpace::surfaceChanged, this, &BackgroundContainer::onCardSurfaceChanged);
    connect(space, &WorkSpace::cardOrientationChanged, this, &BackgroundContainer::refreshForCard);
}

void BackgroundContainer::refreshForCard()
{
    if (!workSpace || !workSpace->cardType())
        return;
    // Orientation 0 is landscape. This must come before the load, which reads both the folder path
    // and the icon size set here.
    setImageListOrientation(workSpace->cardType()->orientation() == 0);
    loadDefaultImages();
}

// Applies to both lists, but only the default folder depends on the orientation; the user's folder
// stays the same.
void BackgroundContainer::setImageListOrientation(bool landscape)
{
    const QSizeF icon = landscape ? QSizeF(10.5, 6.67) : QSizeF(9, 13);
    const int spacing = LenConverter::remToPx(landscape ? 0.5 : 1);
    m_defaultFolderPath = Tools::applicationDirectory +
                          (landscape ? QStringLiteral("/backgrounds/landscape") : QStringLiteral("/backgrounds/portrait"));
    for (PavoImageList* list : {m_defaultImageList, m_userImageList}) {
        list->setIconRemSz(icon);
        list->setSpacing(spacing);
    }
}

BackgroundContainer::~BackgroundContainer()
{
    // Either pointer is null once its listing has ended, which stopJob() accepts.
    stopJob(m_defaultJob);
    stopJob(m_userJob);
}

// The caller stores the returned job. This works even for a job that ends at once, because its
// queued signals are handled only after control is back in the event loop, when the member is
// already set.
BackgroundImgLoadRunnable* BackgroundContainer::startJob(const QString& folder, int type, int generation)
{
    // The thumbnail size is fixed here for the whole listing, so the icon size has to be set
    // before a load starts.
    const QSize size = (type == 0 ? m_defaultImageList : m_userImageList)->iconSize();
    auto* job = new BackgroundImgLoadRunnable(folder, size, this, type);
    // Queued: the job emits on a pool thread. Its signals carry values, so
    // what is still under way when this panel goes is simply dropped.
    connect(job, &BackgroundImgLoadRunnable::thumbnailsReady, this,
            [this, generation](const QVector<BackgroundThumbnail>& thumbnails, int t) {
                // The generation is captured by value and keeps the number of this job, while the
                // member moves on with the next load.
                deliver(thumbnails, t, generation);
            },
            Qt::QueuedConnection);
    connect(job, &BackgroundImgLoadRunnable::listingFinished, this,
            [this, generation](int t) { jobFinished(t, generation); }, Qt::QueuedConnection);
    // Started after both connections, so no signal can be emitted before there is a receiver.
    QThreadPool::globalInstance()->start(job);
    return job;
}

void BackgroundContainer::stopJob(BackgroundImgLoadRunnable* job)
{
    if (!job)
        return;
    job->stop();
    // tryTake() succeeds only for a job still waiting in the queue. It will then never run and is
    // ours to delete. One that has already started can't be deleted here and goes to dispose(). In
    // both cases the caller must not use its pointer again.
    if (QThreadPool::globalInstance()->tryTake(job))
        delete job;
    else
        RunnablePrototype::dispose(job);
}

void BackgroundContainer::jobFinished(int type, int generation)
{
    // A listing replaced after it had ended was let go when it was replaced.
    BackgroundImgLoadRunnable*& job = type == 0 ? m_defaultJob : m_userJob;
    // If listing 3 was replaced by 4, a late end signal from 3 fails this test. Without it, the
    // job of listing 4 would be disposed of while still running.
    if (!job || generation != (type == 0 ? m_defaultGeneration : m_userGeneration))
        return;
    RunnablePrototype::dispose(job);
    job = nullptr;
    updateLoadImgProgress(nullptr, type);
}

// Always starts over, even if a listing is running. Raising the generation makes batches of the
// old job that are still queued count as outdated, so they can't land in the emptied list.
void BackgroundContainer::loadDefaultImages()
{
    stopJob(m_defaultJob);
    m_defaultImageList->clear();
    m_defaultJob = startJob(m_defaultFolderPath, 0, ++m_defaultGeneration);
}

void BackgroundContainer::loadUserImages()
{
    // The folder being listed is the one asked for: nothing to add.
    if (m_userJob && m_runningUserFolder == m_userFolderPath)
        return;
    stopJob(m_userJob);
    m_userImageList->clear();
    m_runningUserFolder = m_userFolderPath;
    m_userJob = startJob(m_userFolderPath, 1, ++m_userGeneration);
}

void BackgroundContainer::deliver(const QVector<BackgroundThumbnail>& thumbnails, int type, int generation)
{
    if (generation != (type == 0 ? m_defaultGeneration : m_userGeneration))
        return;
    for (const BackgroundThumbnail& thumbnail : thumbnails) {
        auto* item = new QListWidgetItem;
        // The job delivers a QImage and the pixmap is made here, because QPixmap belongs to the
        // GUI thread.
        item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(thumbnail.image)));
        // pickImage() reads the path back from this role.
        item->setData(Qt::UserRole, thumbnail.path);
        updateLoadImgProgress(item, type);
    }
}

// addItem() hands the item to the list, which then owns it. An item of another type is deleted,
// and the null that jobFinished() passes has no effect.
void BackgroundContainer::updateLoadImgProgress(QListWidgetItem* item, int type)
{
    if (type == 0 && item)
        m_defaultImageList->addItem(item);
    else if (type == 1 && item)
        m_userImageList->addItem(item);
    else
        delete item;
}

void BackgroundContainer::showEvent(QShowEvent* event)
{
    PavoContainer::showEvent(event);
    // An empty list is the sign that a load is needed, so a folder without pictures is listed
    // again at each show. The user list is first filled here unless a path was set earlier.
    if (m_defaultImageList->count() == 0)
        loadDefaultImages();
    if (m_userImageList->count() == 0)
        loadUserImages();
}

void BackgroundContainer::onCardSurfaceChanged()
{
    Canvas* face = workSpace ? workSpace->currentCanvas() : nullptr;
    if (!face)
        return;
    // Signals are blocked because the widgets are only being matched to the face. The earlier
    // blocking state is kept and put back, rather than simply switched off.
    const bool checkBlocked = m_printBackgroundCheck->blockSignals(true);
    const bool comboBlocked = m_backgroundTypeCombo->blockSignals(true);
    m_printBackgroundCheck->setChecked(face->isPrintBackground());
    // Colour mode wins over the folder flag. A face with an image and nFolder() set gives index 2,
    // without it index 1.
    m_backgroundTypeCombo->setCurrentIndex(face->isColorMode() ? 0 : (face->nFolder() ? 2 : 1));
    // Called by hand, since the blocked combo box can't announce its new index.
    onBackgroundTypeChanged();
    m_backgroundTypeCombo->blockSignals(comboBlocked);
    m_printBackgroundCheck->blockSignals(checkBlocked);
}

// Only turns the page; the face keeps its background until a colour or picture is picked. Index 0
// and an empty choice (-1) both lead to the colour page.
void BackgroundContainer::onBackgroundTypeChanged()
{
    switch (m_backgroundTypeCombo->currentIndex()) {
    case 1:
        m_pages->setCurrentWidget(m_defaultFolderPage);
        break;
    case 2:
        m_pages->setCurrentWidget(m_userFolderPage);
        break;
    default:
        m_pages->setCurrentWidget(m_colorPage);
        break;
    }
}

// Written straight to the face; no command is pushed here, unlike for colours and images.
void BackgroundContainer::onPrintFlagChanged()
{
    if (Canvas* face = workSpace ? workSpace->currentCanvas() : nullptr)
        face->setIsPrintBackground(m_printBackgroundCheck->isChecked());
}

void BackgroundContainer::setColour(const QColor& color)
{
    Canvas* face = workSpace ? workSpace->currentCanvas() : nullptr;
    if (!face)
        return;
    // Must be copied before the change, as setBgUndoStack() reads the new state from the face
    // afterwards.
    const CanvasBackground old = face->background();
    face->setBackgroundColor(color);
    setBgUndoStack(face, old);
}

void BackgroundContainer::onWhiteBackgroundColorSelected() { setColour(Qt::white); }

void BackgroundContainer::onMoreBackgroundColorSelected(QColor color) { setColour(color); }

void BackgroundContainer::pickImage(PavoImageList* list, bool userFolder)
{
    Canvas* face = workSpace ? workSpace->currentCanvas() : nullptr;
    QListWidgetItem* item = list->currentItem();
    if (!face || !item)
        return;
    const QString path = item->data(Qt::UserRole).toString();
    if (!userFolder)
        qDebug() << path << ":bgFileName";
    // Read on the pool; a later pick wins, the panel going drops it.
    QPointer<Canvas> target(face);
    PoolImageTask::of(this)->requestColourTransform(path, [this, target, userFolder](const QImage &image) {
        if (!target || image.isNull())
            return;
        // Read when the image arrives and not at the click, so the old state is the one right
        // before this change. Both setters run before the command takes the new state.
        const CanvasBackground old = target->background();
        target->setBackgroundImage(image);
        target->setNFolder(userFolder);
        setBgUndoStack(target, old);
    });
}

void BackgroundContainer::onDefaultBackgroundSelected() { pickImage(m_defaultImageList, false); }

void BackgroundContainer::onUserBackgroundSelected() { pickImage(m_userImageList, true); }

// Call it after the face has changed: the new state is taken from the canvas here. Without a
// manager the change stays but gets no command.
void BackgroundContainer::setBgUndoStack(Canvas* canvas, CanvasBackground oldBgInfo)
{
    ObjManage* manage = workSpace ? workSpace->objManage() : nullptr;
    if (!canvas || !manage)
        return;
    manage->pushCommand(new BackgroundCommand(canvas, oldBgInfo, canvas->background()));
}

void BackgroundContainer::setUserPath(const QString& path)
{
    m_userFolderPath = path;
    // An empty path is shown in the label but not remembered as the last directory.
    if (!path.isEmpty())
        WorkSpace::setLastImageDirectory(path);
    m_userPathLabel->setText(path);
    m_userPathLabel->setToolTip(path);
    loadUserImages();
}

void BackgroundContainer::onSelectUserPathButtonClicked()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Select Background Image Directory"),
                                                          m_userFolderPath, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the current folder stays.
    if (dir.isEmpty())
        return;
    setUserPath(dir);
    loadUserImages();
}

void BackgroundContainer::onRefreshButtonClicked()
{
    if (m_userFolderPath.isEmpty())
        return;
    // Takes the remembered directory again, which may differ from the one shown. A changed folder
    // replaces a running listing; an unchanged one lets it go on.
    m_userFolderPath = WorkSpace::lastImageDirectory();
    m_userPathLabel->setText(m_userFolderPath);
    m_userPathLabel->setToolTip(m_userFolderPath);
    loadUserImages();
}
