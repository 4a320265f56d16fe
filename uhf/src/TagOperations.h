#pragma once
#include <QByteArray>
#include <QString>

class AbstractUHFWorker;
class UHFReaderModule;

namespace uhf {

// The tag operations both workers run the same way. The worker's own printer
// and card queries decide whether the tag is reached; failures go to the
// worker's error text, translated in the worker's own class context. Nothing
// here clears that text: whether an operation starts clean is the worker's call.
class TagOperations
{
public:
    // statusAnswered: the worker's record of whether its last printer-status
    // query was answered.
    TagOperations(AbstractUHFWorker& worker, UHFReaderModule* reader, QString& errMsg, const bool& statusAnswered);

    // Printer idle (and answering), then a card at the read position or at
    // least one tag in the field.
    bool tagChecks();
    // A card at the read position; no idle check, no tag count.
    bool readerOnlyCheck();

    QByteArray readEPC(int length, uint wordAddress);
    QByteArray readUser(int length, uint wordAddress);
    // traceSteps writes the debug lines of the check failure and of the EPC sent.
    bool writeEPC(const QByteArray& epc, uint wordAddress, bool useEpcCommand, bool traceSteps);
    bool writeUser(const QByteArray& data, uint wordAddress);
    QByteArray readTID();
    QByteArray getKillPassword();
    QByteArray getAccessPassword();
    bool setKillPassword(const QByteArray& password);
    bool setAccessPassword(const QByteArray& password);
    bool killTag(const QByteArray& killPassword);

private:
    QString tr(const char* text) const;
    bool fail(const char* text);
    bool succeeded(ushort code, const char* text);
    QByteArray readData(uchar bank, uint wordAddress, int length, const char* text);
    QByteArray readWords(uchar bank, uint wordAddress, int capacity, const char* text);
    bool writeData(uchar bank, uint wordAddress, const QByteArray& data, const char* text);
    bool writePassword(uint wordAddress, const QByteArray& password, const char* text);

    AbstractUHFWorker& m_worker;
    UHFReaderModule* m_reader;
    QString& m_errMsg;
    const bool& m_statusAnswered;
};

} // namespace uhf
