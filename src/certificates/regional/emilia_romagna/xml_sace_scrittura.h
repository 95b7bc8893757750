#pragma once
// What the sections of the SACE file share while it is built: the context with its record and
// grids, the lookup document of the certificate's date, the record's values in the forms of the
// file, and the running totals of the plant systems (the energy-source counter, the building's
// emissions, the emissions of every service that end in the record).

#include "platform/db/table.h"
#include "platform/xml/document.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

class ContestoSACE;
struct RicercaSACE;

class ScritturaSACE {
public:
    ScritturaSACE(ContestoSACE &contesto, const xml::Document &lookup);

    ContestoSACE &contesto;
    const xml::Document &lookup;

    // The record's field: its text (numbers with "."), its value, its whole value, its flag,
    // its date (null when empty).
    QString testo(const char *campo) const;
    double numero(const char *campo) const;
    qint64 intero(const char *campo) const;
    bool flag(const char *campo) const;
    QDate data(const char *campo) const;
    bool pieno(const char *campo) const { return !testo(campo).isEmpty(); }

    // The "ID" of the entry of `lista` whose "Descrizione" is the text; the code the file needs,
    // so that a text the list lacks is a missing-data line.
    QString codice(const QString &lista, const QString &descrizione) const;
    // The code of the search as it stands (empty when the list lacks it, nothing noted).
    QString cerca(const RicercaSACE &ricerca) const;
    // The code of the first of the search's value and the `alternative` spellings that the list
    // holds. None: the missing-data line names the list and the texts looked for, and the code
    // is empty.
    QString codiceRichiesto(const RicercaSACE &ricerca, const QStringList &alternative = {}) const;

    // What the lists lack or the record cannot give: one line each, in the order met; the file
    // is not written while any is there.
    mutable QStringList mancanti;
    void manca(const QString &riga) const;

    // A new child with the text; the numbers in two decimals, the flags "1"/"0", the dates as
    // the file writes them.
    static xml::Element aggiungi(xml::Element padre, const QString &nome, const QString &testo);
    static xml::Element aggiungiNumero(xml::Element padre, const QString &nome, double valore);
    xml::Element campoNumero(xml::Element padre, const QString &nome, const char *campo) const;
    xml::Element campoFlag(xml::Element padre, const QString &nome, const char *campo) const;
    // The field's text when it is filled; nothing otherwise.
    void campoSePieno(xml::Element padre, const QString &nome, const char *campo) const;
    // The code of the field's text in the list (by "Descrizione"), when the field is filled.
    void codiceSePieno(xml::Element padre, const QString &nome, const QString &lista, const char *campo) const;
    // The free text of an "Altro" choice: written when the field is filled and the element
    // just written before it in `padre` is `elementoCodice` holding the code "1".
    void altroSePieno(xml::Element padre, const QString &nome, const QString &elementoCodice, const char *campo) const;

    // Counter of the energy sources over the whole file, emissions of the building (kg/year)
    // and of each service by its code ("RSC", "ACS", "RFC", "VEN", "ILL", "TRA").
    int fonti = 0;
    double emissioniEdificio = 0;
    QMap<QString, double> emissioniServizi;
};

// Opens `tabella` on the in-memory result table of the prefix and the project's component
// name; false (closed) when the last calculation did not make it: its rows read as missing.
bool ApriRisultatiSACE(db::Table &tabella, const char *prefisso, const QString &componente);

// The last child element of the element (null when it has none).
xml::Element UltimoFiglioSACE(const xml::Element &padre);
