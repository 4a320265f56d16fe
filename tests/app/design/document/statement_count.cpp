/*
 * Starts a counter, runs the callback, then returns the counter's matching total.
 */
#include "statement_count.h"

#include "StatementCounter.h"

int statementsRun(const QString& file, const QString& part, const std::function<void()>& work)
{
    StatementCounter counter;
    work();
    return counter.count(file, part);
}
