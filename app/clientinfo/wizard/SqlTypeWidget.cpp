/*
 * Lists the database kinds and remembers the one selected as a plain name without its driver
 * suffix. Moving the selection updates the name, and a double click also emits selectSqlTypeEvent
 * so that a listener can move on. The names kindOf yields are the ones
 * SqlSettingWidget::showPageForKind compares with.
 */
#include "clientinfo/wizard/SqlTypeWidget.h"

#include "pavo/LenConverter.h"

#include <QListWidget>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

SqlTypeWidget::SqlTypeWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    listWidget = new QListWidget(this);
    listWidget->addItems({QStringLiteral("ODBC"), QStringLiteral("Microsoft Excel(OLE DB)"),
                          QStringLiteral("Microsoft Access(OLE DB)"), QStringLiteral("Microsoft SQL Server(OLE DB)"),
                          QStringLiteral("MySQL"), QStringLiteral("SQLite3"), QStringLiteral("Oracle")});
    // Row 0 is selected before the signal is connected, so the lambda does not run. The initial
    // value of kind has to name this first entry.
    listWidget->setCurrentRow(0);
    listWidget->setToolTip(tr("If you use OLE-DB can not connect ACCESS, EXCEL,") + QLatin1Char('\n')
                           + tr("please download and install AccessDatabaseEngine.exe") + QLatin1Char('\n')
                           + tr("(Microsoft Access Database Engine 2010 Redistributable),") + QLatin1Char('\n')
                           + tr("Or use ODBC connection."));
    QFont f = listWidget->font();
    f.setPixelSize(LenConverter::iniRemToPx(14));
    listWidget->setFont(f);
    const QString pad = LenConverter::iniRemToStrPx(12);
    setStyleSheet(QStringLiteral("QToolTip{color:white;background-color:#E74C3C;padding:2px;border-radius:3px;}"));
    // The single arg call fills both %1 places. The template adds the px unit itself.
    listWidget->setStyleSheet(
        QStringLiteral("QListWidget{border:1px solid #eceeed;}QListWidget::item{padding-top:%1px;padding-bottom:%1px;}"
                       "QListWidget::item:hover{background:#f0f0f0;}"
                       "QListWidget::item:selected,QListWidget::item:selected:!active{background:#ddf6f0;"
                       "color:#449d72;}")
            .arg(pad));
    layout->addWidget(listWidget);
    connect(listWidget, &QListWidget::currentTextChanged, this, [this](const QString &t) { kind = kindOf(t); });
    connect(listWidget, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // Set before the signal, so a listener that calls selectedKind gets the clicked entry.
        kind = kindOf(item->text());
        emit selectSqlTypeEvent();
    });
}

// Cuts the text at its last "(". For "Microsoft Excel(OLE DB)" that is position 15, which leaves
// "Microsoft Excel"; "MySQL" has none, so at is -1 and the whole text is returned.
QString SqlTypeWidget::kindOf(const QString &entry)
{
    const int at = entry.lastIndexOf(QLatin1Char('('));
    return at < 0 ? entry : entry.left(at);
}

// A QWidget subclass does not paint its style sheet background by itself; drawing PE_Widget with
// the widget's own options does that.
void SqlTypeWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void SqlTypeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Gives the list the keyboard each time the page appears, so the arrow keys change the kind at
    // once.
    listWidget->setFocus();
}
