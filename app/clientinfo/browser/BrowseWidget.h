#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"

#include <QWidget>

class InfoTabWidget;
class QStackedWidget;
class SqlProtocol;

// The stack of data sources under the browser's tab bar: page 0 the local
// database, one page per external connection after it. Also runs the export
// and the import of the local tables as a pool job behind a wait dialog.
class BrowseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BrowseWidget(QWidget *parent = nullptr);

    void setCurrentIndex(int index);
    int currentIndex() const;
    int count() const;
    InfoTabWidget *currentInfoTabWidget() const;
    InfoTabWidget *infoTabWidgetAt(int index) const;
    InfoTabWidget *infoTabWidgetByName(const QString &name) const;
    SqlProtocol *sqlProtocolByName(const QString &name) const;
    int addInfoTabWidget(const QString &unused, const QString &name, const DatabaseInfo &info);
    void showConnection(const QString &name);
    // The operator brought the connection's page up: its sheet on show asks
    // the source as a click on the sheet does.
    void showCurrentSheetOf(const QString &name);
    void removeConnection(const QString &name);
    void closeCurrentConnection();
    void refreshExternalPage();
    // Both return once their job has ended. Stopped (the wait dialog closed,
    // or the program quits), they leave the store and the file as they were
    // and say nothing.
    void exportToExcel();
    // True when the job ran to its end.
    bool importFromFile();
    int addImportedTablePages(const QStringList &names);

signals:
    void generateCardRequested(GenerateCardInfo info);

private:
    QStackedWidget *stack = nullptr;
};
