#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class Canvas;
class CardType;
class SqlProtocol;

// The check a print request runs before its job: the barcodes the encoder
// refuses on the records the job would print. It walks the worker's copy of
// the card, bound and stepped as the job binds and steps its own (records
// and counters), and
// re-encodes each printed barcode of the pages that will print, as the print
// does before it draws a page. The worker runs it on its thread; the window's
// card is neither changed nor stepped.
class PrintRecordCheck
{
public:
    // A barcode the encoder refuses: its object id and the encoder's message.
    using RefusedBarcode = QPair<QString, QString>;
    // A card with refused barcodes; its record number as the operator counts
    // it, 0 for a job without records.
    struct RefusedCard
    {
        int record = 0;
        QList<RefusedBarcode> barcodes;
    };

    // What prints of each card.
    struct Pages
    {
        bool front = true;
        bool back = true;
        // The face's own objects print on its page (a face without them goes
        // out blank but for its layers).
        bool frontContent = true;
        bool backContent = true;
        // The chosen boxes as the print dialog numbers them: k for the k-th layer.
        QList<int> frontLayers;
        QList<int> backLayers;
    };

    // The job's record walk as the worker steps its copy: the record number
    // of the card the copy shows, and the step after card i, false when the
    // next record cannot be read.
    struct Walk
    {
        std::function<int()> record;
        std::function<bool(int)> next;
    };

    // Set on the GUI thread while the worker is stopped: the job the check
    // stands for binds its card to source, or to the local store, and prints
    // cardCount cards of these pages.
    void configure(SqlProtocol* source, bool localStore, int cardCount, const Pages& pages);
    SqlProtocol* source() const { return m_source; }
    bool localStore() const { return m_localStore; }
    int cardCount() const { return m_cardCount; }

    // The walk over the copy, which stands on the job's first record.
    void run(CardType* card, const Walk& walk);
    // The worker's copy could not be set on its records, or a record could
    // not be read: why, as the job would say it. Empty after a walk that read
    // every record.
    void setError(const QString& text) { m_error = text; }
    QString error() const { return m_error; }

    // The last check's cards, in the job's order; each record once.
    QList<RefusedCard> refusedCards() const { return m_refusedCards; }

    // The printed barcodes of a face or layer that the encoder refuses, each
    // filled first from its counter, date or record.
    static QList<RefusedBarcode> refusedOn(Canvas* scene);

private:
    QList<RefusedBarcode> refusedOnPage(CardType* card, bool isFront) const;
    void stepCounters(CardType* card) const;

    SqlProtocol* m_source = nullptr;
    bool m_localStore = false;
    int m_cardCount = 1;
    Pages m_pages;
    QString m_error;
    QList<RefusedCard> m_refusedCards;
};
