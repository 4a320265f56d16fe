/*
 * Declares a DAO whose own part is creating the InfoSort table.
 */
#pragma once

#include "database/local/DAOProtocol.h"

class InfoSortDAO : public DAOProtocol
{
    Q_OBJECT

public:
    bool createTable(const QString &key) override;
};
