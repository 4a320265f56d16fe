#pragma once

#include <QObject>

class QSocketNotifier;

namespace winsys {

// The end-of-session request a desktop sends as SIGTERM, SIGINT or SIGHUP,
// turned into a Qt signal on the GUI thread so the program can close its
// window the normal way (save prompts, settings written).
class SessionEndNotifier : public QObject
{
    Q_OBJECT
public:
    explicit SessionEndNotifier(QObject *parent = nullptr);
    ~SessionEndNotifier() override;

signals:
    void endRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace winsys
