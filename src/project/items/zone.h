#pragma once
// Readers of zone data in EDIFICIO of a project work folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

// CATEGORIAZONA of the zone (a TIPO 1 row); with a key below 2 that of the first zone by
// ORDINE. Empty when there is no such zone (a room's key, for instance).
QString LeggiCategoriaZona(const QString &cartellaLavoro, qint64 zona);

// True when every thermal zone (TIPO 1) has one of the categories (CATEGORIAZONA, compared
// exactly); also when there is no zone.
bool ZoneSoloDiCategorie(const QString &cartellaLavoro, const QStringList &categorie);
// SUPERFICIENETTA of the EDIFICIO row of that key; the building's (the first row by key)
// for a negative key or one that is not found.
double LeggiSuperficieNetta(const QString &cartellaLavoro, qint64 chiave);

// Net floor area served by the zone's hot-water plant: the zone's own when the plant makes
// hot water locally in each zone (ACS_LOCALEPERZONA), else the sum over every zone the plant
// serves with hot water; 0 when no plant gives the zone hot water.
double SuperficieServitaACS(const QString &cartellaLavoro, qint64 zona);

struct VoceZona {
    qint64 valore = 0;
    QString descrizione;
};

// The zones of the work folder: kind 1 the heated ones (TIPO 1), 2 the unheated ones (TIPO 9),
// any other kind both; an empty line of value 0 first when asked; the zone `esclusa` left out.
QList<VoceZona> ZoneEdificio(const QString &cartella, int tipo, bool vuoto, qint64 esclusa = 0);

// A hot-water use of a zone (DESTINAZIONEZONA): the code stored and its caption.
struct DestinazioneAcs {
    const char *codice;
    const char *descrizione;
};
// The uses in the order the zone's hot-water tab lists them.
std::span<const DestinazioneAcs> DestinazioniAcs();
// The caption of a use code; empty for a code that is none of them.
QString DescrizioneDestinazioneAcs(const QString &codice);
