#pragma once
// The numbers of a document that are none: a numeric field holding a text ('abc', 'NaN', an empty
// text) or an infinite number, and a yes/no field holding neither yes nor no ('abc', 2), as an
// edit outside the program or an older file can leave. The database reads such a text as 0 or
// as no; the calculation would go on with it without a word. Every
// calculation looks for them first and refuses the project, naming each field by its label and
// the element it belongs to.

#include <QString>
#include <QStringList>
#include <vector>

struct ValoreNonNumerico {
    QString tabella, campo;  // where it is stored
    QString etichetta, dove;  // the field as the window labels it, and where it is typed
    QString elemento;         // "vano \"Soggiorno\"", "orientamento \"NORD\"", ...
    QString valore;           // as stored: "abc", "" or "inf"
    bool siNo = false;        // a yes/no field holding neither
    QString testo() const;    // one line of the message
    QString cosa() const;     // what it holds: "\"abc\" non è un numero"
};

// Every such value of the project tables of the work folder, table by table; of the tables
// named only, when `tabelle` names any.
std::vector<ValoreNonNumerico> CercaValoriNonNumerici(const QString &cartellaPratica, const QStringList &tabelle = {});

// The refusal of the calculation, listing them; empty when there is none.
QString MessaggioValoriNonNumerici(const std::vector<ValoreNonNumerico> &valori);
