#pragma once
// The project's floors on the ground (TERRENO, a flat list) as their editor handles them: the
// four kinds, a new floor with its defaults, a copy, the deletion that frees the rooms using
// it, the recalculation of the current floor, and a resistance taken from the structures
// archive.

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QString>
#include <QStringList>

class Pratica;

// The kinds of floor and their texts, kind 1 first.
QStringList TestiTipiScambioTerreno();
// The perimeter bridge of kind 1: its values and texts.
struct VocePontePerimetrale {
    double valore;
    const char *testo;
};
inline constexpr VocePontePerimetrale kPontiPerimetrali[] = {
    {0.0, "Pavimento non isolato o isolamento collegato direttamente alle pareti"},
    {0.1, "Isolamento sovrapposto all'isolamente delle pareti per almeno 200mm"},
    {0.2, "Isolamento disgiunto tra pavimento e pareti"},
};

// The inputs whose change recomputes the floor (TIPO first).
inline const char *const kCampiIngressoTerreno[] = {
    "TIPO", "AREA", "PERIMETRO", "SPESSOREPARETI", "RESISTENZAVERSOTERRENO", "CONDUTTIVITATERRENO", "PONTEPERIMETRALE",
    "SPESSOREISOLAMENTOPERIM", "LARGHEZZAISOLAMENTOPERIM", "RESISTENZAISOLAMENTOPERIM", "ISOLAMENTOVERTICALE",
    "TRASMITTANZAPARETIINTERCAP", "TRASMITTANZAPAVIMENTO", "VELOCITAVENTO", "COEFFICIENTEVENTO", "ALTEZZAPAVIMENTO",
    "AREAAPERTURE", "RESISTENZAPARETI"};

// "Appendi": a floor of kind 1 with the editor's defaults, the ground conductivity and wind
// data of the project's DATI row, posted, ORDINE its key; no results until an input changes.
// The new key.
qint64 AppendiScambioTerreno(db::Table &terreno, db::Table &dati);
// "Duplica": a copy of the current floor as "Copia di " + its description; the new key.
qint64 DuplicaScambioTerreno(db::Table &terreno);

// The zones and rooms of the project whose IDUNICOTERRENO is the floor.
int VaniConScambioTerreno(const db::DatabasePtr &progetto, qint64 chiave);
// The current floor deleted and every zone or room that named it left without a floor
// (IDUNICOTERRENO 0), in one transaction.
void EliminaScambioTerreno(db::Table &terreno, const db::DatabasePtr &progetto);

// The current floor computed for the zone or room `chiaveVano` (the EDIFICIO row current in
// the project window), with the project's external surface conductance, and posted.
void RicalcolaScambioTerreno(Pratica &pratica, db::Table &terreno, qint64 chiaveVano);

// The structures archive that gives a field its value: true for the horizontal one (the floor
// resistances and transmittance, a horizontal edge insulation).
bool ArchivioOrizzontaleTerreno(const QString &campo, bool isolamentoVerticale);
// The archive's answer (resistance "+" code) written into the field of the current floor:
// R into a resistance, 1/R into a transmittance, the code into CODICESOLAIO (horizontal
// archive) or CODICEPARETE. False, and nothing written, for an empty answer, a resistance
// that is not a number, or a transmittance from a resistance not above 0.
bool ApplicaRispostaArchivioTerreno(db::Table &terreno, const QString &campo, const QString &risposta,
                                    bool orizzontale);
