#include "calc/routines/base/dati_vuoti.h"

#include "calc/routines/base/etichette_campi.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace {

// The window types an element of a room is made of, and those whose parts the calculation
// reads: the geometry from the sizes ("Infisso Calcolato"), the Uw from glass, frame and spacer
// unless the maker's Uw of a single window is given.
#define QV_INFISSO_USATO "CODICE IN (SELECT CODICESTRUTTURA FROM ELEMENTI WHERE TIPO = 5)"
#define QV_INFISSO_CALCOLATO QV_INFISSO_USATO " AND COALESCE(INFISSOCALCOLATO, 0)"
#define QV_UW_DALLE_PARTI QV_INFISSO_CALCOLATO " AND (COALESCE(TIPOCALCOLOTELAIO, 0) <> 3 OR COALESCE(INFISSODOPPIO, 0))"
#define QV_VETRO_NORMA QV_UW_DALLE_PARTI " AND TIPOCALCOLOVETRO = 1"
// the shutters' fraction of time closed, outside the rules of 2005-2007 that count their hours
#define QV_REGIME_192 "EXISTS (SELECT 1 FROM DATI WHERE DATAAPPLICAZIONE BETWEEN '2005-10-08' AND '2007-02-01')"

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
    // the hot water a generator makes by its own efficiency: not a heat pump, district heating or
    // cogeneration, nor a boiler whose heating efficiency the appendix's methods compute for both
    {"GENERATORE", "ACSETAGN",
     "COALESCE(SERVIZIO_ACS, 0) AND UPPER(COALESCE(TIPOGENERATORE, '')) NOT IN ('POMPA DI CALORE', 'TELERISCALDAMENTO', "
     "'COGENERATORE', 'SOLARE TERMICO', 'FOTOVOLTAICO') AND NOT (COALESCE(SERVIZIO_RSC, 0) AND METODO_ETAGN IN (3, 4))"},
    // the windows' geometry: sashes, head, sides and the mullions between sashes (a door has no sill)
    {"INFISSI", "NUMEROANTE", QV_INFISSO_CALCOLATO},
    {"INFISSI", "DIMTELAIOSUPERIORE", QV_INFISSO_CALCOLATO},
    {"INFISSI", "DIMTELAIOLATERALE", QV_INFISSO_CALCOLATO},
    {"INFISSI", "DIMTELAIOCENTRALE", QV_INFISSO_CALCOLATO " AND NUMEROANTE > 1"},
    // the methods of the frame's and the glass's transmittance, and what each reads
    {"INFISSI", "TIPOCALCOLOTELAIO", QV_INFISSO_CALCOLATO},
    {"INFISSI", "TIPOCALCOLOVETRO", QV_UW_DALLE_PARTI},
    {"INFISSI", "MATERIALETELAIO", QV_UW_DALLE_PARTI " AND TIPOCALCOLOTELAIO = 1"},
    {"INFISSI", "COEFTRASMITTANZATELAIO", QV_UW_DALLE_PARTI " AND TIPOCALCOLOTELAIO = 2"},
    {"INFISSI", "CONDUTTIVITATERMICA",
     QV_INFISSO_CALCOLATO " AND TIPOCALCOLOTELAIO = 3 AND NOT COALESCE(INFISSODOPPIO, 0)"},
    {"INFISSI", "TIPOVETRO", QV_VETRO_NORMA},
    {"INFISSI", "DIMVETROINTERNO", QV_VETRO_NORMA " AND TRIM(COALESCE(TIPOVETRO, '')) <> ''"},
    {"INFISSI", "DIMVETROMEDIANO",
     QV_VETRO_NORMA " AND TIPOVETRO IN ('Doppio', 'Doppio con pellicola riflettente', 'Triplo', "
                    "'Triplo con pellicola riflettente')"},
    {"INFISSI", "DIMVETROESTERNO", QV_VETRO_NORMA " AND TIPOVETRO IN ('Triplo', 'Triplo con pellicola riflettente')"},
    {"INFISSI", "COEFTRASMITTANZAVETRO", QV_UW_DALLE_PARTI " AND TIPOCALCOLOVETRO IN (2, 3)"},
    // a glazed window lets in the sun by its glass's factor (an empty one would let it all in)
    {"INFISSI", "TRASMISSIONESOLAREVETRO",
     QV_INFISSO_USATO " AND (TRIM(COALESCE(TIPOVETRO, '')) <> '' OR COALESCE(COEFTRASMITTANZAVETRO, 0) > 0)"},
    {"INFISSI", "FSHUT", QV_INFISSO_USATO " AND COALESCE(CONSIDERATAPPARELLE, 0) AND NOT " QV_REGIME_192},
};

#undef QV_REGIME_192
#undef QV_VETRO_NORMA
#undef QV_UW_DALLE_PARTI
#undef QV_INFISSO_CALCOLATO
#undef QV_INFISSO_USATO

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
        // a text box cleared leaves an empty text; the statements stay with the connection for
        // the next calculation
        std::vector<std::pair<qint64, qint64>> righe;
        {
            db::Statement &s = d->cached(QStringLiteral("SELECT rowid, %4 FROM %1 WHERE (%2) AND (%3 IS NULL OR "
                                                        "(TYPEOF(%3) = 'text' AND TRIM(%3) = '')) ORDER BY rowid")
                                             .arg(d->sqlName(tabella), QLatin1String(n.condizione), db::quoteName(campo),
                                                  conChiave ? QStringLiteral("IDUNICO") : QStringLiteral("0")));
            db::StatementUse use(s);
            while (s.step())
                righe.emplace_back(s.columnInt(0), s.columnInt(1));
        }
        if (righe.empty())
            continue;
        const EtichettaCampo e = EtichettaCampoProgetto(tabella, campo);
        for (const auto &[rowid, id] : righe)
            vuoti.push_back({id, QStringLiteral("%1, \"%2\" (%3): valore mancante, il calcolo non lo prende come 0")
                                     .arg(DescrizioneRigaProgetto(*d, tabella, rowid), e.etichetta, e.dove)});
    }
    return vuoti;
}
