/*
 * Opens, creates, saves and closes card tabs on the design page and the print page. A stored card
 * shown for design is read on a pool thread and then built in queued steps on the GUI thread; card
 * files and print cards open within one call. The openings under way sit in m_openings by card
 * key, and the id in each tells a late read from the current one. The close methods return the
 * operator's answer, and callers go on or stop by it. Much of the code works on a page's current
 * card, so a card is made current before it is saved or set up.
 */
#include "shell/CardLifecycle.h"

#include "binding/CardInfoExpandable.h"
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryEntry.h"
#include "cards/HistoryRecord.h"
#include "cards/NewCardByDefine.h"
#include "cards/PickupCard.h"
#include "cards/TemplateNames.h"
#include "cards/TempFolderWidget.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/PinyinConverter.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailRecord.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/widgets/CardFormatContainer.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/PictureSources.h"
#include "design/workspace/WorkSpace.h"
#include "documents/FileDataStreamHandle.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"
#include "encoding/RFIDSettings.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrinterProcess.h"
#include "properties/AlignmentBar.h"
#include "properties/AttributeContainer.h"
#include "properties/BackgroundContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/PropertyBar_Design.h"
#include "properties/PropertyBar_Print.h"
#include "properties/sources/PictureSourceDialogs.h"
#include "properties/sources/SimulatedSignaturePad.h"
#include "shell/CardStoreActions.h"
#include "shell/DatabaseBinding.h"
#include "shell/HandOver.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/PageSwitcher.h"
#include "shell/ParentTabBar.h"
#include "shell/PrintRequests.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVariant>

using namespace channel;

// The size dialog is run through runDialog, so the owner decides how a dialog is shown;
// onChangedSizeOrient takes a result of 1 as accepted.
CardLifecycle::CardLifecycle(const Pages &pages, const Parts &parts, DialogRunner runDialog, QObject *parent)
    : QObject(parent)
    , m_pages(pages)
    , m_switcher(parts.switcher)
    , m_print(parts.print)
    , m_binding(parts.binding)
    , m_store(parts.store)
    , m_runDialog(std::move(runDialog))
{
}

// For desktop "D", the key "C:\cards\Staff.PLX" becomes "C:/cards/Staff.PLX", then "Staff.PLX",
// then "Staff", and the result is "D/Staff.plx". The plain card name "Staff" gives the same path
// without passing through the path branch.
QString CardLifecycle::proposedSaveAsPath(const QString &desktop, const QString &key)
{
    // A key is a card name or a card file's path: only its last part names
    // the file, and a name of dots alone is no name.
    QString name = key;
    // One kind of separator is left after this, so a single section call finds the last part of
    // either style of path.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.contains(QLatin1Char('/'))) {
        name = name.section(QLatin1Char('/'), -1);
        // The extension is added again at the end, so the four characters of ".plx" come off here
        // in any letter case; otherwise a card file would be offered with a doubled extension.
        if (name.endsWith(QLatin1String(".plx"), Qt::CaseInsensitive))
            name.chop(4);
    }
    // The name is empty for an empty key, for a path that ends in a slash and for a file called
    // just ".plx" inside a folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("card");
    return desktop + QLatin1Char('/') + name + QStringLiteral(".plx");
}

// Writes a copy to a file the operator picks. The card's key and its saved mark are not changed
// here, so the tab still stands for the same card afterwards. A null space and a cancelled file
// dialog both end without a message.
void CardLifecycle::saveAs(WorkSpace *space, const QString &caption)
{
    if (!space)
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = saveFileDialog(nullptr, caption, proposedSaveAsPath(desktop, space->cardPath()),
                                        tr("Card File(*.plx)"));
    if (path.isEmpty())
        return;
    space->setFilePath(path);
    QString reason;
    if (!space->saveCardToFile(&reason))
        showSaveFailed(reason);
}

// The reason is filled in by the save call and can be of any length, so the size of the box is
// worked out from the text, with the usual 416 by 188 passed in.
void CardLifecycle::showSaveFailed(const QString &reason)
{
    const QString text = tr("Save failed");
    showMessageDialog(text, reason, Tips, false, messageDialogSizeFor(text, reason, Tips, false, QSize(416, 188)));
}

void CardLifecycle::onDesignSaveAsRequested()
{
    saveAs(m_pages.designWorkSpace->currentWorkSpace(), tr("Save as"));
}

void CardLifecycle::onPrintSaveAsRequested()
{
    saveAs(m_pages.printWorkSpace->currentFrontWorkSpace(), tr("Save As"));
}

// ----------------------------------------------------------- closing, quit

namespace {

// Cards that close are not handed to the print controller on their way out;
// the card current at the end is, once, unless the hold is told otherwise.
class ClosingCardsHold
{
public:
    // The hold lasts as long as the object, so each early return in a close method still releases
    // it. Holds overlap: canQuit and closeAllTabs keep one around calls that take their own, and
    // the code relies on the switcher coping with that.
    explicit ClosingCardsHold(PageSwitcher &switcher) : m_switcher(switcher) { m_switcher.holdPrintHandOver(); }
    ~ClosingCardsHold() { m_switcher.releasePrintHandOver(m_handOver); }
    // A copy would release a second time for one hold, so copying is ruled out.
    ClosingCardsHold(const ClosingCardsHold &) = delete;
    ClosingCardsHold &operator=(const ClosingCardsHold &) = delete;
    void handOverAtEnd(bool handOver) { m_handOver = handOver; }

private:
    PageSwitcher &m_switcher;
    // Stays true on an early return, so after a cancelled close the card that is still there gets
    // handed over.
    bool m_handOver = true;
};

// Closes a card's tab for the card to open on the other page, whose tab
// hands it over once it is open; false when the operator kept the tab.
template <typename Close>
bool closedForOtherPage(PageSwitcher &switcher, Close close)
{
    // The close method takes a hold of its own, which ends with a hand-over. This outer one is
    // taken first and released last, so it is still in force at that moment and ends with false if
    // the card moves on.
    ClosingCardsHold hold(switcher);
    if (close() == Cancel_Choice)
        return false;
    hold.handOverAtEnd(false);
    return true;
}

} // namespace

