#pragma once

#include <QDateTime>
#include <QUndoCommand>
#include <functional>

class ScenixBarcode;

// Base of the steps that change what a barcode encodes (counter, data
// source, date format): after every redo and undo the content is rebuilt
// from the source and handed to the symbol.
class BarcodeUpdateCommand : public QUndoCommand
{
public:
    using Clock = std::function<QDateTime()>;

    explicit BarcodeUpdateCommand(QUndoCommand* parent = nullptr) : QUndoCommand(parent) {}

    // The clock a date source reads; the local time by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void refreshContent(ScenixBarcode* barcode);

    // The same rebuild for steps outside this family.
    static void refresh(ScenixBarcode* barcode, const Clock& clock = Clock());
    // The counter as its content: zero-padded on the left to the digits
    // when asked ("-5" in four digits is "00-5"); longer text stays whole.
    static QString paddedCounter(const QString& counter, int digits, bool zeroPad);

private:
    Clock m_clock;
};
