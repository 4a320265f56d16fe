/*
 * Shows one external table through a sort proxy and keeps the page in step with a connection that
 * can close and reopen underneath it. The source models are built in loadModel, which the
 * constructor, a Refresh, a shown sheet and a reopened connection lead to. When the source closes
 * or a read fails, showUnread puts a model with titles only behind the proxy and a note over the
 * cells. Two flags handle the timing: reopened marks a read still owed, and checking makes the
 * page ignore a reopen announced during its own check.
 */
#include "clientinfo/browser/ExInfoTabPage.h"

#include "clientinfo/generate/ExternalTableView.h"
#include "clientinfo/generate/GenerateCardDialog.h"
#include "clientinfo/tables/ReportHeaderView.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "database/external/OLEDBTableModel.h"
#include "database/external/QtDBTabelModel.h"
#include "database/external/SqlOLEDB.h"
#include "database/external/SqlProtocol.h"
#include "database/external/SqlQtDatabase.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTimer>

ExInfoTabPage::ExInfoTabPage(const QString &tableName, SqlProtocol *connection, const QString &kind, QWidget *parent)
    : QWidget(parent), connection(connection), table(tableName), kind(kind)
{
    // The view and the note must exist before loadModel, which writes to both.
    buildUi();
    // The cast gives null for a null connection and for sources of another class; such a page gets
    // no notice of closing or reopening.
    if (auto *source = dynamic_cast<SqlQtDatabase *>(connection)) {
        connect(source, &SqlQtDatabase::connectionClosing, this, &ExInfoTabPage::onConnectionClosing);
        connect(source, &SqlQtDatabase::connectionReopened, this, &ExInfoTabPage::onConnectionReopened);
    }
    loadModel();
}

ExInfoTabPage::~ExInfoTabPage()
{
    // The view is a child and outlives this body, so it is detached before the proxy and the
    // models are deleted. They are made without a parent here, while unreadModel is parented to
    // the page and goes with it.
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

void ExInfoTabPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Seen after another user opened the source again: read on the new
    // connection once the showing is done.
    if (reopened)
        QTimer::singleShot(0, this, &ExInfoTabPage::readReopened);
}