// Returns Cancel_Choice when the tab stays, otherwise whether the card was saved. A card without
// changes closes unasked and returns DontSave_Choice, so callers must test for Cancel_Choice and
// not for Save_Choice.
Save_Dlg_Choices CardLifecycle::onDesignTabClose(QString card)
{
    const ClosingCardsHold hold(m_switcher);
    m_switcher.navigateTo(kDesignKey);
    // The card has to be current before the question, because saveDesignCard takes no name and
    // saves whatever work space is current.
    m_switcher.onDesignTabClicked(card);
    CardWidget *widget = m_pages.designWorkSpace->findCard(card);
    WorkSpace *space = widget ? widget->designWorkSpace() : nullptr;
    // The batch dialog lets go of its card before the question, whatever the answer.
    if (m_pages.designWorkSpace->rfidSettings() && m_pages.rfidSettings)
        m_pages.rfidSettings->magStripeBatchPage()->detachWorkSpace();
    Save_Dlg_Choices answer = DontSave_Choice;
    if (space && !space->isSaved()) {
        // An answer of 0 saves and 1 discards; any other value counts as a cancel and leaves tab
        // and widget in place.
        switch (askSaveChanges()) {
        case 0:
            // A save that failed or whose name was not given keeps the tab:
            // closing it now would lose the card.
            if (!saveDesignCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    m_pages.designTab->removeCardTab(card);
    m_pages.designWorkSpace->closeCard(card);
    return answer;
}

// Follows onDesignTabClose, but a print card has two work spaces that can each hold changes. One
// question covers both, and savePrintCard then clears the mark on both.
Save_Dlg_Choices CardLifecycle::onPrintTabClose(QString card)
{
    const ClosingCardsHold hold(m_switcher);
    m_switcher.navigateTo(kPrintKey);
    m_switcher.activatePrintTab(card);
    CardWidget *widget = m_pages.printWorkSpace->findCard(card);
    WorkSpace *front = widget ? widget->printFrontWorkSpace() : nullptr;
    WorkSpace *back = widget ? widget->printBackWorkSpace() : nullptr;
    Save_Dlg_Choices answer = DontSave_Choice;
    // A face that does not exist counts as unchanged. With a saved front and a changed back the
    // question comes once; with no back the front alone decides.
    const bool frontChanged = front && !front->isSaved();
    const bool backChanged = back && !back->isSaved();
    if (frontChanged || backChanged) {
        switch (askSaveChanges()) {
        case 0:
            if (!savePrintCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    m_pages.printTab->removeCardTab(card);
    m_pages.printWorkSpace->closeCard(card);
    return answer;
}

// Closes design cards first, then print cards, and gives up at the first cancel. Cards closed by
// then stay closed: with A, B and C open and a cancel on B, A is gone, B and C remain and the
// result is false.
bool CardLifecycle::canQuit()
{
    // The sub tab bar may be absent, so it is tested before its index is read. The leave question
    // concerns the database page's first sub tab and is left out elsewhere.
    if (m_pages.subTabBar && m_pages.navigationBar->currentNavigation() == kDatabaseKey
        && m_pages.subTabBar->currentIndex() == 0)
        m_pages.infoWidget->confirmLeave();
    // Only a quit that stops leaves a card to print from.
    ClosingCardsHold hold(m_switcher);
    // The names are copied before the loop, since each close takes a tab out of the bar that
    // supplied them.
    const QStringList designCards = m_pages.designTab->cardNames();
    for (const QString &card : designCards) {
        if (onDesignTabClose(card) == Cancel_Choice)
            return false;
    }
    const QStringList printCards = m_pages.printTab->cardNames();
    for (const QString &card : printCards) {
        if (onPrintTabClose(card) == Cancel_Choice)
            return false;
    }
    hold.handOverAtEnd(false);
    return true;
}

// Each connection is unique, so calling this again for the same space does not make a slot run
// twice. Qt can only recognise duplicates between member functions, so a lambda here would lose
// that protection.
void CardLifecycle::connectDesignSpace(WorkSpace *space)
{
    TabPageCardDesign *designPage = m_pages.toolBar->cardDesign;
    connect(designPage, &TabPageCardDesign::toolChanged, space, &WorkSpace::onToolChanged,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::sceneCreateModeExit, designPage, &TabPageCardDesign::backToSelector,
            Qt::UniqueConnection);
    // The shortcut's slot saves the current work space and not the sender, which works because the
    // shortcut comes from the card being edited.
    connect(space, &WorkSpace::saveDesignSpaceShortCut, this, &CardLifecycle::onDesignSaveRequested,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::printDesignSpaceShortCut, &m_print, &PrintRequests::onDesignPrintRequested,
            Qt::UniqueConnection);
    // The faces ask the work space, which asks the print controller.
    if (m_pages.printerProcess)
        connect(space, &WorkSpace::currentPrinterResolution, m_pages.printerProcess,
                &PrinterProcess::printerResolution, Qt::UniqueConnection);
}

// Returns null for a null widget as well as for one without a property bar, so callers test the
// result and need no check before the call.
AttributeContainer *CardLifecycle::attributesOf(CardWidget *widget) const
{
    return widget && widget->propertyBar() ? widget->propertyBar()->attributeContainer() : nullptr;
}

// Connects the objects of each face to the attribute panel and the tool bar. It can be repeated
// after layers change, as onChangedSizeOrient does, because the connections are unique.
void CardLifecycle::connectObjectManagers(CardType *type, CardWidget *widget)
{
    if (!type)
        return;
    AttributeContainer *attributes = attributesOf(widget);
    TabPageCardDesign *designPage = m_pages.toolBar->cardDesign;
    // The list holds the two card sides plus a front and a back for each overlayer id: two ids
    // give 2 + 4 = 6 entries. Entries may be null and are skipped in the loop below.
    QList<Canvas *> faces{type->frontCanvas(), type->backCanvas()};
    for (int i = 0; i < type->overlayerIds().size(); ++i)
        faces << type->frontOverlayer(i) << type->backOverlayer(i);
    for (Canvas *face : faces) {
        if (!face || !face->objManage())
            continue;
        // A card without an attribute panel misses only this connection; the tool bar still gets
        // its own.
        if (attributes)
            connect(face->objManage(), &ObjManage::selectedObjChanged, attributes,
                    &AttributeContainer::onSelectedObjChanged, Qt::UniqueConnection);
        connect(face->objManage(), &ObjManage::UHFObjEnableChanged, designPage,
                &TabPageCardDesign::setToolBarEnabled, Qt::UniqueConnection);
    }
}

// Points the widget's side panels at the given space. Both arguments must be non-null:
// attributesOf would accept a null widget, but the lines after it use widget and space directly,
// and the callers have checked them.
void CardLifecycle::handToPropertyBar(WorkSpace *space, CardWidget *widget)
{
    if (AttributeContainer *attributes = attributesOf(widget))
        attributes->setWorkSpace(space);
    if (PropertyBar_Design *bar = widget->propertyBar()) {
        if (bar->alignmentBar())
            bar->alignmentBar()->setWorkSpace(space);
        if (bar->backgroundContainer())
            bar->backgroundContainer()->setWorkSpace(space);
        if (bar->contentOverviewBar())
            bar->contentOverviewBar()->setCardType(space->cardType());
    }
    space->setPictureSources(PictureSourceDialogs::withDialogs(PictureSources::standard(),
                                                               SimulatedSignaturePad::systemFactory()));
}

// Brings a card to the design page. If it is open for print, that tab closes first, and a cancel
// there drops the request. After the page switch one of four cases applies: the tab exists, an
// opening is under way, a stored card opens in steps, or a card file opens at once.
void CardLifecycle::showDesignCard(const QString &temp, const QString &folder, const QString &card,
                                   bool fromStore)
{
    if (m_pages.printTab->containsCard(card)
        && !closedForOtherPage(m_switcher, [&] { return onPrintTabClose(card); }))
        return;
    // Taken after the print tab has closed and before the page switches, so a failed read leads
    // back to the page the operator was on without naming a tab that is gone.
    const OpeningStart start = openingStart();
    m_switcher.navigateTo(kDesignKey);
    m_pages.title->setPageMode(3);
    m_pages.toolBar->show();
    m_pages.toolBar->setCurrentPage(1);
    m_pages.mainWidget->setCurrentPage(1);
    m_pages.cardManagementWidget->switchPage(1);
    m_pages.designWorkSpace->showCard(card);
    const QString realFolder = fromStore ? m_store.realFolderOf(folder, card) : folder;
    if (m_pages.designTab->containsCard(card)) {
        // A card that is already open is not read again, so its unsaved changes survive a second
        // request.
        m_pages.designTab->setCurrentCardTab(card);
    } else if (m_openings.contains(card)) {
        return; // the opening under way brings it to the page
    } else if (fromStore) {
        openInSteps(temp, realFolder, card, start);
    } else if (openDesignCard(temp, realFolder, card, fromStore) == StepResult::Unreadable) {
        // The page goes back before the message appears, so the box does not stand over a page
        // with no card.
        returnToOpeningStart(start);
        showReadFailed(card);
    }
}

// An opening under way may not have its tab yet, and the tab test below would miss it. Cancelling
// first also removes a widget the opening has made, and the steps still queued then find nothing
// to continue.
void CardLifecycle::showPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    // One page at a time: the print page wins over a design opening.
    cancelOpening(card);
    if (m_pages.designTab->containsCard(card)
        && !closedForOtherPage(m_switcher, [&] { return onDesignTabClose(card); }))
        return;
    // As in showDesignCard, the state is noted after the other page's tab has closed and before
    // the page switch.
    const OpeningStart start = openingStart();
    m_switcher.navigateTo(kPrintKey);
    m_pages.title->setPageMode(1);
    m_pages.toolBar->hide();
    m_pages.mainWidget->setCurrentPage(0);
    m_pages.cardPrintWidget->switchPage(1);
    m_pages.printWorkSpace->showCard(card);
    const QString realFolder = m_store.realFolderOf(folder, card);
    if (m_pages.printTab->containsCard(card)) {
        m_pages.printTab->setCurrentCardTab(card);
    } else if (openPrintTab(temp, realFolder, card) == StepResult::Unreadable) {
        returnToOpeningStart(start);
        showReadFailed(card);
        return;
    }
    // The navigation above came from the home tab, which hides the print
    // side panel; a card tab is current now, so the panel belongs on screen.
    if (m_pages.printTab->containsCard(card))
        m_pages.printBarWidget->show();
}

// The steps of a stored card's opening, each one turn of the event loop:
// the widget, the faces, the objects, the tab and panels, the history.
struct CardLifecycle::DesignOpening
{
    // Tells two openings of the same card apart: a read carries the id it was started with and is
    // dropped when the map holds another.
    quint64 id = 0;
    QString temp, folder, card;
    // Used when the card proves unreadable, to undo the page switch made before the read.
    OpeningStart start;
    // Null until the background read arrives, and let go after step 2, the last one that needs it.
    std::shared_ptr<const CardDocumentRead> read;
    // The number of the next step. While it is 0 no widget has been made yet.
    int step = 0;
    // Becomes null by itself if the widget is deleted between two steps, which openStep checks.
    QPointer<CardWidget> widget;
};

// An empty name asks whether any opening at all is under way.
bool CardLifecycle::isOpening(const QString &card) const
{
    return card.isEmpty() ? !m_openings.isEmpty() : m_openings.contains(card);
}

// Registers the opening, starts the read and returns before the card is on screen; the tab is
// added in step 3. A caller that needs the card at once uses openDesignCard instead.
void CardLifecycle::openInSteps(const QString &temp, const QString &folder, const QString &card,
                                const OpeningStart &start)
{
    auto opening = std::make_shared<DesignOpening>();
    // A new number for each opening. If opening 4 of a card is cancelled and the card is asked for
    // again as 5, the late read that carries 4 no longer matches and is ignored.
    opening->id = ++m_lastOpeningId;
    opening->temp = temp;
    opening->folder = folder;
    opening->card = card;
    opening->start = start;
    m_openings.insert(card, opening);
    // The store read and the parse off the GUI thread; the answer comes
    // back through the application object, which outlives this part.
    const quint64 id = opening->id;
    // The pool thread only carries this pointer along. It is tested and used in the queued call,
    // so a CardLifecycle deleted during the read is noticed there.
    QPointer<CardLifecycle> self(this);
    QThreadPool::globalInstance()->start([self, id, card] {
        // The converter's table is read once per process: the first card
        // to open reads it here, not on the GUI thread.
        PinyinConverter().tableSize();
        // The pool thread works on copies of id and card and touches no member. The result is
        // shared and const, so it passes between the threads without being copied or changed.
        auto read = std::make_shared<const CardDocumentRead>(FileDataStreamHandle::readStoredCard(card));
        // With no application object left there is nobody to answer, and the read is simply
        // dropped.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self, id, card, read] {
                    if (self)
                        self->onStoredCardRead(id, card, read);
                },
                Qt::QueuedConnection);
    });
}

void CardLifecycle::onStoredCardRead(quint64 id, const QString &card,
                                     const std::shared_ptr<const CardDocumentRead> &read)
{
    const std::shared_ptr<DesignOpening> opening = m_openings.value(card);
    // Cancelled, or opened again since: this read belongs to no opening.
    if (!opening || opening->id != id)
        return;
    // A failed read is kept too: step 0 looks at its ok flag and reports the card as unreadable.
    opening->read = read;
    continueOpening(opening);
}

// Runs one step and queues itself for the next, so painting and input are handled in between. An
// opening that ends in Failed goes without a message, since its widget has gone or could not be
// made.
void CardLifecycle::continueOpening(const std::shared_ptr<DesignOpening> &opening)
{
    // The queued call keeps its opening alive even after a cancel. Comparing it with the map's
    // entry stops a cancelled opening, and also one replaced by a newer opening of the same card.
    if (m_openings.value(opening->card) != opening)
        return;
    const StepResult result = openStep(*opening);
    if (result != StepResult::More) {
        // Taken out before any message box is shown, so the card no longer counts as opening while
        // the box is up and can be asked for again.
        m_openings.remove(opening->card);
        if (result == StepResult::Unreadable) {
            returnToOpeningStart(opening->start);
            showReadFailed(opening->card);
        }
        return;
    }
    // With this object as the context, Qt discards the queued step if the object is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, opening] { continueOpening(opening); }, Qt::QueuedConnection);
}

// Removing the entry is what stops the opening: a pending read or a queued step looks there first.
// For a card that is not opening this does nothing.
void CardLifecycle::cancelOpening(const QString &card)
{
    const std::shared_ptr<DesignOpening> opening = m_openings.take(card);
    // Before step 0 has run there is no widget, so there is nothing to close.
    if (opening && opening->widget)
        m_pages.designWorkSpace->closeCard(card);
}

// Runs the next step and returns More until the last one returns Opened. The queued opening and
// the loop in openDesignCard share it, so no step may count on events having been handled since
// the one before.
CardLifecycle::StepResult CardLifecycle::openStep(DesignOpening &opening)
{
    const QString &card = opening.card;
    CardWidget *widget = opening.widget;
    WorkSpace *space = widget ? widget->designWorkSpace() : nullptr;
    // Step 0 is exempt because it makes the widget. For later steps the comparison also catches a
    // card that was closed and opened again, which would have a different widget under the same
    // name. Past this test space is not null.
    if (opening.step > 0 && (!space || m_pages.designWorkSpace->findCard(card) != widget)) {
        // The widget went meanwhile (closed, or the window closes): nothing
        // is left to open.
        return StepResult::Failed;
    }
    // The counter moves on before the step runs: entering with 1 runs case 1 and leaves 2 for the
    // next call.
    switch (opening.step++) {
    case 0: {
        // A card that is not there, or does not read, opens no tab.
        if (!opening.read || !opening.read->ok)
            return StepResult::Unreadable;
        // The new widget is made current here because the lines after it fetch it as the current
        // one. The orientation comes from the read, so it must have been checked first.
        const int index = m_pages.designWorkSpace->openCard(opening.folder, opening.temp, card,
                                                            opening.read->landscape,
                                                            m_pages.designWorkSpace->rfidSettings());
        m_pages.designWorkSpace->setCurrentIndex(index);
        opening.widget = m_pages.designWorkSpace->currentCardWidget();
        return opening.widget && opening.widget->designWorkSpace() ? StepResult::More : StepResult::Failed;
    }
    case 1:
        // The faces must exist before step 2 loads the card's objects onto them.
        space->buildLayout(opening.read->layers);
        space->setFromStore(true);
        space->setCardPath(card);
        return StepResult::More;
    case 2:
        // No tab exists before step 3, so closing the widget is enough to undo the opening.
        if (!space->loadReadCard(*opening.read)) {
            m_pages.designWorkSpace->closeCard(card);
            return StepResult::Unreadable;
        }
        // The steps that remain do not use the document, so its memory need not wait for them.
        opening.read.reset();
        return StepResult::More;
    case 3:
        // Shown whichever tab was picked meanwhile: the new tab is current.
        m_pages.designWorkSpace->showCard(card);
        finishDesignOpen(space, widget, opening.temp, opening.folder, card, true);
        return StepResult::More;
    default:
        // Comes last, so a card that could not be opened does not enter the history.
        if (m_pages.historyRecord)
            m_pages.historyRecord->addRecord(opening.temp, opening.folder, card);
        return StepResult::Opened;
    }
}

// Opens a design card within the call and tells the operator if it cannot be read. The result is
// false for a Failed opening as well, which shows no message.
bool CardLifecycle::openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    const StepResult result = openDesignCard(temp, folder, card, fromStore);
    if (result == StepResult::Unreadable)
        showReadFailed(card);
    return result == StepResult::Opened;
}

void CardLifecycle::showReadFailed(const QString &card)
{
    showMessageDialog(tr("Read failed"), card, Tips, false, 416, 188);
}

CardLifecycle::OpeningStart CardLifecycle::openingStart() const
{
    // Index 0 is the home tab and -1 means no tab. Both give an empty string, which
    // returnToOpeningStart reads as no card being current.
    const auto currentCard = [](const ParentTabBar *bar) {
        return bar->currentIndex() > 0 ? bar->tabText(bar->currentIndex()) : QString();
    };
    return {m_pages.navigationBar->currentNavigation(), currentCard(m_pages.designTab),
            currentCard(m_pages.printTab)};
}

void CardLifecycle::returnToOpeningStart(const OpeningStart &start)
{
    // The opening switched to the card's page before it read the card. An
    // operator who went elsewhere meanwhile stays there.
    const OpeningStart now = openingStart();
    // The navigation is only checked for being one of the two card pages, because the opening
    // itself moved it there. Starting from the database page with no card current, a failed read
    // leads back to that page; if the operator has picked card B meanwhile, designCard differs and
    // nothing is moved.
    if ((now.navigation != kDesignKey && now.navigation != kPrintKey) || now.designCard != start.designCard
        || now.printCard != start.printCard)
        return;
    // A page whose home tab is current shows its card list, also while it
    // is not on screen.
    if (start.designCard.isEmpty())
        m_pages.cardManagementWidget->switchPage(0);
    if (start.printCard.isEmpty())
        m_pages.cardPrintWidget->switchPage(0);
    const QStringList pages{kPrintKey, kDesignKey, kDatabaseKey, kSettingsKey};
    // A starting point that is none of these four pages falls back to the design page.
    const QString key = pages.contains(start.navigation) ? start.navigation : kDesignKey;
    m_switcher.navigateTo(key);
    // The page's current card again, which the card's widget had replaced
    // for a moment.
    if (key == kDesignKey && !start.designCard.isEmpty())
        m_switcher.onDesignTabClicked(start.designCard);
}

// Does a whole opening before it returns and leaves the message about an unreadable card to the
// caller. A stored card is read on the calling thread and goes through the same steps as a queued
// one; a card file takes the path further down.
CardLifecycle::StepResult CardLifecycle::openDesignCard(const QString &temp, const QString &folder,
                                                        const QString &card, bool fromStore)
{
    if (fromStore) {
        // A queued opening of the same card would work on a widget of the same name, so it is
        // stopped first.
        cancelOpening(card);
        // This opening is local and not entered in m_openings, so isOpening does not report it and
        // cancelOpening cannot reach it.
        DesignOpening opening;
        opening.temp = temp;
        opening.folder = folder;
        opening.card = card;
        opening.read = std::make_shared<const CardDocumentRead>(FileDataStreamHandle::readStoredCard(card));
        // The loop ends because each call advances the step: after More from steps 0 to 3, the
        // fifth call returns Opened.
        for (;;) {
            const StepResult result = openStep(opening);
            if (result != StepResult::More)
                return result;
        }
    }
    // The header first: a card file that is not there opens no tab.
    XmlFileSource header(card);
    if (header.fileKind() == 27)
        return StepResult::Unreadable;
    const bool landscape = header.isLandscape();
    // Layers and orientation are taken from the header because the widget and its faces are made
    // before the objects are loaded.
    const QList<QPair<int, int>> layers = header.layerNames();
    const int index = m_pages.designWorkSpace->openCard(folder, temp, card, landscape,
                                                        m_pages.designWorkSpace->rfidSettings());
    m_pages.designWorkSpace->setCurrentIndex(index);
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    if (!space || !widget)
        return StepResult::Failed;
    space->buildLayout(layers);
    // With this mark off, the card's key is a file path, and saveDesignCard later writes to that
    // file instead of the store.
    space->setFromStore(false);
    space->setCardPath(card);
    if (!space->loadCard()) {
        // Nothing was read: the card's widget goes, no tab is left.
        m_pages.designWorkSpace->closeCard(card);
        return StepResult::Unreadable;
    }
    finishDesignOpen(space, widget, temp, folder, card, false);
    if (m_pages.historyRecord)
        m_pages.historyRecord->addRecord(temp, folder, card);
    return StepResult::Opened;
}

// The last part of opening a design card, shared by the stepwise and the direct path. It expects a
// space and a widget that exist and whose card has been loaded; it adds the tab, binds the
// database and connects the panels.
void CardLifecycle::finishDesignOpen(WorkSpace *space, CardWidget *widget, const QString &temp,
                                     const QString &folder, const QString &card, bool fromStore)
{
    {
        // The bar's signals are held off up to the closing brace, so its listeners do not react to
        // a tab change while the card is only half set up.
        const QSignalBlocker blocker(m_pages.designTab);
        m_pages.designTab->show();
        m_pages.designTab->addCardTab(folder, card);
        m_pages.designTab->setCurrentCardTab(card);
    }
    m_pages.cardManagementWidget->switchPage(1);
    if (!fromStore)
        showCardFileRead();
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    m_switcher.updateUhfToolState(space);
    connectDesignSpace(space);

    m_binding.bindCardDatabase(space);

    if (space->objManage())
        space->objManage()->setPaintMode(0);
    connectObjectManagers(space->cardType(), widget);
    // Set after the load and the database binding, so that whatever these did to the mark does not
    // make a freshly opened card ask about changes when it closes.
    space->setSaved(true);
    handToPropertyBar(space, widget);
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();
    if (CardInfoExpandable *panel = widget->cardInfoPanel())
        panel->expand();
}

void CardLifecycle::showCardFileRead()
{
    // The card file's own box, told only once its load worked.
    QVariant answer;
    // The box is left out when DialogAnswers already has an entry for this text. The answer's
    // value is not looked at, since the box offers no choice.
    if (!DialogAnswers::take(tr("Read successfully"), &answer))
        QMessageBox::about(nullptr, tr("Card reading"), tr("Read successfully"));
}

bool CardLifecycle::openPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    const StepResult result = openPrintTab(temp, folder, card);
    if (result == StepResult::Unreadable)
        showReadFailed(card);
    return result == StepResult::Opened;
}

// Opens a print card within one call. The widget and the tab are made before the content is
// loaded, unlike on the design page, so an unreadable card has to have both removed again.
// Unreadable is returned without a message; the callers show it.
CardLifecycle::StepResult CardLifecycle::openPrintTab(const QString &temp, const QString &folder,
                                                      const QString &card)
{
    // A card file (from the History) prints from its file.
    const bool file = isCardFileEntry(temp, folder, card);
    bool landscape = true;
    QList<QPair<int, int>> layers;
    if (file) {
        XmlFileSource header(card);
        if (header.fileKind() == 27)
            return StepResult::Unreadable;
        landscape = header.isLandscape();
        layers = header.layerNames();
    } else {
        XmlDatabaseSource header(card, 0);
        const CardDetailRecord record = header.cardNamesWithDatabase(card);
        landscape = header.isLandscape(record);
        layers = header.layerNames();
    }
    // The encoding settings come from the design work space, so both pages work with the same
    // ones.
    const int index = m_pages.printWorkSpace->openCard(folder, temp, card, landscape,
                                                       m_pages.designWorkSpace->rfidSettings());
    m_pages.printWorkSpace->setCurrentIndex(index);
    {
        const QSignalBlocker blocker(m_pages.printTab);
        m_pages.printTab->addCardTab(folder, card);
        m_pages.printTab->setCurrentCardTab(card);
    }
    m_pages.cardPrintWidget->switchPage(1);
    // The cast gives null when the bottom bar is missing or of another type, and the button is
    // then left alone. Its visibility follows savePrintCard, which refuses a stored card outside
    // the user templates.
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_pages.bottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(temp));
    WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace();
    if (file) {
        // Both faces are marked before either is set up. savePrintCard later goes by the front's
        // mark to write the file instead of the store.
        for (WorkSpace *face : {front, m_pages.printWorkSpace->currentBackWorkSpace()}) {
            if (face)
                face->setFromStore(false);
        }
    }
    if (!m_binding.setUpPrintWorkSpace(front, true, layers)) {
        // Nothing was read: no empty tab is left, and the operator is told.
        {
            // The tab was added with signals held off, so it is taken away the same way and the
            // bar's listeners do not notice the failed attempt.
            const QSignalBlocker blocker(m_pages.printTab);
            m_pages.printTab->removeCardTab(card);
        }
        m_pages.printWorkSpace->closeCard(card);
        return StepResult::Unreadable;
    }
    // The back comes second because it is handed the front that has just been set up.
    m_binding.setUpPrintWorkSpace(m_pages.printWorkSpace->currentBackWorkSpace(), false, layers, front);
    m_switcher.rememberPrintLayers(card, layers);
    if (front) {
        m_pages.propertyBarPrint->setWorkSpace(front, layers, true);
        m_pages.propertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    if (m_pages.historyRecord)
        m_pages.historyRecord->addRecord(temp, folder, card);
    return StepResult::Opened;
}

// Opens the card file another sender has named in the hand-over file. The returned path means that
// the request was received, not that the card opened; it is empty when the hand-over could not be
// read or held no path. The callback is optional and runs before the opening.
QString CardLifecycle::openHandedOverFile(const std::function<void(const QString &)> &received)
{
    QString path;
    if (!readOpenFileHandOver(&path)) {
        showMessageDialog(tr("Temporary file creation failed!"), QString(), Tips, false, 416, 188);
        return QString();
    }
    if (path.isEmpty()) {
        showMessageDialog(tr("Card name cannot be empty!"), QString(), Tips, false, 416, 188);
        return QString();
    }
    // The hand-over is consumed before the card opens: the opening may ask
    // questions, and the sender must not wait for them.
    QFile::remove(handOverFilePath());
    if (received)
        received(path);
    showDesignCard(QString(), QString(), path, false);
    return path;
}

void CardLifecycle::onOpenOutSideCardRequested()
{
    const QString path = openFileDialog(nullptr, tr("Open Template"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        tr("Cards File(*.plx)"));
    if (!path.isEmpty())
        showDesignCard(QString(), QString(), path, false);
}

void CardLifecycle::onDesignFromPrintRequested()
{
    WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    // These are read out before the print tab closes, because the front's work space goes with its
    // card.
    const QString card = front->cardPath();
    const QString temp = front->cardName();
    const QString folder = front->cardFolder();
    const bool fromStore = front->isFromStore();
    if (!closedForOtherPage(m_switcher, [&] { return onPrintTabClose(card); }))
        return;
    // A card file has no place in the store, so it is opened with empty template and folder names,
    // as in openHandedOverFile.
    showDesignCard(fromStore ? temp : QString(), fromStore ? folder : QString(), card, fromStore);
}

// ------------------------------------------------------------- saving cards

bool CardLifecycle::saveDesignCard()
{
    // Chooses how the current card is written, and returns true only if it was. onDesignTabClose
    // relies on that result, because it discards the card after a true.
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    if (!space)
        return false;
    // This test comes first because the two after it are about stored cards, and a card file is
    // written back to its file whatever else is set.
    if (!space->isFromStore())
        return saveCardInPlace(space);
    if (space->isNewCard())
        return createNewCard(space, false);
    if (isUserTemplateFolderName(space->cardName()))
        return saveCardInPlace(space);
    // A stored card outside the user templates is not overwritten: it is saved under a new name,
    // in a folder the operator can choose.
    return createNewCard(space, true);
}

void CardLifecycle::onDesignSaveRequested()
{
    saveDesignCard();
}

// Asks for a name and stores the card under it; the result is true only after the store has been
// written. A name already taken brings the question back, while an empty one ends it with false.
bool CardLifecycle::createNewCard(WorkSpace *space, bool chooseFolder)
{
    // The name question runs until a free name is given or it is cancelled.
    for (;;) {
        QString folder = space->cardFolder();
        // Folders are offered when the caller wants it or when the card's folder reads "All";
        // otherwise the card stays in the folder it has.
        const bool offerFolders = chooseFolder || folder == QLatin1String("All");
        QStringList folders;
        if (offerFolders) {
            if (TempFolderWidget *group =
                    m_pages.designFolderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName()))
                folders = group->folderNames();
        }
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"), tr("Card Name"),
            tr("Create New Card"), m_pages.designTab->tabText(m_pages.designTab->currentIndex()),
            offerFolders, folders);
        if (!answer.accepted)
            return false;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(
                tr("Failed to New Card!"),
                tr("New Card name should contain Chinese characters, \nEnglish letters, Digits, "
                   "underline only, \nand not be empty!"),
                Warning, false, 416, 188);
            return false;
        }
        if (m_pages.designPickupCard->cardExists(name)) {
            showMessageDialog(tr("%1 already exists.").arg(name), QString(), Tips, false, 416, 188);
            continue;
        }
        // Without a choice in the dialog the card's present folder is kept.
        if (offerFolders && !answer.choiceText.isEmpty())
            folder = answer.choiceText;

        // saveCardToStore is given no name: it writes the space as it stands, so the new folder,
        // group and name must be set before the call. The old values are noted here to put them
        // back if the write fails.
        const QString oldKey = space->cardPath();
        const QString oldFolder = space->cardFolder();
        const QString oldTemp = space->cardName();
        space->setCardFolder(folder);
        space->setCardName(Tools::userTemplateFolderName());
        space->setCardPath(name);
        QString reason;
        if (!space->saveCardToStore(&reason)) {
            // Nothing was written: the card keeps its name and stays unsaved.
            space->setCardFolder(oldFolder);
            space->setCardName(oldTemp);
            space->setCardPath(oldKey);
            showSaveFailed(reason);
            return false;
        }
        // The bar renames its list and tooltip; the text is the tab's own,
        // and a tab still showing the old name could never be closed.
        const int tab = m_pages.designTab->indexOfCardTab(oldKey);
        m_pages.designTab->renameCardTab(oldKey, name);
        // Index 0 is the home tab and -1 means not found, and neither may have its text changed.
        if (tab > 0)
            m_pages.designTab->setTabText(tab, name);
        m_store.addSavedCardTiles(folder, name);
        space->setSaved(true);
        // From now on saveDesignCard finds a card that is not new and lies in the user template
        // group, so the next save goes to saveCardInPlace without asking for a name.
        space->setIsNewCard(false);
        return true;
    }
}

