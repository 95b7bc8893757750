#include "calc/routines/base/dati_vuoti.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace {

// A field the calculation needs of the rows of a kind.
struct Necessario {
    const char *tabella, *campo, *condizione;
};
constexpr Necessario kNecessari[] = {
    {"EDIFICIO", "TEMPERATURAINTERNA", "TIPO = 1"},
    // natural ventilation is the zone's air changes
    {"EDIFICIO", "TASSORICAMBIOARIA", "TIPO = 1 AND TRIM(TIPOVENTILAZIONE) = '1'"},
    {"EDIFICIO", "ACSTEMPERATURACALDA", "TIPO = 1 AND ZONACONACS"},
    {"EDIFICIO", "SUPERFICIENETTA", "TIPO = 2"},
    {"EDIFICIO", "ALTEZZAMEDIA", "TIPO = 2"},
    // a room given a floor on the ground loses through that floor's area
    {"EDIFICIO", "SUPERFICIEVERSOTERRENO", "TIPO = 2 AND IDUNICOTERRENO >= 1"},
    // walls and windows by length (width) and height, floors and roofs by their area
    {"ELEMENTI", "DIMENSIONE", "TIPO IN (3, 4, 5)"},
    {"ELEMENTI", "ALTEZZA", "TIPO IN (3, 5)"},
    // the structure, window or thermal bridge the element is made of
    {"ELEMENTI", "CODICESTRUTTURA", "TIPO IN (3, 4, 5, 6)"},
    // an internal wall has no side in the sun (the calculation clears its orientation)
    {"ELEMENTI", "ORIENTAMENTO", "TIPO IN (3, 5) AND NOT COALESCE(PARETEINTERNA, 0)"},
    {"ELEMENTI", "LUNGHEZZAPONTE", "TIPO = 6"},
    // the layers of the structures the elements use
    {"STRATISTRUTTUREV", "RESISTENZATERMICA",
     "IDUNICOSTRUTTURA IN (SELECT IDUNICO FROM STRUTTUREV WHERE CODICE IN (SELECT CODICESTRUTTURA FROM ELEMENTI))"},
    {"STRATISTRUTTUREH", "RESISTENZATERMICA",
     "IDUNICOSTRUTTURA IN (SELECT IDUNICO FROM STRUTTUREH WHERE CODICE IN (SELECT CODICESTRUTTURA FROM ELEMENTI))"},
    // a bridge typed by its coefficient, not by a formula
    {"PONTITERMICI", "COEFFICIENTELINEICO",
     "COALESCE(FORMULAPT, '') = '' AND CODICE IN (SELECT CODICESTRUTTURA FROM ELEMENTI WHERE TIPO = 6)"},
    {"DATI", "ADDUTTANZAINTINFISSI", "EXISTS (SELECT 1 FROM ELEMENTI WHERE TIPO = 5)"},
    // the exchanges with the ground that a room uses; a crawl space's openings bring in the wind
    {"TERRENO", "SPESSOREPARETI", "IDUNICO IN (SELECT IDUNICOTERRENO FROM EDIFICIO WHERE TIPO = 2)"},
    {"TERRENO", "TRASMITTANZAPARETIINTERCAP", "TIPO = 3 AND IDUNICO IN (SELECT IDUNICOTERRENO FROM EDIFICIO WHERE TIPO = 2)"},
    {"TERRENO", "VELOCITAVENTO",
     "TIPO = 3 AND AREAAPERTURE > 0 AND IDUNICO IN (SELECT IDUNICOTERRENO FROM EDIFICIO WHERE TIPO = 2)"},
    {"TERRENO", "COEFFICIENTEVENTO",
     "TIPO = 3 AND AREAAPERTURE > 0 AND IDUNICO IN (SELECT IDUNICOTERRENO FROM EDIFICIO WHERE TIPO = 2)"},
    // the exposure of each orientation multiplies the losses of what faces it
    {"ORIENTAMENTO", "VALORE", "1 = 1"},
    // every generator that takes energy from a carrier (not the solar ones)
    {"GENERATORE", "FC_EPNR", "UPPER(COALESCE(TIPOGENERATORE, '')) NOT IN ('SOLARE TERMICO', 'FOTOVOLTAICO')"},
};

} // namespace

std::vector<DatoVuoto> CercaDatiVuoti(const QString &cartellaPratica)
{
    std::vector<DatoVuoto> vuoti;
    if (cartellaPratica.isEmpty())
        return vuoti;
    const db::DatabasePtr d = db::Database::openFolder(cartellaPratica);
    for (const Necessario &n : kNecessari) {
        const QString tabella = QLatin1String(n.tabella), campo = QLatin1String(n.campo);
        if (!d->tableExists(tabella))
            continue;
        // the project's data are one row without a key of its own
        bool conChiave = false;
        for (const db::FieldDef &f : d->fieldDefs(tabella))
            conChiave = conChiave || f.name.compare(QLatin1String("IDUNICO"), Qt::CaseInsensitive) == 0;
        // a text box cleared leaves an empty text
        db::Statement s(d->handle(), QStringLiteral("SELECT rowid, %4 FROM %1 WHERE (%2) AND (%3 IS NULL OR "
                                                    "(TYPEOF(%3) = 'text' AND TRIM(%3) = '')) ORDER BY rowid")
                                         .arg(d->sqlName(tabella), QLatin1String(n.condizione), db::quoteName(campo),
                                              conChiave ? QStringLiteral("IDUNICO") : QStringLiteral("0")));
        std::vector<std::pair<qint64, qint64>> righe;
        while (s.step())
            righe.emplace_back(s.columnInt(0), s.columnInt(1));
        s.reset();
        const EtichettaCampo e = EtichettaCampoProgetto(tabella, campo);
        for (const auto &[rowid, id] : righe)
            vuoti.push_back({id, QStringLiteral("%1, \"%2\" (%3): valore mancante, il calcolo non lo prende come 0")
                                     .arg(DescrizioneRigaProgetto(*d, tabella, rowid), e.etichetta, e.dove)});
    }
    return vuoti;
}
