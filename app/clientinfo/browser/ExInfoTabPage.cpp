#include "clientinfo/browser/ExInfoTabPage.h"

#include "clientinfo/generate/ExternalTableView.h"
#include "clientinfo/generate/GenerateCardDialog.h"
#include "clientinfo/tables/ReportHeaderView.h"
#include "common/style/StyleSheets.h"
#include "database/external/OLEDBTableModel.h"
#include "database/external/QtDBTabelModel.h"
#include "database/external/SqlOLEDB.h"
#include "database/external/SqlProtocol.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QStyleOption>

ExInfoTabPage::ExInfoTabPage(const QString &tableName, SqlProtocol *connection, const QString &kind, QWidget *parent)
    : QWidget(parent), connection(connection), table(tableName), kind(kind)
{
    buildUi();
    loadModel();
}

ExInfoTabPage::~ExInfoTabPage()
{
    view->setModel(nullptr);
    delete sortLayer;
    delete qtSqlModel;
    delete oleDbModel;
}

void ExInfoTabPage::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void ExInfoTabPage::buildUi()
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    view = new ExternalTableView(this);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *rows = new ReportHeaderView(true, Qt::Vertical, this);
    auto *columns = new ReportHeaderView(true, Qt::Horizontal, this);
    view->setVerticalHeader(rows);
    view->setHorizontalHeader(columns);
    view->setStyleSheet(view->styleSheet()
                        + QStringLiteral("QTableView{gridline-color: #B6B9C1;font-size: 14px;color: ")
                        + QStringLiteral("#404040")
                        + QStringLiteral(";selection-color: white; selection-background-color: rgb(77, 77, "
                                         "77);}QHeaderView{font-size: 14px;}"));
    applyFontHinting(view);
    applyFontHinting(rows);
    applyFontHinting(columns);
    layout->addWidget(view);
    connect(view, &ExternalTableView::generateCard, this, &ExInfoTabPage::onGenerateCard);
}

QAbstractItemModel *ExInfoTabPage::sourceModel() const
{
    if (qtSqlModel)
        return qtSqlModel;
    return oleDbModel;
}

void ExInfoTabPage::loadModel()
{
    QAbstractItemModel *previous = sourceModel();
    QtDBTabelModel *oldQt = qtSqlModel;
    OLEDBTableModel *oldOle = oleDbModel;
    qtSqlModel = nullptr;
    oleDbModel = nullptr;
    static const QStringList qtKinds{QStringLiteral("MySQL"), QStringLiteral("ODBC"), QStringLiteral("SQLite3"),
                                     QStringLiteral("Oracle")};
    if (connection && qtKinds.contains(kind)) {
        // A connection that was lost is opened again by the source, which
        // waits for a server no longer than its time-out.
        QSqlDatabase db = QSqlDatabase::database(connection->connectionName(), false);
        if (!db.isOpen() && connection->checkConnection().isEmpty())
            db = QSqlDatabase::database(connection->connectionName(), false);
        qtSqlModel = new QtDBTabelModel(connection->databaseKind(), db);
        qtSqlModel->clear();
        qtSqlModel->setTable(table);
    } else if (auto *ole = dynamic_cast<SqlOLEDB *>(connection)) {
        oleDbModel = new OLEDBTableModel(kind, ole->adoConnection());
        oleDbModel->setTable(table);
    } else {
        qDebug() << "get TableModel err";
    }
    if (!sortLayer)
        sortLayer = new QSortFilterProxyModel;
    sortLayer->setSourceModel(sourceModel());
    view->setModel(sortLayer);
    Q_UNUSED(previous);
    delete oldQt;
    delete oldOle;
}

void ExInfoTabPage::reload() { loadModel(); }

GenerateCardInfo ExInfoTabPage::cardRequest(int viewRow, const QStringList &front, const QStringList &back) const
{
    GenerateCardInfo info;
    const QModelIndex source = sortLayer->mapToSource(sortLayer->index(viewRow, 0));
    info.rowCursor = (source.isValid() ? source.row() : viewRow) + 1;
    info.tableName = table;
    info.faceFields = GenerateCardInfo::makeFaceFields(front, back,
                                                       [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
    qDebug() << info.rowCursor << ":info.rowCursor";
    return info;
}

void ExInfoTabPage::onGenerateCard(const QModelIndex &modelIndex)
{
    QAbstractItemModel *m = sourceModel();
    if (!m)
        return;
    QStringList titles;
    for (int c = 0; c < m->columnCount(); ++c)
        titles << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    GenerateCardDialog dialog(this);
    dialog.setColumns(titles);
    if (dialog.exec() != QDialog::Accepted)
        return;
    emit generateCardSignal(cardRequest(modelIndex.row(), dialog.frontColumns(), dialog.backColumns()));
}