// Writes the card back to where it came from, under the key it already has. Tiles are refreshed
// and the saved mark is set only after a successful write.
bool CardLifecycle::saveCardInPlace(WorkSpace *space)
{
    bool written = false;
    QString reason;
    if (space->isFromStore()) {
        written = space->saveCardToStore(&reason);
        if (written)
            m_store.refreshCardTiles(space->cardName(), space->cardFolder(), space->cardPath());
    } else {
        // An earlier saveAs may have pointed the space at another file, so the path is set back to
        // the card's own before the write.
        space->setFilePath(space->cardPath());
        written = space->saveCardToFile(&reason);
    }
    if (!written) {
        // The card keeps its changes, so closing it still asks.
        showSaveFailed(reason);
        return false;
    }
    space->setSaved(true);
    return true;
}

void CardLifecycle::onPrintSaveRequested()
{
    savePrintCard();
}

// Saves the print page's current card and returns whether it was written. On false,
// onPrintTabClose keeps the tab, including when a system template is refused.
bool CardLifecycle::savePrintCard()
{
    WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace();
    if (!front)
        return false;
    if (!front->isFromStore()) {
        // A card file is saved into its file.
        if (!saveCardInPlace(front))
            return false;
        // Only the front is asked to write, but the back's mark has to be cleared as well, or
        // onPrintTabClose would ask again about a card that has just been saved.
        if (WorkSpace *back = m_pages.printWorkSpace->currentBackWorkSpace())
            back->setSaved(true);
        return true;
    }
    if (!isUserTemplateFolderName(front->cardName())) {
        showMessageDialog(tr("Save failed"), tr("System template cannot be changed!"), Tips, false, 416, 188);
        return false;
    }
    QString reason;
    if (!front->saveCardToStore(&reason)) {
        showSaveFailed(reason);
        return false;
    }
    m_store.refreshCardTiles(front->cardName(), front->cardFolder(), front->cardPath());
    front->setSaved(true);
    if (WorkSpace *back = m_pages.printWorkSpace->currentBackWorkSpace())
        back->setSaved(true);
    return true;
}

