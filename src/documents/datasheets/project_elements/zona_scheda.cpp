/*
 * Collects everything the sheet of one zone shows, in print or composed, as labels, texts and
 * monthly rows without any layout. ContenutoSchedaZona reads the zone, its plants and its rooms
 * from tables opened on the project's folder, then the four monthly result tables through
 * RigheZona, which narrows each to the zone. The medium matters mostly in the monthly rows, where
 * the print drops more of them and turns some energies into kWh. A zone that is not found, or
 * results not yet calculated, give zeros and empty tables instead of an error.
 */
#include "documents/datasheets/project_elements/zona_scheda.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "documents/datasheets/project_elements/tabelle_risultati.h"
#include "documents/templates/testi_pratica.h"
#include "platform/db/database.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <algorithm>

namespace {

const QString kGradi = QStringLiteral("°C");

bool Contiene(const std::vector<int> &codici, int codice)
{
    return std::find(codici.begin(), codici.end(), codice) != codici.end();
}

// The number of heating months on the current row, held between 0 and 12 because it is used to
// build the field names MESE1 to MESE12: a stored 14 becomes 12, a negative number gives no month.
int MesiRiga(db::Table &righe)
{
    return std::clamp(int(righe.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger()), 0, 12);
}

// An "MJ" row of the print is shown in kWh, unless it is one of the zone's own needs.
bool DaConvertire(db::Table &righe)
{
    const int ordine = int(righe.field(QStringLiteral("ORDINE")).asInteger());
    // Orders 0 to 7 and -201 keep their MJ; this test comes before the unit is looked at.
    if ((ordine >= 0 && ordine <= 7) || ordine == -201)
        return false;
    return righe.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ");
}

// The unit for a row already found to need conversion. A symbol containing one of the listed
// electrical terms, or order 252 whatever its symbol, is marked as electrical energy; the rest is
// plain kWh.
QString UnitaConvertita(db::Table &righe)
{
    const QString simbolo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
    for (const char *elettrico : {"QH,aux", "QW,aux", "QH,el", "QW,el", "QV,el"})
        if (simbolo.contains(QLatin1String(elettrico)))
            return QStringLiteral("kWh,el");
    return righe.field(QStringLiteral("ORDINE")).asInteger() == 252 ? QStringLiteral("kWh,el") : QStringLiteral("kWh");
}

// The row on which the cursor stands, with months 1 to `mesi`.
RigaMensileScheda RigaMensile(db::Table &righe, int mesi, Supporto supporto, bool converti)
{
    RigaMensileScheda r;
    r.simbolo = righe.field(QStringLiteral("TIPOCALCOLO")).asString();
    r.descrizione = righe.field(QStringLiteral("DESCRIZIONE")).asString();
    // Decided once for the row, so months, total and unit always change together.
    const bool kwh = converti && DaConvertire(righe);
    const auto valore = [&](const QString &campo) {
        const db::Field f = righe.field(campo);
        // 1 kWh is 3.6 MJ: a stored 36 is written as 10, with two decimals. Values left as they
        // are follow the field's own format for the medium.
        return kwh ? FormattaNumero(f.asDouble() / 3.6, 2) : ValoreScheda::DiCampo(f).Scritto(supporto);
    };
    for (int m = 1; m <= mesi; ++m)
        r.mesi << valore(QStringLiteral("MESE%1").arg(m));
    // The total is read from its own field and not added up from the months shown, so it can
    // differ from their sum when a row is cut to fewer months.
    r.totale = valore(QStringLiteral("TOTALE"));
    r.unita = kwh ? UnitaConvertita(righe) : righe.field(QStringLiteral("UNITAMISURA")).asString();
    return r;
}

QStringList NomiMesi(db::Table &righe, int mesi)
{
    QStringList nomi;
    for (int m = 1; m <= mesi; ++m)
        nomi << righe.field(QStringLiteral("NOMEMESE%1").arg(m)).asString();
    return nomi;
}

// Heating or cooling. The print shows the zone's own rows, each over the first row's months, the
// "MJ" rows in kWh; the composed sheet every row with its own months, in as many month columns
// as its longest row needs, and a table row for each of the zone's rows.
TabellaMensileScheda TabellaStagione(db::Table &righe, Supporto supporto, const std::vector<int> &esclusiStampa,
                                     const std::vector<int> &esclusiComposti)
{
    TabellaMensileScheda t;
    if (!righe.active())
        return t;
    righe.first();
    if (righe.eof())
        return t;
    const bool stampa = supporto == Supporto::Stampa;
    // The first row sets the months of the whole printed table. In the composed sheet it is only
    // the starting point for the widest row.
    const int primi = MesiRiga(righe);
    int colonne = primi;
    for (; !righe.eof(); righe.next()) {
        const int ordine = int(righe.field(QStringLiteral("ORDINE")).asInteger());
        // Counted before any row is left out: with 10 rows of which 2 are excluded, `righeTabella`
        // is 10 and `righe` holds 8.
        ++t.righeTabella;
        if (stampa) {
            // An IDIMPIANTO of -1 marks the zone's own rows; those tied to a single plant are not
            // printed.
            if (righe.field(QStringLiteral("IDIMPIANTO")).asInteger() != -1 || Contiene(esclusiStampa, ordine))
                continue;
            t.righe.push_back(RigaMensile(righe, primi, supporto, true));
        } else {
            if (Contiene(esclusiComposti, ordine))
                continue;
            const int mesi = MesiRiga(righe);
            // With rows of 6, 7 and 5 months the composed table gets 7 columns, and each row keeps
            // only as many values as it has months.
            colonne = std::max(colonne, mesi);
            t.righe.push_back(RigaMensile(righe, mesi, supporto, false));
        }
    }
    // The walk has ended past the last row, so the cursor goes back to the first, from which the
    // month names are read.
    righe.first();
    t.nomiMesi = NomiMesi(righe, colonne);
    return t;
}

// Lighting or transport, twelve months; none when the zone has no row.
std::optional<TabellaMensileScheda> TabellaAnnuale(db::Table &righe, Supporto supporto, const std::vector<int> &esclusiStampa)
{
    if (!righe.active())
        return std::nullopt;
    righe.first();
    if (righe.eof())
        return std::nullopt;
    TabellaMensileScheda t;
    // Read before the walk, while the cursor is still on the first row.
    t.nomiMesi = NomiMesi(righe, 12);
    const bool stampa = supporto == Supporto::Stampa;
    for (; !righe.eof(); righe.next()) {
        ++t.righeTabella;
        if (stampa
            && (righe.field(QStringLiteral("IDIMPIANTO")).asInteger() != -1
                || Contiene(esclusiStampa, int(righe.field(QStringLiteral("ORDINE")).asInteger()))))
            continue;
        t.righe.push_back(RigaMensile(righe, 12, supporto, false));
    }
    return t;
}

// A result table of the project on the zone's rows, in the order of "IndiceIndex"; no rows
// before the project's first calculation.
class RigheZona {
public:
    RigheZona(db::Table &origine, qint64 zona)
    {
        // Leaving here keeps `righe` closed, and the functions that build the monthly tables take
        // a closed table as one without rows.
        if (!origine.database() || origine.tableName().isEmpty() || !origine.database()->tableExists(origine.tableName()))
            return;
        LegaTabellaRisultati(righe, origine);
        // The range applies to the index in use, so the index has to be chosen before setRange.
        // The same zone at both ends keeps the rows of that zone alone.
        righe.setIndexName(QStringLiteral("IndiceIndex"));
        righe.open();
        righe.setRange({zona}, {zona});
    }
    db::Table righe;
};

// Appends the rows in the order in which they are shown, so the order of the calls is the layout
// of the sheet. `zona` must stand on the zone's row when `trovata` is true.
void Caratteristiche(ContenutoZona &c, db::Table &zona, bool trovata, Supporto supporto, const ImpiantiZona &impianti)
{
    const auto numero = [&](const QString &etichetta, const char *campo, int decimali, const QString &unita,
                            const QString &simbolo = {}) {
        // For a zone that was not found the row is still added, with 0, so the list keeps its full
        // length.
        const double v = trovata ? zona.field(QLatin1String(campo)).asDouble() : 0;
        c.caratteristiche.push_back({etichetta, ValoreScheda::DiNumero(v, decimali), unita, simbolo});
    };
    const auto testo = [&](const QString &etichetta, const QString &valore, const QString &unita = {}) {
        c.caratteristiche.push_back({etichetta, ValoreScheda::DiTesto(valore), unita, QString()});
    };
    numero(QStringLiteral("Temperatura"), "TEMPERATURAINTERNA", 2, kGradi, QStringLiteral("T"));
    numero(QStringLiteral("Temperatura a generatore spento"), "TEMPERATURAINTERNASPENTO", 2, kGradi);
    numero(QStringLiteral("Umidità Relativa massima sulla superficie interna"), "UMIDITARELATIVAINTERNAMAX", 2,
           QStringLiteral("%"));
    numero(QStringLiteral("Superficie netta"), "SUPERFICIENETTA", 2, QStringLiteral("m²"));
    numero(QStringLiteral("Capacità termica"), "CAPACITATERMICAZONA", 2, QStringLiteral("kJ/K"));
    numero(QStringLiteral("Apporti interni"), "APPORTIINTERNI", 2, QStringLiteral("W"));
    // This flag is set only when the zone was found, so the direct field reads in this branch have
    // a row to stand on.
    if (c.ventilazioneMeccanica) {
        // The flow type is stored as text. An empty or non-numeric text converts to 0 and is
        // therefore shown as double flow.
        const int flusso = zona.field(QStringLiteral("VENT_TIPOFLUSSO")).asString().trimmed().toInt();
        testo(QStringLiteral("Ventilazione meccanica - Tipologia di flusso d'aria"),
              flusso == 1 || flusso == 2 ? QStringLiteral("Semplice") : QStringLiteral("Doppio flusso"),
              supporto == Supporto::Stampa ? QStringLiteral(" ") : QString());
        testo(QStringLiteral("Ventilazione meccanica - Ore di accensione"),
              QString::number(zona.field(QStringLiteral("VENTILAZIONEMECC_ORE")).asInteger()), QStringLiteral("h"));
        if (flusso == 1)
            numero(QStringLiteral("Ventilazione meccanica - Coefficiente di contemporaneità"), "VENT_CONTEMPORANEITA", 2, {});
        else
            numero(QStringLiteral("Ventilazione meccanica - Efficienza recuperatore di calore"),
                   "VENTILAZIONEMECC_EFFICIENZA", 2, QStringLiteral("%"));
        numero(QStringLiteral("Ventilazione meccanica - Portata d'aria dell'impianto"), "VENTILAZIONEMECC_PORTATA", 2,
               QStringLiteral("m³/h"));
    } else {
        numero(QStringLiteral("Ricambi d'aria naturali"), "VENTILAZIONENATURALE", 4, QStringLiteral("vol/h"));
        numero(QStringLiteral("Coefficiente di dispersione termica per ventilazione"), "VENTILAZIONE_COEFFICIENTE", 4,
               QStringLiteral("W/m³"));
    }
    // The plants' lists are joined to the label and the value is left empty: they can be long, and
    // in the composed sheet the label column is the widest.
    testo(QStringLiteral("Rendimento di regolazione (UNI/TS 11300-2 Prospetto 20): ") + impianti.regolazione, {});
    testo(QStringLiteral("Tipologia di prodotto: ") + impianti.prodotti, {});
    testo(QStringLiteral("Terminali di erogazione: ") + impianti.terminali, {});
    numero(QStringLiteral("Dispersione massima per trasmissione"), "DISPERSIONETRASMISSIONE", 2, QStringLiteral("W"),
           QStringLiteral("Qtr,max"));
    numero(QStringLiteral("Dispersione massima per ventilazione"), "DISPERSIONEVENTILAZIONE", 2, QStringLiteral("W"),
           QStringLiteral("Qve,max"));
    numero(QStringLiteral("Dispersione per scambi termici con il terreno"), "DISPERSIONETERRENO", 2, QStringLiteral("W"),
           QStringLiteral("Qg"));
    numero(QStringLiteral("Dispersione massima TOTALE"), "DISPERSIONETOTALE", 2, QStringLiteral("W"),
           QStringLiteral("Qht,max"));
}

} // namespace

