#pragma once
// The filling of a record from the project, where a field takes its value only when it is empty
// (a text without characters, a number of 0, no date) or when the user asked to take the data
// again; the other writes are unconditional. The record goes into edit state at the first write.

#include "platform/db/table.h"

#include <QDateTime>
#include <QString>

class RiempimentoRecord {
public:
    RiempimentoRecord(db::Table &record, bool sovrascrivi) : r_(record), sovrascrivi_(sovrascrivi) {}

    db::Field campo(const char *nome) { return r_.field(QLatin1String(nome)); }
    bool sovrascrivi() const { return sovrascrivi_; }
    bool vuoto(const char *nome);
    // Whether a guarded write may change the field.
    bool libero(const char *nome) { return sovrascrivi_ || vuoto(nome); }

    void testo(const char *nome, const QString &valore);
    void numero(const char *nome, double valore);
    void intero(const char *nome, qint64 valore);
    void data(const char *nome, const QDateTime &valore);

    void testoSempre(const char *nome, const QString &valore) { scrivi(nome, valore); }
    void numeroSempre(const char *nome, double valore) { scrivi(nome, valore); }
    void interoSempre(const char *nome, qint64 valore) { scrivi(nome, valore); }
    void booleanoSempre(const char *nome, bool valore) { scrivi(nome, valore); }

    // Puts the record in edit state when it is not.
    void modifica();
    void posta();

private:
    void scrivi(const char *nome, const QVariant &valore);
    db::Table &r_;
    bool sovrascrivi_;
};