// ---------------------------------------------------------- closing, close all

void CardLifecycle::closeAllTabs(bool design)
{
    if (!showMessageDialog(tr("Close All Card Labels"), tr("Are You Sure You Want To Continue?"), Tips, true,
                           416, 188))
        return;
    const ClosingCardsHold hold(m_switcher);
    const QStringList cards = (design ? m_pages.designTab : m_pages.printTab)->cardNames();
    // A cancel keeps that one card and the loop goes on, unlike canQuit: with A, B and C unsaved
    // and a cancel on B alone, A and C are closed and B stays.
    for (const QString &card : cards) {
        if (design)
            onDesignTabClose(card);
        else
            onPrintTabClose(card);
    }
}

void CardLifecycle::onPrintTabCloseAll() { closeAllTabs(false); }

void CardLifecycle::onDesignTabCloseAll() { closeAllTabs(true); }
// ------------------------------------------------- new card, size, orientation

QString CardLifecycle::newCardName()
{
    // Reads the count anew on each call, so the name changes once the loop below has raised it.
    const auto nameOf = [this] {
        return tr("New Card_") + QString::number(m_pages.designWorkSpace->openCount());
    };
    QString name = nameOf();
    while (m_pages.designPickupCard->cardExists(name)) {
        // With the count at 3 and the names ending in 3 and 4 taken, the count is raised twice and
        // the name ending in 5 is returned. The raised count stays, so the next search does not
        // start over.
        m_pages.designWorkSpace->incrementOpenCount();
        name = nameOf();
    }
    return name;
}

