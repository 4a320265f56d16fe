#pragma once

#include <QObject>
#include <QString>

class PrinterLibraryBinding;

// The card printer driven through libVTPQ5x: start-up and connection, status,
// card moves, magnetic tracks, and chip-card resets and APDUs. Each operation
// blocks its caller and returns false with a text in lastError on failure;
// success leaves the last text as it was. Job threads call it one job at a
// time.
class CardPrinterPQ5X : public QObject
{
    Q_OBJECT

public:
    static CardPrinterPQ5X* instance();

    // Over the given binding (the program's by default); the binding must
    // outlive the service.
    explicit CardPrinterPQ5X(PrinterLibraryBinding* binding = nullptr);

    void setLanguage(int language);
    bool open();
    bool closeAll();
    QString lastError() const { return m_lastError; }

    bool queryPrtStatus(bool* ready);
    bool moveCard(int destination, int turnover);
    bool feedCard(int feedMode, int destination);
    bool ejectCard(int exit);
    bool getCardPos(int* position);

    // Why the track's data cannot be written, empty when it can: the
    // module parts the tracks with "~" when it reads them back, so a track
    // holding it would be read under another track.
    static QString trackRefusal(int track, const QString& data);
    bool readMagneticTracks(unsigned char timeout, QString* track1, QString* track2, QString* track3);
    bool writeMagneticTracks(unsigned char timeout, bool write1, const QString& track1, bool write2,
                             const QString& track2, bool write3, const QString& track3);

    bool contactCpuReset(QString* answerToReset);
    bool contactlessCpuReset(QString* answerToReset, QString* uid);
    bool contactApdu(const QString& command, QString* response);
    bool contactlessApdu(const QString& command, QString* response);

    bool isMagneticReaderOpen() const { return magneticReaderOpen; }
    bool isChipReaderOpen() const { return chipReaderOpen; }

private:
    bool startLibrary();
    bool checkLibrary();
    bool missing(const void* entry, const char* name);
    bool openMagneticReader();
    bool openChipReader(const QString& prefix);
    bool cpuReset(int mode, int cardType, QString* answerToReset, QString* uid);
    bool apdu(int cardType, const QString& openPrefix, const QString& command, QString* response);
    void setLastError(const QString& text, const QString& logText = QString());
    QString failure(const QString& prefix, int code) const;

    PrinterLibraryBinding* m_binding;
    bool libraryStarted = false;
    QString m_lastError;
    bool magneticReaderOpen = false;
    bool chipReaderOpen = false;
    char magneticReaderKey[1024];
    char chipReaderKey[1024];
};
