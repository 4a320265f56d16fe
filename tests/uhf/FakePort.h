/*
 * Stores each written buffer and hands out the queued answers one per read, oldest first; with
 * shortBy set, write reports fewer bytes than it stored.
 */
#pragma once
// A port that records what is written and answers from a script.
#include <communication/AbstractPort.h>

#include <QByteArray>
#include <QList>

class FakePort : public AbstractPort
{
public:
    bool open() override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    int write(const QByteArray& data) override
    {
        writes.append(data);
        return data.size() - shortBy;
    }
    QByteArray read() override
    {
        // Counted even when no answer is left, so polling shows too.
        ++reads;
        return answers.isEmpty() ? QByteArray() : answers.takeFirst();
    }

    QList<QByteArray> writes;
    QList<QByteArray> answers;
    int shortBy = 0;
    int reads = 0;

private:
    bool m_open = false;
};