// The return value goes back to the dialog that emits checkExistName. That needs the direct
// connection made in showCardSizeDialog, because a queued slot returns nothing to the emitter. The
// operator has already been told when this returns true.
bool CardLifecycle::isCardExists(QString Card)
{
    if (!m_pages.designPickupCard->cardExists(Card))
        return false;
    showMessageDialog(tr("%1 already exists.").arg(Card), QString(), Tips, false, 416, 188);
    return true;
}

// Asks for name, size and layers of a new card. The card is created from the dialog's OK signal
// while the dialog still exists, so the result of running the dialog is not needed.
void CardLifecycle::showCardSizeDialog(GenerateCardInfo info, bool isShowByDatabase)
{
    TempFolderWidget *group =
        m_store.groupWithFolders(tr("There is no card folder currently.\nPlease create a new card folder."));
    if (!group)
        return;
    NewCardByDefine dialog(true, true);
    dialog.setCardName(newCardName());
    // The dialog asks before it takes a name; true refuses it.
    connect(&dialog, &NewCardByDefine::checkExistName, this, &CardLifecycle::isCardExists,
            Qt::DirectConnection);
    // The dialog is captured by reference, which holds because it lives on this stack frame until
    // m_runDialog returns; info is copied.
    connect(&dialog, &NewCardByDefine::onclickedNewOk, this, [this, &dialog, info, isShowByDatabase] {
        QList<QPair<int, Layer_Type>> layers;
        const QList<QPair<int, QString>> chosen = dialog.overlayerSettings();
        const QList<int> types = dialog.overlayerTypeCodes();
        // A type code is used where there is one, otherwise the layer's letter is translated. With
        // two layers and one code, the first takes the code and the second goes by its letter.
        for (int i = 0; i < chosen.size(); ++i)
            layers << qMakePair(chosen.at(i).first,
                                i < types.size() ? types.at(i) : layerTypeOfLetter(chosen.at(i).second));
        const ORIENT_TYPE orientation = dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE;
        onCreateDesignSpace(dialog.cardSizeMm(), dialog.cardName(), orientation, layers, info,
                            isShowByDatabase);
    });
    m_runDialog(&dialog);
}

