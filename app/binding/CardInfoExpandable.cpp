/*
 * Panel with the state of the card database connection, a record navigator and the overviews of
 * the card's layers. The setting button asks for a connection or ends it, and
 * onDbConnectionChanged() brings the result back into the panel. setWorkSpace() loads the card and
 * the record range, then links the navigator to the work space in both directions. Record numbers
 * are 1-based in the spin box and the work space calls, but 0-based in recordChangedRequest.
 */
#include "binding/CardInfoExpandable.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "common/tools/Tools.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoSpinbox.h"
#include "properties/LayerStack.h"

namespace {
const double fontSize = 1.17;

PavoButton* cursorButton(const QString& icon, QWidget* parent)
{
    auto* button = new PavoButton(QIcon(icon), QSizeF(2, 2), 4, parent);
    button->setRemSize(2.17, 2.17);
    return button;
}
} // namespace

CardInfoExpandable::CardInfoExpandable(QWidget* parent)
    : AbstractPart(tr("Card Database Info"), 20, true, parent, 1)
{
    contentContainer()->setRemWidth(27);
    addLayout(new QHBoxLayout);

    auto* stateRow = new QHBoxLayout;
    m_databaseLabel = new PavoLabel(tr("Database: "), 1, this);
    m_stateLabel = new PavoLabel(QString(), 1, this);
    m_stateLabel->setRemWidth(12);
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_settingButton = new PavoButton(tr("Setting"), 3, this);
    // The button alternates between two texts in setBoundState(), and its width is chosen once
    // here: 8 rem at language index 3, 10 at 5 and 6 otherwise.
    m_settingButton->setRemWidth(Tools::languageIndex == 3 ? 8 : (Tools::languageIndex == 5 ? 10 : 6));
    for (PavoLabel* label : {m_databaseLabel, m_stateLabel})
        label->setFontRemSz(fontSize);
    m_settingButton->setFontRemSz(fontSize);
    stateRow->addWidget(m_databaseLabel);
    stateRow->addWidget(m_stateLabel);
    stateRow->addWidget(m_settingButton);
    addLayout(stateRow);

    // The navigator rows have a widget of their own so that setBoundState() can show or hide them
    // with one call.
    m_recordWidget = new QWidget(this);
    m_recordWidget->setContentsMargins(0, 0, 0, 0);
    auto* recordLayout = new QVBoxLayout(m_recordWidget);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    auto* cursorRow = new QHBoxLayout;
    auto* current = new PavoLabel(tr("Current:"), 1, m_recordWidget);
    current->setRemSize(12, 2.17);
    current->setFontRemSz(fontSize);
    cursorRow->addWidget(current);
    auto* centre = new QHBoxLayout;
    centre->setAlignment(Qt::AlignCenter);
    cursorRow->addLayout(centre);
    m_recordSpin = new PavoSpinbox(1, 99999, 1, m_recordWidget);
    m_recordSpin->setRemSize(5, 2.17);
    cursorRow->addWidget(m_recordSpin);
    auto* slash = new PavoLabel(QStringLiteral("/"), 1, m_recordWidget);
    slash->setRemHeight(2.17);
    slash->setFontRemSz(fontSize);
    cursorRow->addWidget(slash);
    m_totalLabel = new PavoLabel(QStringLiteral("1"), 1, m_recordWidget);
    m_totalLabel->setRemSize(12, 2.17);
    m_totalLabel->setFontRemSz(fontSize);
    cursorRow->addWidget(m_totalLabel);
    recordLayout->addLayout(cursorRow);
    recordLayout->addSpacing(LenConverter::remToPx(2));
    auto* buttonRow = new QHBoxLayout;
    m_firstButton = cursorButton(QStringLiteral(":/common/Images/Commen_First_Record.svg"), m_recordWidget);
    m_previousButton = cursorButton(QStringLiteral(":/common/Images/Commen_Previous_Record.svg"), m_recordWidget);
    m_nextButton = cursorButton(QStringLiteral(":/common/Images/Commen_Next_Record.svg"), m_recordWidget);
    m_lastButton = cursorButton(QStringLiteral(":/common/Images/Commen_Last_Record.svg"), m_recordWidget);
    for (PavoButton* b : {m_firstButton, m_previousButton, m_nextButton, m_lastButton})
        buttonRow->addWidget(b);
    recordLayout->addLayout(buttonRow);
    recordLayout->addSpacing(LenConverter::iniRemToPx(10));
    addWidget(m_recordWidget);

    m_layerStack = new LayerStack(this);
    addWidget(m_layerStack);

    connect(m_settingButton, &QPushButton::clicked, this, &CardInfoExpandable::onClickedSetting);
    // Must follow the creation of the labels, the button and the record widget, all of which it
    // uses.
    setBoundState(false);
}