bool ExInfoTabPage::eventFilter(QObject *watched, QEvent *event)
{
    // The note covers the cells' area, whatever the headers take.
    if (watched == view->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        unreadNote->setGeometry(view->viewport()->geometry());
    // The base result leaves the event unconsumed, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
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
    // Over the cells while the table cannot be read; the view scrolls its
    // viewport's children, so the note belongs to the view.
    unreadNote = new QLabel(view);
    unreadNote->setObjectName(QStringLiteral("unreadNote"));
    unreadNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    unreadNote->setWordWrap(true);
    unreadNote->setMargin(24);
    // The note covers the whole viewport; without this it would take the clicks and wheel turns
    // meant for the table.
    unreadNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    unreadNote->setStyleSheet(QStringLiteral("QLabel{font-size: 14px;color: #404040;background: transparent;}"));
    applyFontHinting(unreadNote);
    unreadNote->hide();
    // Installed once view and unreadNote are set, because eventFilter uses both without a null
    // check.
    view->viewport()->installEventFilter(this);
}

// Null while a Qt SQL table is unread: the titles-only model is never returned, and onGenerateCard
// relies on that.
QAbstractItemModel *ExInfoTabPage::sourceModel() const
{
    if (qtSqlModel)
        return qtSqlModel;
    return oleDbModel;
}

// The match is exact. A kind outside this list is tried as OLE DB in loadModel and skips the check
// in askSource.
bool ExInfoTabPage::isQtSqlKind() const
{
    static const QStringList qtKinds{QStringLiteral("MySQL"), QStringLiteral("ODBC"), QStringLiteral("SQLite3"),
                                     QStringLiteral("Oracle")};
    return qtKinds.contains(kind);
}

void ExInfoTabPage::loadModel()
{
    QtDBTabelModel *oldQt = qtSqlModel;
    OLEDBTableModel *oldOle = oleDbModel;
    // The old models are only set aside. The proxy still stands on one of them until it gets a new
    // source, and showUnread may read the column titles from it, so they are deleted at the very
    // end.
    qtSqlModel = nullptr;
    oleDbModel = nullptr;
    // Cleared before the read, so a readReopened still waiting in the event queue finds nothing to
    // do.
    reopened = false;
    QString failure;
    if (connection && isQtSqlKind()) {
        // The false keeps Qt from opening a closed connection here; the branch below then reports
        // the connection's own reason.
        QSqlDatabase db = QSqlDatabase::database(connection->connectionName(), false);
        auto *model = new QtDBTabelModel(connection->databaseKind(), db);
        model->clear();
        model->setTable(table);
        // Both are required: columns alone do not prove that the select ran.
        if (model->columnCount() > 0 && model->query().isActive()) {
            qtSqlModel = model;
        } else {
            // Rows of a read that failed would be no data.
            const QSqlError error = model->lastError();
            // A closed connection explains itself through readError. On an open one the driver's
            // text is preferred, with the general error text when the driver gave none.
            failure = !db.isOpen() ? connection->readError()
                                   : (error.databaseText().isEmpty() ? error.text() : error.databaseText());
            delete model;
        }
    } else if (auto *ole = dynamic_cast<SqlOLEDB *>(connection)) {
        oleDbModel = new OLEDBTableModel(kind, ole->adoConnection());
        oleDbModel->setTable(table);
    } else {
        qDebug() << "get TableModel err";
    }
    if (!sortLayer)
        sortLayer = new QSortFilterProxyModel;
    // Only the Qt SQL kinds turn a failed read into the note; in the other cases the proxy takes
    // whatever sourceModel returns, null included.
    if (connection && isQtSqlKind() && !qtSqlModel) {
        showUnread(failure);
    } else {
        sortLayer->setSourceModel(sourceModel());
        view->setModel(sortLayer);
        unread.clear();
        unreadNote->hide();
    }
    delete oldQt;
    delete oldOle;
}

void ExInfoTabPage::reload()
{
    if (!sourceAnswers())
        return;
    loadModel();
}

// A check that closes and reopens the source clears qtSqlModel through onConnectionClosing. The
// null test below is what notices this, since reopened is not set during the page's own check.
void ExInfoTabPage::showSheet()
{
    if (!isQtSqlKind() || !sourceAnswers())
        return;
    // Rows read on the live connection stay as they are.
    if (!qtSqlModel || reopened)
        loadModel();
}

// Empty text means success: askSource returns it when the check passes and also when the source is
// of a kind that is not checked, so an OLE DB page always goes on to read.
bool ExInfoTabPage::sourceAnswers()
{
    const QString silent = askSource();
    if (silent.isEmpty())
        return true;
    // Not read now, nor when shown: the server was just found silent.
    reopened = false;
    // As it was; a page whose connection the source closed says why, the
    // box's reason already while the box is up.
    if (!unread.isEmpty())
        showUnread(silent);
    showFailedConnection(silent);
    return false;
}

QString ExInfoTabPage::askSource()
{
    if (!connection || !isQtSqlKind())
        return QString();
    // A lost connection is opened again here: this page reads right after.
    checking = true;
    const QString silent = connection->checkConnection();
    // From here on a reopen comes from another user of the source and has to count again.
    checking = false;
    return silent;
}

void ExInfoTabPage::showUnread(const QString &reason)
{
    if (!unreadModel)
        unreadModel = new QStandardItemModel(this);
    QAbstractItemModel *shown = sortLayer->sourceModel();
    // On a repeated call the titles-only model is already in place, so the titles kept from the
    // last good read survive and just the text is renewed. A table with columns ID and Name leaves
    // two headers and no rows.
    if (shown != unreadModel) {
        // The columns stay in sight, without a row.
        QStringList titles;
        if (shown) {
            for (int c = 0; c < shown->columnCount(); ++c)
                titles << shown->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        unreadModel->clear();
        unreadModel->setHorizontalHeaderLabels(titles);
        sortLayer->setSourceModel(unreadModel);
        view->setModel(sortLayer);
    }
    // The fallback keeps unread from being empty, because sourceAnswers takes an empty unread to
    // mean that no note is showing.
    unread = reason.isEmpty() ? QObject::tr("DataBase open fail.") : reason;
    unreadNote->setText(tr("The table cannot be read: %1\nRefresh to read it again.").arg(unread));
    unreadNote->setGeometry(view->viewport()->geometry());
    unreadNote->show();
    unreadNote->raise();
}

void ExInfoTabPage::onConnectionClosing()
{
    if (!qtSqlModel)
        return;
    // Must come before the delete: showUnread copies the titles from this model and moves the
    // proxy off it.
    showUnread(connection->readError());
    delete qtSqlModel;
    qtSqlModel = nullptr;
}

void ExInfoTabPage::onConnectionReopened()
{
    if (checking)
        return;
    reopened = true;
    // A hidden page waits for showEvent. A visible one reads from the event loop, after whoever
    // announced the reopening has finished.
    if (isVisible())
        QTimer::singleShot(0, this, &ExInfoTabPage::readReopened);
}

// Can be queued twice, by the reopening and by a show event; the first run clears the flag through
// loadModel and the second does nothing.
void ExInfoTabPage::readReopened()
{
    // The source has just answered: no second wait to ask it again.
    if (reopened)
        loadModel();
}

GenerateCardInfo ExInfoTabPage::cardRequest(int viewRow, const QStringList &front, const QStringList &back) const
{
    GenerateCardInfo info;
    const QModelIndex source = sortLayer->mapToSource(sortLayer->index(viewRow, 0));
    // The cursor counts from 1 in source order, whatever the sorting. If view row 0 shows source
    // row 4, rowCursor is 5; a row that does not map falls back to the view row plus one.
    info.rowCursor = (source.isValid() ? source.row() : viewRow) + 1;
    info.tableName = table;
    // The callback ignores the column name, so each field is declared VARCHAR(30) whatever its
    // type in the source.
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