// Builds a new, still unwritten card: first tab and widget, then the faces, then the data source,
// and last size, panels and connections. The key is the new name, which the dialog has checked
// against the existing cards.
void CardLifecycle::onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation,
                                       QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info,
                                       bool isShowByDatabase)
{
    const QString folder = m_pages.designFolderTabWidget->currentFolderName();
    const QString temp = m_pages.designFolderTabWidget->currentTabText();
    m_pages.title->setPageMode(3);
    m_pages.toolBar->show();
    m_pages.toolBar->setCurrentPage(1);
    m_pages.mainWidget->setCurrentPage(1);
    {
        const QSignalBlocker blocker(m_pages.designTab);
        m_pages.designTab->show();
        m_pages.designTab->addCardTab(folder, newName);
        m_pages.designTab->setCurrentCardTab(newName);
    }
    // Raised for each new card, so newCardName proposes a different name next time even if this
    // card is never saved.
    m_pages.designWorkSpace->incrementOpenCount();
    const int index = m_pages.designWorkSpace->openCard(
        folder, temp, newName, orientation == ORIENT_LANDSCAPE, m_pages.designWorkSpace->rfidSettings());
    m_pages.designWorkSpace->setCurrentIndex(index);
    m_pages.cardManagementWidget->switchPage(1);
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    if (!space || !widget)
        return;
    space->buildLayout(layerTypeList);
    // The card counts as a stored one although nothing is written yet. Together with the new-card
    // mark below, this makes saveDesignCard ask for a name instead of writing to a file.
    space->setFromStore(true);
    space->setCardPath(newName);
    space->setIsNewCard(true);

    const SQL_INFO &sql = info.databaseInfo;
    // One of three cases applies: no database, a local one or an external one. The external
    // connection is made inside the last condition, so a failure ends in the same unbound state as
    // a card without a database.
    if (!isShowByDatabase) {
        space->unbindDatabase();
        m_print.setNoPrinterSource();
    } else if (sql.isLocalDB) {
        space->addObjsByLocalDbRowContent(info.tableName, info.faceFields);
        space->bindLocalDatabase(sql);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(nullptr, true);
    } else if (!m_binding.showExternalDB(sql)) {
        // The failed connection has been reported; the card opens unbound.
        space->unbindDatabase();
        m_print.setNoPrinterSource();
    } else {
        space->addObjsByExternalDbRowContent(info.tableName, info.faceFields);
        SqlProtocol *source = m_pages.browseWidget->sqlProtocolByName(tabNameOf(sql.DB_Name));
        space->bindExternalSource(sql, source);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(source, false);
    }

    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    // These notices follow once size, orientation and data source are all set, so whatever they
    // refresh reads the final values.
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();

    connectDesignSpace(space);
    if (space->objManage())
        space->objManage()->setPaintMode(0);
    handToPropertyBar(space, widget);
    connectObjectManagers(space->cardType(), widget);
    // Nothing has been written yet, so closing the tab must ask, even if the card is left empty.
    // finishDesignOpen sets the opposite for a card that was read.
    space->setSaved(false);
    m_pages.toolBar->cardDesign->setToolBarEnabled(true);
    if (CardInfoExpandable *panel = widget->cardInfoPanel()) {
        // The row cursor is passed on only for a card made from a database table.
        if (isShowByDatabase)
            panel->setRecordValue(info.rowCursor);
        panel->expand();
    }
}

