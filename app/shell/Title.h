#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class CloseButton;
class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

// The bar across the top of the main window: quick buttons, the customise
// button with its menu, and the window buttons. The quick buttons shown
// depend on the page mode (0 print home, 1 print card, 2 design home,
// 3 design card, 4 database, 5 settings); each mode keeps its own choice of
// keys in programSettings. The bar's free area is the window's caption.
class Title : public QWidget
{
    Q_OBJECT
public:
    explicit Title(QWidget *parent = nullptr);

    // 0 to 5; other values change nothing.
    void setPageMode(int mode);
    int pageMode() const { return m_pageMode; }

    // true while the window is not maximised: show the maximise icon.
    void updateMaximizeIcon(bool showMaximize);
    bool showsMaximizeIcon() const { return m_showsMaximizeIcon; }

    QToolButton *minimizeButton() const { return m_minButton; }
    QToolButton *maximizeButton() const { return m_maxButton; }
    QToolButton *closeButton() const;
    QToolButton *customizeButton() const { return m_customButton; }
    QMenu *quickMenu() const { return m_menu; }
    QAction *headerEntry() const { return m_headerAction; }
    // By fixed key (1-9, 11-13); null for other keys.
    QToolButton *quickButton(int key) const;
    QAction *menuEntry(int key) const;
    // The key of every quick button, in row order.
    static QList<int> quickKeys();
    // The keys a mode offers.
    static QList<int> offeredKeys(int mode);

signals:
    void onMinClicked();
    void onMaxClicked();
    void onCloseClicked();
    void signalType(MENU_SIGNAL_TYPE type);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    QToolButton *createQuickButton(const QString &toolTip, const QString &icon);
    QAction *createCheckableAction(const QString &text);
    void createQuickMenu();
    QToolButton *createWindowButton(const QString &toolTip, const QString &icon, const QString &radiusRule,
                                    const QString &borderRule);
    void resetQuickButtons();
    void applyMode(int mode);
    void onMaxButtonClicked();
    void onQuickMenuTriggered(int key, bool checked);
    void storeQuickButtonChoice();
    static QStringList *modeList(int mode);

    QAction *m_headerAction = nullptr;
    QMenu *m_menu = nullptr;
    CloseButton *m_closeButton = nullptr;
    QToolButton *m_maxButton = nullptr;
    QToolButton *m_minButton = nullptr;
    QToolButton *m_customButton = nullptr;
    QMap<int, QToolButton *> m_quickButtons;   // by key
    QMap<int, QAction *> m_entries;            // by key
    QHBoxLayout *m_outerLayout = nullptr;
    QHBoxLayout *m_windowLayout = nullptr;
    QHBoxLayout *m_quickLayout = nullptr;
    QMap<QString, QToolButton *> m_buttonsByName;
    int m_pageMode = 0;
    // The window starts maximised, so the restore icon shows first.
    bool m_showsMaximizeIcon = false;
};
