// Probes for texts that must pass the translator: a translator that shows
// every text it is asked for as "context|text", and the title of the
// standard message box an action opens.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <functional>

class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *text, const char *, int) const override
    {
        return QLatin1String(context) + QLatin1Char('|') + QLatin1String(text);
    }
    bool isEmpty() const override { return false; }
};

// Runs the action and closes the message box it opens; its title.
inline QString messageBoxTitle(const std::function<void()> &action)
{
    QString title;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    poll.start(0);
    action();
    return title;
}
