#include "printing/FieldListWidget.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <memory>

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoLineEdit.h"
#include "printing/page/PopupWidget.h"

FieldListWidget::FieldListWidget(QWidget* parent) : FieldListPanel(parent)
{
    hide();
    m_popup = new PopupWidget(258, 348);

    auto* titleBar = new PavoContainer(1, QStringLiteral("#ececec"), QStringLiteral("1"), QStringLiteral("#d3d3d3"),
                                       QStringLiteral("2"), QStringLiteral("0"));
    titleBar->setContentMargin(0, 0, 0, 0);
    titleBar->setFixedHeight(LenConverter::remToPx(2.33));
    titleBar->addSpacing(LenConverter::remToPx(1.33));
    m_title = new PavoLabel;
    m_title->setFixedHeight(LenConverter::remToPx(2.33));
    titleBar->addWidget(m_title);
    titleBar->addStretch();
    titleBar->addSpacing(LenConverter::remToPx(0.9));
    m_popup->addWidget(titleBar);
    m_popup->addSpacing(10);

    auto* searchRow = new QHBoxLayout;
    m_search = new PavoLineEdit(tr("Input keyword"), Qt::AlignLeft);
    m_searchButton = new PavoButton(tr("Search"));
    const bool french = Tools::languageIndex == 4;
    m_search->setFixedSize(LenConverter::remToPx(french ? 14 : 16), LenConverter::remToPx(2.17));
    m_searchButton->setFixedSize(LenConverter::remToPx(french ? 7 : 5), LenConverter::remToPx(2.17));
    searchRow->addWidget(m_search);
    searchRow->addWidget(m_searchButton);
    m_popup->addLayout(searchRow);

    m_list = new QListWidget;
    QFont font = m_list->font();
    font.setPixelSize(LenConverter::iniRemToPx(12));
    font.setHintingPreference(QFont::PreferNoHinting);
    m_list->setFont(font);
    m_list->setAutoScrollMargin(LenConverter::iniRemToPx(32));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    applyListWidgetStyle(m_list, QStringLiteral("1"), 16);
    applyVerticalScrollBarStyle(m_list->verticalScrollBar());
    m_popup->addWidget(m_list);

    connect(m_list, &QListWidget::currentRowChanged, this, &FieldListWidget::fieldVernier);
    connect(m_search, &QLineEdit::returnPressed, this, &FieldListWidget::onSearchEditReturnPressed);
    connect(m_searchButton, &QPushButton::clicked, this, &FieldListWidget::onSearchEditReturnPressed);
}

FieldListWidget::~FieldListWidget()
{
    delete m_popup;
}

void FieldListWidget::clearList()
{
    const QSignalBlocker block(m_list);
    m_list->clear();
}

void FieldListWidget::setTitle(const QString& side, const QString& layer, const QString& id)
{
    m_title->setText(side + QStringLiteral("  ") + layer + QStringLiteral("  ") + id);
}

void FieldListWidget::setBinding(const QString& table, const QString& column, SqlProtocol* source, bool isLocal,
                                 int record)
{
    m_table = table;
    m_column = column;
    m_source = source;
    m_isLocal = isLocal;
    m_record = record;
}

void FieldListWidget::setFieldList(QString table, QString field, SqlProtocol* sql, bool isLocalSql, int record)
{
    emit itemVernier(table);
    {
        const QSignalBlocker block(m_list);
        m_values.clear();
        m_list->clear();
        // The table and column names reach SQL only through the back ends'
        // own quoting.
        if (sql) {
            m_values = sql->columnValuesCounted(table, field);
        } else if (isLocalSql) {
            std::unique_ptr<InfoTableService> service(createInfoTableService());
            for (const QVariant& v : service->columnValues(table, field))
                m_values << v.toString();
        }
        m_list->addItems(m_values);
        if (record >= 0 && record < m_list->count()) {
            m_list->setCurrentRow(record);
            emit fieldVernier(record);
        }
    }
    auto* completer = new QCompleter(m_values, m_search);
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(5);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    if (QCompleter* old = m_search->completer())
        old->deleteLater();
    m_search->setCompleter(completer);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &FieldListWidget::onSearchRequested);
}

void FieldListWidget::showListPopup(QPoint pos)
{
    setFieldList(m_table, m_column, m_source, m_isLocal, m_record);
    m_popup->showAt(pos);
    m_popup->show();
}

void FieldListWidget::onSearchEditReturnPressed()
{
    onSearchRequested(m_search->text());
}

void FieldListWidget::onSearchRequested(QString text)
{
    const QList<QListWidgetItem*> found = m_list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        // A tips box without a title; the message stands as its text.
        showMessageDialog(QString(), tr("Can't find %1 record!").arg(text), Tips, false, 416, 188);
        return;
    }
    m_list->setCurrentItem(found.first());
    m_list->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
}
