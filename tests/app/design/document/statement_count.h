#pragma once

#include <QString>

#include <functional>

// The statements run on file while work runs whose text contains part
// (StatementCounter's count, kept apart from the SQLite header, whose
// connection type shares its name with sqlite_source.h's helper).
int statementsRun(const QString& file, const QString& part, const std::function<void()>& work);
