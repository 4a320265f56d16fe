#pragma once

#include <QString>

// Which database a card is bound to and how to reach it; the card keeps a
// copy and the card document stores it. A plain value: every field starts
// at the default below and copies as is. portCopy always holds the same
// port as port once a wizard or a card document has filled the record;
// userAuthentication and portCopy are not stored. passwd is a secret:
// nothing writes it to a log or a message.
struct DatabaseInfo
{
    QString DB_Type;
    QString DB_Name;
    QString usr;
    QString passwd;
    QString DB_Driver;
    int port = -1;
    bool userAuthentication = false;
    int portCopy = 3306;
    QString server = QStringLiteral("127.0.0.1");
    bool loginAuthOption = true;
    QString DB_Seperator;
    QString DB_Codec;
    bool isLocalDB = false;
};

using SQL_INFO = DatabaseInfo;