ImpiantiZona ElencaImpiantiZona(const std::vector<ImpiantoZona> &impianti)
{
    ImpiantiZona e;
    const QString separatore = QStringLiteral(", ");
    for (const ImpiantoZona &i : impianti) {
        // The separator is added before the next plant's text and only to a list that already has
        // some, so no list starts with a comma: "A" and then "B" give "A, B".
        for (QString *elenco : {&e.regolazione, &e.prodotti, &e.terminali})
            if (!elenco->isEmpty())
                *elenco += separatore;
        e.regolazione += i.regolazione;
        e.prodotti += i.prodotto;
        if (const QString terminale = TestoTerminaleEmissione(i.emissione); !terminale.isEmpty())
            e.terminali += terminale;
        else
            e.terminali.clear();
    }
    return e;
}

// The order of the steps matters in one place: the zone's row and the list of its plants must be
// ready before Caratteristiche is called. The four result tables are independent of each other.
ContenutoZona ContenutoSchedaZona(Pratica &p, qint64 zona, Supporto supporto)
{
    const db::DatabasePtr cartella = db::Database::openFolder(p.cArchivioPath);
    ContenutoZona c;
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    // When the zone is missing the title stays empty and the ventilation counts as natural, but
    // the sheet is still filled.
    const bool trovata = edificio.locate(QStringLiteral("IDUNICO"), zona);
    if (trovata) {
        c.titolo = edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString().toUpper();
        c.ventilazioneMeccanica = edificio.field(QStringLiteral("VENTILAZIONEMECC_PRESENTE")).asBool();
    }

    std::vector<ImpiantoZona> impianti;
    {
        db::Table perZona(cartella, QStringLiteral("IMPIANTIPERZONA"));
        // Only the plants linked to this zone with RSC set contribute to the three lists.
        perZona.setFilter(QStringLiteral("IDZONA=%1 AND RSC").arg(zona));
        perZona.setFiltered(true);
        perZona.open();
        for (perZona.first(); !perZona.eof(); perZona.next())
            impianti.push_back({perZona.field(QStringLiteral("SISTEMAREGOLAZIONE")).asString(),
                                perZona.field(QStringLiteral("TIPOPRODOTTO")).asString(),
                                int(perZona.field(QStringLiteral("TIPOEMISSIONE")).asInteger())});
    }
    Caratteristiche(c, edificio, trovata, supporto, ElencaImpiantiZona(impianti));

    db::Table vani(cartella, QStringLiteral("EDIFICIO"));
    vani.open();  // the primary index: PADRE, ORDINE, IDUNICO
    // PADRE leads the index, so one value at both ends selects the rows directly under the zone,
    // and they come out by ORDINE and then by IDUNICO.
    vani.setRange({zona}, {zona});
    for (vani.first(); !vani.eof(); vani.next()) {
        VanoZona v{vani.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), {}};
        // The order is a contract with the composed sheet, which writes these six values under S,
        // V, Qt, Qu, Qg and Q by position alone.
        for (const char *campo : {"SUPERFICIENETTA", "VOLUMENETTO", "DISPERSIONETRASMISSIONE", "DISPERSIONEVENTILAZIONE",
                                  "DISPERSIONETERRENO", "DISPERSIONETOTALE"})
            v.valori << ValoreScheda::DiCampo(vani.field(QLatin1String(campo))).Scritto(supporto);
        c.vani.push_back(v);
    }

    {
        RigheZona r(p.DBISAMTableVERIFICHEMENSILI, zona);
        // The first list is left out of the print, the second out of the composed sheet: orders
        // -22 and -23 are dropped only when composing.
        c.riscaldamento = TabellaStagione(r.righe, supporto, {-20, -21}, {-20, -21, -22, -23});
    }
    {
        RigheZona r(p.DBISAMTableVERIFICHEMENSILIRFC, zona);
        // Order 32 is left out of the print alone; -24 and -25 out of both media.
        c.raffrescamento = TabellaStagione(r.righe, supporto, {32, -24, -25}, {-24, -25});
    }
    {
        RigheZona r(p.DBISAMTableVERIFICHEMENSILIILL, zona);
        // The annual tables exclude orders only in print; the composed sheet shows all their rows.
        c.illuminazione = TabellaAnnuale(r.righe, supporto, {8});
    }
    {
        RigheZona r(p.DBISAMTableVERIFICHEMENSILITRA, zona);
        // No order is excluded here, but the print still keeps only the rows with an IDIMPIANTO of
        // -1.
        c.trasporto = TabellaAnnuale(r.righe, supporto, {});
    }
    return c;
}
