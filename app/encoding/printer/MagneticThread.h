#pragma once

#include <QThread>

struct MagneticEntity;

// One magnetic job on a short-lived thread: the operation its record names,
// results written into the record, then completed.
class MagneticThread : public QThread
{
    Q_OBJECT

public:
    explicit MagneticThread(MagneticEntity* entity, QObject* parent = nullptr);

Q_SIGNALS:
    void completed();

protected:
    void run() override;

private:
    bool fail();
    bool prepare();
    bool write();
    MagneticEntity* entity;
};
