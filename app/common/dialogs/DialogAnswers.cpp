#include "common/dialogs/DialogAnswers.h"

#include <QQueue>

namespace {
// The seam's state, touched on the GUI thread only.
struct Seam
{
    QQueue<QVariant> answers;
    QStringList asked;
    // Only a run that queued answers keeps a record, so the running
    // program never collects its questions.
    bool recording = false;
};

Seam &seam()
{
    static Seam instance;
    return instance;
}
} // namespace

void DialogAnswers::queue(const QVariant &answer)
{
    seam().answers.enqueue(answer);
    seam().recording = true;
}

bool DialogAnswers::hasQueued()
{
    return !seam().answers.isEmpty();
}

int DialogAnswers::queuedCount()
{
    return seam().answers.size();
}

void DialogAnswers::clear()
{
    seam().answers.clear();
    seam().asked.clear();
    seam().recording = false;
}

QStringList DialogAnswers::asked()
{
    return seam().asked;
}

bool DialogAnswers::take(const QString &question, QVariant *answer)
{
    if (seam().recording)
        seam().asked << question;
    if (seam().answers.isEmpty())
        return false;
    *answer = seam().answers.dequeue();
    return true;
}
