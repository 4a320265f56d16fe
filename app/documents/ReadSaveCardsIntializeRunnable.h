#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QString>

#include <atomic>

// The start-up job of the card store: makes sure its tables exist and takes
// in a template delivery (the "Templates" tree beside the program, pin
// counts in "config.ini") as stored cards. A template replaces the document
// of a stored card of its name, so an import cut short by a crash completes
// on the next start with every template stored once. The tree and the
// settings file go only after every template was stored.
class ReadSaveCardsIntializeRunnable : public RunnablePrototype
{
public:
    ReadSaveCardsIntializeRunnable();

    int countTemplateFiles() const;
    void ensureCardTable();
    // False when a template could not be read or stored; the tree stays.
    bool importTemplates();
    bool importTemplateFolder(const QString &rootName, const QString &directory, const QString &folderName,
                              int pinCount);
    // Deletes the tree below path and path itself. A link is unlinked, never
    // entered, and nothing above path is touched.
    static bool removeDirectoryTree(const QString &path);
    void removeConfigFile();
    // "Top_Number" of the folder's group; 0 when absent, empty or no number.
    static int pinCount(const QString &rootName, const QString &folderName);

protected:
    void doWork() override;

private:
    std::atomic<int> m_counter{0};
};
