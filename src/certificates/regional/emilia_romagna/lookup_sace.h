#pragma once
// The Emilia-Romagna registry's code lists: the lookup file of the certificate's date, the
// search of a code by the text the window keeps, the two maps that turn project texts into
// the registry's texts, and the forms of numbers and flags in the SACE file.

#include "platform/xml/document.h"

#include <QDate>
#include <QString>

// "SaCeLookups2016.xml" for a date of issue before 3 August 2016 or empty,
// "SaCeLookups2016_08_03.xml" from that day on.
QString NomeFileLookupSACE(const QDate &dataEmissione);
// The file in the print folder of the system folder (cartellaSistema + "/Stampe/" + name);
// the folder name is matched without regard to case, as the installed folders may differ.
QString PercorsoLookupSACE(const QString &cartellaSistema, const QDate &dataEmissione);
// Loads the lookup file of the date. Throws xml::Error with a message naming the file when it
// is missing or cannot be read.
xml::Document CaricaLookupSACE(const QString &cartellaSistema, const QDate &dataEmissione);

struct RicercaSACE {
    QString lista;             // the entry element ("ClasseEnergetica")
    QString chiave;            // the key child ("Descrizione")
    QString valore;            // the key value
    QString risultato;         // the result child ("ID")
    QString chiave2 = {};      // second key child; empty: single-key search
    QString valore2 = {};
    bool contiene = false;     // the key child's text contains the value (single key only)
};

// The result text of the first active matching entry whose result is not empty; empty when
// there is none. The value "Altro" is searched with its first key only.
QString CercaCodiceSACE(const xml::Document &lookup, const RicercaSACE &ricerca);

// The service codes of the lists searched with a second key.
namespace ServizioSACE {
inline const QString Riscaldamento = QStringLiteral("1");
inline const QString Raffrescamento = QStringLiteral("2");
inline const QString AcquaCalda = QStringLiteral("3");
inline const QString Combinato = QStringLiteral("4");
inline const QString Ventilazione = QStringLiteral("8");
inline const QString Illuminazione = QStringLiteral("9");
inline const QString Trasporto = QStringLiteral("10");
}

// The registry's unit-type code of the window's destination of use ("E1 (1.2)" gives
// "E-1.2"; any use not listed gives "E-1.1"). "E1 (2)" and "E1 (3)" give "E-1.2" and "E-1.3",
// searched with their full code like the others.
QString CodiceDestinazioneUsoSACE(const QString &destinazione);

// The registry's energy-source text of a project fuel ("METANO" gives "Gas naturale", any name
// holding "CARBONE" gives "Carbone", an unknown fuel "Altro"); the case of the name is ignored.
QString NomeFonteEnergeticaSACE(const QString &combustibile);

// Two decimals, halves away from zero, no grouping and "." before the decimals, whatever the
// program's format: 1234.5 gives "1234.50", -2.5 gives "-2.50".
QString FormattaNumeroSACE(double valore);
QString FormattaFlagSACE(bool flag);
// A number text with "." or "," before its decimals; 0 for an empty or unreadable text.
double LeggiNumeroSACE(const QString &testo);
// A date as the SACE file writes it: 2016-08-03T00:00:00Z.
QString FormattaDataSACE(const QDate &data);
