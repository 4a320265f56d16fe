#pragma once

#include <QWidget>

class PavoContainer;
class QLayout;
class QToolButton;

// Collapsible panel: a header with the title, and a content container shown
// at the expanded height (kit rem) while expanded.
class PavoExpandable : public QWidget
{
    Q_OBJECT

public:
    // spacing: between the content's rows, in kit rem.
    PavoExpandable(const QString &title, double expandedHeight, bool expanded,
                   QWidget *parent = nullptr, double spacing = 0);

    void addWidget(QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void addLayout(QLayout *layout, int stretch = 0);

    // Height of the content while expanded, in kit rem; takes effect at once.
    void updateExpandedHeight(double height);
    // The same value, only remembered until the next expand or
    // initAnimationStates().
    void setRemExpandHeight(double height);
    // Brings the panel's height in line with its state and expanded height.
    void initAnimationStates();

    void expand();
    void collapse();
    void setExpanded(bool expanded);
    bool isExpanded() const { return expandedState; }
    double expandedHeight() const { return expandHeight; }
    QString title() const;

    PavoContainer *outerContainer() const { return outer; }
    PavoContainer *contentContainer() const { return content; }

signals:
    void expandedChanged(bool expanded);

private:
    void apply();

    PavoContainer *outer;
    PavoContainer *content;
    QToolButton *header;
    double expandHeight;
    bool expandedState;
};
