#pragma once
// What one run of the CELESTE export shares between the writers of its sections: the Liguria
// record and the project, the list of what is missing (one line each, in the order found), and
// what one section learns for the later ones. Nothing survives the run.

#include "certificates/regional/contesto_liguria.h"
#include "platform/db/database.h"
#include "platform/xml/element.h"

#include <QString>
#include <QStringList>

class StatoCeleste {
public:
    explicit StatoCeleste(ContestoLiguria &contesto);

    ContestoLiguria &liguria;
    Pratica &pratica;
    db::DatabasePtr progetto;  // the work folder's database, for the run's own cursors
    QStringList errori;

    // The plant flag of the zone list: the first plant row of the building tree (its first row
    // when it has none) has a TIPOGENERAZIONERFC other than 1.
    bool flagImpianto = false;

    db::Field CampoLiguria(const char *nome) { return liguria.Campo(QLatin1String(nome)); }
    db::Field CampoDati(const char *nome);
    QString TestoLiguria(const char *nome) { return CampoLiguria(nome).asString(); }
};

// The file's key of its one real-estate unit, wherever the file refers to it.
QString IdUnitaImmobiliareCeleste();

// Appends the element with the text (ImpostaTestoNodoCeleste) and gives it back.
xml::Element AggiungiTestoCeleste(xml::Element padre, const QString &nome, const QString &testo);
// The element with the text, or, for an empty text, no element and the error line.
void AggiungiRichiestoCeleste(StatoCeleste &stato, xml::Element padre, const QString &nome, const QString &testo,
                              const QString &errore);