// Applies a new size and orientation to the current design card. Both are set before either notice
// goes out, and the card counts as changed afterwards.
void CardLifecycle::onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation)
{
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    if (!widget)
        return;
    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->cardSizeChanged();
    widget->orientationChanged();
    if (WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace())
        space->setSaved(false);
}

void CardLifecycle::onChangedSizeOrient()
{
    // The dialog starts with the card's present size, orientation and layers. Nothing on the card
    // changes until the dialog has returned 1.
    CardType *type = m_pages.designWorkSpace->currentCardType();
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    if (!type || !widget || !space)
        return;
    NewCardByDefine dialog(type->orientation() == ORIENT_LANDSCAPE, false);
    dialog.setCardSize(type->cardSize());
    QList<QPair<int, QString>> layers;
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        const int id = type->overlayerIdAt(i);
        // An id of -1 marks a slot without a layer. With ids 4, -1 and 7 the dialog gets two
        // entries, while i still counts the slots and so fits frontOverlayer.
        if (id == -1)
            continue;
        layers << qMakePair(id, overlayerLetter(type->frontOverlayer(i)));
    }
    dialog.setOverlayerSelection(layers);
    if (m_runDialog(&dialog) != 1)
        return;

    QList<QPair<int, int>> chosen;
    const QList<QPair<int, QString>> settings = dialog.overlayerSettings();
    const QList<int> types = dialog.overlayerTypeCodes();
    // Falls back to the letter where a type code is missing, as in showCardSizeDialog.
    for (int i = 0; i < settings.size(); ++i)
        chosen << qMakePair(settings.at(i).first,
                            i < types.size() ? types.at(i) : layerTypeOfLetter(settings.at(i).second));
    // The layers are brought in line first, because the layer panel, the resize and the
    // connections below have to work on the new set of faces.
    type->syncOverlayers(chosen);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(true);
    onChangedDesignSpace(dialog.cardSizeMm(), dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE);
    // Connections are unique and connectCanvas drops its old ones first:
    // layers that were there keep one connection each, new ones get theirs.
    connectObjectManagers(type, widget);
    // The ids are asked for again, since the number of layers may have changed since the loop
    // before the dialog.
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        space->connectCanvas(type->frontOverlayer(i));
        space->connectCanvas(type->backOverlayer(i));
    }
}

void CardLifecycle::onGenerateCardFromDbTable(GenerateCardInfo info)
{
    // The design page comes first because the new card takes its folder and group from that page's
    // folder tabs. The true passed on makes onCreateDesignSpace bind the card to the table's
    // database.
    m_switcher.navigateTo(kDesignKey);
    showCardSizeDialog(info, true);
}