// Changes the flag and the widgets but emits nothing and leaves the panel height alone;
// onDbConnectionChanged() adds the height update.
void CardInfoExpandable::setBoundState(bool bound)
{
    m_isBound = bound;
    if (bound) {
        m_stateLabel->setText(tr("Binded"));
        m_stateLabel->setTextColor(QStringLiteral("#00a854"));
        m_settingButton->setText(tr("Unbound."));
    } else {
        m_stateLabel->setText(tr("Unbound"));
        m_stateLabel->setTextColor(QStringLiteral("#e94a3a"));
        m_settingButton->setText(tr("Setting"));
    }
    m_recordWidget->setVisible(bound);
}

void CardInfoExpandable::onClickedSetting()
{
    // A click while unbound just sends the request. The panel stays unbound until
    // onDbConnectionChanged() reports a connection, so a failed or cancelled attempt needs no
    // undoing here.
    if (!m_isBound) {
        emit databaseConnectRequest();
        return;
    }
    // The state changes before the signal, so directly connected slots already find the panel
    // unbound.
    setBoundState(false);
    emit databaseDisconnectRequest();
}

void CardInfoExpandable::onDbConnectionChanged(bool isConnected)
{
    setBoundState(isConnected);
    updateHeight();
}

void CardInfoExpandable::updateHeight()
{
    // Fixed part plus 4.5 for each layer overview: with two overviews it is 15 + 9 = 24 when bound
    // and 6 + 9 = 15 when not. It has to be called again whenever the flag or the number of
    // overviews changes.
    updateExpandedHeight((m_isBound ? 15 : 6) + 4.5 * m_layerStack->overviewCount());
}

void CardInfoExpandable::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    if (!space)
        return;
    setCardType(space->cardType());
    // Done before the connections below, so on the first call filling the spin box does not send a
    // record change back to the work space.
    setRecordRange(space->recordCount(), space->currentRecordNumber());
    // Unique: the controller hands the same work space again when a page
    // is reopened.
    connect(space, &WorkSpace::currentRecordChanged, this, &CardInfoExpandable::onRecordChanged,
            Qt::UniqueConnection);
    connect(m_recordSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CardInfoExpandable::onCurrentRecordChanged, Qt::UniqueConnection);
    // The buttons call the work space directly and do not touch the spin box; the new number
    // arrives through currentRecordChanged.
    connect(m_firstButton, &QPushButton::clicked, space, &WorkSpace::onFirstRecord, Qt::UniqueConnection);
    connect(m_previousButton, &QPushButton::clicked, space, &WorkSpace::onPreviousRecord, Qt::UniqueConnection);
    connect(m_nextButton, &QPushButton::clicked, space, &WorkSpace::onNextRecord, Qt::UniqueConnection);
    connect(m_lastButton, &QPushButton::clicked, space, &WorkSpace::onLastRecord, Qt::UniqueConnection);
}

void CardInfoExpandable::setRecordRange(int total, int current)
{
    m_totalLabel->setText(QString::number(total));
    // The range comes before the value because a spin box clamps to its range: record 50 would
    // become 10 under an old range of 1 to 10. Signals are not blocked here, so either call can
    // trigger onCurrentRecordChanged().
    m_recordSpin->setRange(1, total);
    m_recordSpin->setValue(current);
}

void CardInfoExpandable::setCardType(CardType* card)
{
    m_cardType = card;
    // The stack needs the card before its overviews are rebuilt, and the height is computed last
    // because it counts them.
    m_layerStack->setCardType(card);
    // Shown here too, not only in the card settings panel; the layers are
    // linked to their under-layers there.
    m_layerStack->rebuildLayerOverviews(true);
    updateHeight();
}

// Goes through valueChanged once a work space is connected, so a different number also changes the
// record there; setRecordValueSilently() moves the display alone.
void CardInfoExpandable::setRecordValue(int record) { m_recordSpin->setValue(record); }

void CardInfoExpandable::setRecordValueSilently(int record)
{
    const bool blocked = m_recordSpin->blockSignals(true);
    m_recordSpin->setValue(record);
    // Restores the earlier state rather than false, so a block set by a caller stays in force.
    m_recordSpin->blockSignals(blocked);
}

int CardInfoExpandable::recordValue() const { return m_recordSpin->value(); }

void CardInfoExpandable::onRecordChanged(int total, int current, bool isEditBlockSignal)
{
    // With this flag set the whole update is skipped, including the range, the total and the
    // signal.
    if (isEditBlockSignal)
        return;
    // Without the block, setValue() would run onCurrentRecordChanged() and send the record back to
    // the work space that just reported it.
    const bool blocked = m_recordSpin->blockSignals(true);
    m_recordSpin->setRange(1, total);
    m_recordSpin->setValue(current);
    m_totalLabel->setText(QString::number(total));
    // Just the spin box is blocked, so this signal of the panel still goes out. Record 3 is sent
    // as index 2.
    emit recordChangedRequest(current - 1);
    m_recordSpin->blockSignals(blocked);
}

// Handles changes made in the spin box. The work space is told first, if there is one, and the
// signal follows in either case.
void CardInfoExpandable::onCurrentRecordChanged()
{
    const int record = m_recordSpin->value();
    if (workSpace)
        workSpace->onChangedRecordByDesignSpace(record);
    emit recordChangedRequest(record - 1);
}
