#pragma once
// The fields that the cursors of a recurring piece of work read the last time it ran: the
// cursors opened for the next run read them with their first page instead of one statement for
// each field as it is first asked for (a session calculates the same project again and again).

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Table;
}

class CampiLettiCursori {
public:
    // `lavoro` names the work and its variant; runs of the same name share what they learn.
    explicit CampiLettiCursori(const QString &lavoro);

    // Cursor number `posto` of the work, just opened, reads the fields of the last run.
    void prepara(db::Table &cursore, size_t posto) const;
    // What cursor number `posto` read in this run, for the next one.
    void ricorda(const db::Table &cursore, size_t posto);

private:
    std::vector<QStringList> &campi_;
};
