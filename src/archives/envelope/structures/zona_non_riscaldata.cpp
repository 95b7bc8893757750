/*
 * Keeps the work list of the unheated-zone editor: its layout, its loading from ELEMENTINON_RISC,
 * the rows added or duplicated by the user, the cells that may be edited and the values derived
 * from a row. The list is ordered by ORDINE, and both ways of adding a row ask ProssimoOrdineZona
 * for a place at the end. Thermal bridges share the list with walls, floors and windows but follow
 * rules of their own, recognised by kind 6 or by a code beginning with PTR. The exchange with the
 * ground is separate from the list and is written straight into the zone's row.
 */
#include "archives/envelope/structures/zona_non_riscaldata.h"

#include "archives/envelope/structures/elemento_composto.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/scambio_terreno.h"
#include "common/physics/appendice_d.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

namespace {

using enum db::FieldType;

const QString kOrdine = QStringLiteral("ORDINE");
const QString kCodice = QStringLiteral("CODICE");

// The zone's own table of an element kind.
QString TabellaZona(int tipo)
{
    switch (tipo) {
    case 3: return QStringLiteral("STRUTTUREVNON_RISC");
    case 4: return QStringLiteral("STRUTTUREHNON_RISC");
    case 5: return QStringLiteral("INFISSINON_RISC");
    case 6: return QStringLiteral("PONTITERMICINON_RISC");
    default: return {};
    }
}

// The fields a work row and an element row share by name.
const char *const kCampiComuniZona[] = {
    "TIPOSOLAIO", "ORIENTAMENTO", "FATTOREOMBREGGIATURA", "OSTRUZIONIESTERNE", "AGGETTIORIZZONTALI", "AGGETTIVERTICALI",
    "EMISSIVITARADIAZIONIVETRI", "FORMULAPT", "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3", "DESCPTVAR1",
    "DESCPTVAR2", "DESCPTVAR3", "VALIDITAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3", "UMPTVAR1", "UMPTVAR2",
    "UMPTVAR3", "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3", "PTVALIDO",
    "COEFFICIENTEASSORBIMENTOSOLARE", "DIVISORIOSERRA", "TILT"};

void OrdineInCoda(db::Table &altre, qint64 ordine)
{
    // The row must be posted and current. ORDINE is part of the primary key, so this second post
    // can change the row's position.
    altre.edit();
    altre.field(kOrdine).setInteger(ordine);
    altre.post();
}

} // namespace

std::vector<db::FieldDef> CampiAltreStruttureZona()
{
    // The names must agree with those in kCampiComuniZona, because loading copies these fields by
    // name without checking that the work table has them. A name added there needs a field here
    // too.
    std::vector<db::FieldDef> c = {
        db::fField(kOrdine, Integer),
        db::fField(QStringLiteral("IDUNICO"), AutoInc),
        db::fField(QStringLiteral("TIPO"), SmallInt),
        db::fString(kCodice, 100),
        db::fString(QStringLiteral("TIPOLOGIA"), 40),
        db::fString(QStringLiteral("DESCRIZIONE"), 200),
        db::fField(QStringLiteral("LUNGHEZZA"), BCD, 2),
        db::fField(QStringLiteral("ALTEZZA"), BCD, 2),
        db::fField(QStringLiteral("IDELEMENTO"), Integer),
        db::fField(QStringLiteral("TRASMITTANZAU1"), BCD, 3),
        db::fField(QStringLiteral("TRASMITTANZAU2"), BCD, 3),
        db::fField(QStringLiteral("ESTERNO"), Boolean),
        db::fField(QStringLiteral("TEMPERATURA"), BCD, 2),
        db::fField(QStringLiteral("TRASMITTANZA"), BCD, 3),
        db::fString(QStringLiteral("ORIENTAMENTO"), 20),
        db::fString(QStringLiteral("TIPOSOLAIO"), 1),
        db::fField(QStringLiteral("FATTOREOMBREGGIATURA"), BCD, 4),
    };
    for (const char *campo : {"OSTRUZIONIESTERNE", "AGGETTIORIZZONTALI", "AGGETTIVERTICALI", "OSTRUZIONIESTERNE_H",
                              "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D", "AGGETTIVERTICALI_H",
                              "AGGETTIVERTICALI_D"})
        c.push_back(db::fField(QLatin1String(campo), BCD, 2));
    c.push_back(db::fField(QStringLiteral("EMISSIVITARADIAZIONIVETRI"), BCD, 4));
    c.push_back(db::fString(QStringLiteral("FORMULAPT"), 150));
    c.push_back(db::fString(QStringLiteral("VALIDITAPTDESC"), 100));
    for (int i = 1; i <= 3; ++i)
        c.push_back(db::fField(QStringLiteral("FORMULAPTVAR%1").arg(i), BCD, 2));
    for (int i = 1; i <= 3; ++i)
        c.push_back(db::fString(QStringLiteral("DESCPTVAR%1").arg(i), 40));
    for (int i = 1; i <= 3; ++i)
        c.push_back(db::fString(QStringLiteral("VALIDITAPT%1").arg(i), 40));
    c.push_back(db::fField(QStringLiteral("PTVALIDO"), Boolean));
    c.push_back(db::fField(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"), BCD, 2));
    c.push_back(db::fField(QStringLiteral("DIVISORIOSERRA"), Boolean));
    c.push_back(db::fString(QStringLiteral("UMPTVAR1"), 10));
    c.push_back(db::fString(QStringLiteral("UMPTVAR2"), 20));
    c.push_back(db::fString(QStringLiteral("UMPTVAR3"), 10));
    for (int i = 1; i <= 3; ++i)
        c.push_back(db::fField(QStringLiteral("TIPOBTNCLICKPTVAR%1").arg(i), Integer));
    c.push_back(db::fField(QStringLiteral("PTPERSONALE"), Boolean));
    c.push_back(db::fField(QStringLiteral("TILT"), Integer));
    return c;
}

std::vector<db::IndexDef> IndiciAltreStruttureZona()
{
    db::IndexDef primario;
    // ORDINE comes first so that the natural order of the table is the order of the list. IDUNICO
    // keeps the key unique when two rows share a place: (4, 9) and (4, 12) can stand side by side.
    primario.fields = QStringLiteral("ORDINE;IDUNICO");
    primario.primary = true;
    primario.unique = true;
    return {primario};
}

int LeggiZonaNonRiscaldata(const db::DatabasePtr &progetto, qint64 zona, db::Table &altre)
{
    // A zone without a positive key, or a project without the table, has no rows to load, and the
    // work list is left as it is.
    if (zona <= 0 || !progetto->tableExists(QStringLiteral("ELEMENTINON_RISC")))
        return 0;
    // the short description of each item, from the zone's own tables
    const auto descrizione = [&progetto](int tipo, const QString &codice) -> QString {
        const QString tabella = TabellaZona(tipo);
        if (tabella.isEmpty() || !progetto->tableExists(tabella))
            return {};
        // If a code occurs more than once in the zone's table, the record with the lowest IDUNICO
        // supplies the description.
        db::Query q(progetto, QStringLiteral("SELECT * FROM %1 WHERE CODICE = ? ORDER BY IDUNICO").arg(db::quoteName(tabella)));
        q.bind(1, codice);
        db::Table &r = q.open();
        if (r.eof())
            return {};
        QString testo = r.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
        // Only bridges fall back on the long description, and only where their table has that
        // field.
        if (testo.isEmpty() && tipo == 6 && r.findField(QStringLiteral("DESCRIZIONEESTESA")))
            testo = r.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
        return testo;
    };
    db::Query q(progetto, QStringLiteral("SELECT * FROM ELEMENTINON_RISC WHERE IDVANO = ? ORDER BY ORDINE, IDUNICO"));
    q.bind(1, zona);
    int letti = 0;
    // Controls stay disabled while the rows are added and are enabled again on both ways out, the
    // normal one and the exception.
    altre.disableControls();
    try {
        for (db::Table &r = q.open(); !r.eof(); r.next()) {
            const QString codice = r.field(QStringLiteral("CODICESTRUTTURA")).asString();
            const int tipoRiga = int(r.field(QStringLiteral("TIPO")).asInteger());
            altre.append();
            // The element's stored kind chooses the table for the description, whereas the TIPO of
            // the work row is worked out again from the code just below.
            altre.field(QStringLiteral("DESCRIZIONE")).setString(descrizione(tipoRiga, codice));
            altre.field(QStringLiteral("TIPO")).setInteger(TipoDaCodiceComposto(codice));
            altre.field(kOrdine).setValue(r.field(kOrdine).value());
            altre.field(kCodice).setString(codice);
            // The names shift here: the element's DESCRIZIONE is the work row's TIPOLOGIA, cut to
            // that field's 40 characters, while the work row's DESCRIZIONE comes from the item's
            // own record.
            altre.field(QStringLiteral("TIPOLOGIA")).setString(r.field(QStringLiteral("DESCRIZIONE")).asString().left(40));
            altre.field(QStringLiteral("LUNGHEZZA")).setValue(r.field(QStringLiteral("DIMENSIONE")).value());
            altre.field(QStringLiteral("ALTEZZA")).setValue(r.field(QStringLiteral("ALTEZZA")).value());
            // The element's key is kept apart from the work row's IDUNICO, which is an automatic
            // number of the work table.
            altre.field(QStringLiteral("IDELEMENTO")).setValue(r.field(QStringLiteral("IDUNICO")).value());
            // The element stores whether it is internal and the list whether it is external, so
            // the flag is inverted.
            altre.field(QStringLiteral("ESTERNO")).setBool(!r.field(QStringLiteral("PARETEINTERNA")).asBool());
            // For these elements the temperature is held in COEFFICIENTEESPOSIZIONE and is taken
            // over without conversion.
            altre.field(QStringLiteral("TEMPERATURA")).setValue(r.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).value());
            altre.field(QStringLiteral("TRASMITTANZA")).setValue(r.field(QStringLiteral("TRASMITTANZALINEICA")).value());
            if (codice.left(3).compare(QLatin1String("PTR"), Qt::CaseInsensitive) == 0)
                for (const char *u : {"TRASMITTANZAU1", "TRASMITTANZAU2"})
                    altre.field(QLatin1String(u)).setValue(r.field(QLatin1String(u)).value());
            for (const char *campo : kCampiComuniZona)
                if (r.findField(QLatin1String(campo)))
                    altre.field(QLatin1String(campo)).setValue(r.field(QLatin1String(campo)).value());
            altre.post();
            ++letti;
        }
    } catch (...) {
        // Only the row under construction is dropped. Rows posted before the error stay in the
        // work list, so the caller must not take it as complete.
        if (altre.editing())
            altre.cancel();
        altre.enableControls();
        throw;
    }
    altre.enableControls();
    altre.first();
    return letti;
}

qint64 ProssimoOrdineZona(db::Table &altre)
{
    // An empty table is handled apart because MAX has no value to return there.
    if (altre.isEmpty())
        return 1;
    db::Query q(altre.database(), QStringLiteral("SELECT MAX(ORDINE) AS M FROM %1").arg(db::quoteName(altre.tableName())));
    // Places freed by deleted rows are not used again: with 1, 2 and 5 in the list the next place
    // is 6.
    return q.open().field(QStringLiteral("M")).asInteger() + 1;
}

QStringList AggiungiSceltaZonaNonRiscaldata(db::Table &altre, const QList<RigaSceltaStrutture> &righe,
                                            const db::DatabasePtr &archivio)
{
    QStringList scartate;
    const bool conArchivio = archivio && archivio->tableExists(QStringLiteral("PONTITERMICI"));
    for (const RigaSceltaStrutture &riga : righe) {
        std::optional<double> u;
        // The U is read before anything is appended, so a discarded line leaves no half-made row
        // behind. Bridges are not tested, as their transmittance is not taken from this line.
        if (riga.conTrasmittanza && riga.tipo != 6) {
            u = riga.Trasmittanza();
            if (!u) {  // an unreadable value leaves this line out, not the ones after it
                scartate << riga.codice;
                continue;
            }
        }
        // Asked again for each accepted line, so the lines take consecutive places. With 5 as the
        // highest, two accepted lines get 6 and 7, and a discarded one between them uses none.
        const qint64 ordine = ProssimoOrdineZona(altre);
        altre.append();
        const auto f = [&altre](const char *campo) { return altre.field(QLatin1String(campo)); };
        f("TIPO").setInteger(riga.tipo);
        if (riga.conTrasmittanza) {
            if (u)
                f("TRASMITTANZA").setDouble(*u);
            f("DIVISORIOSERRA").setBool(false);
            if (riga.tipo == 3 || riga.tipo == 4) {
                f("COEFFICIENTEASSORBIMENTOSOLARE").setDouble(0.3);
                // A wall needs an orientation and a floor its type, so the one default goes to a
                // different field by kind. The slope follows the same split: 90 for the vertical
                // wall, 0 for the horizontal floor.
                f(riga.tipo == 3 ? "ORIENTAMENTO" : "TIPOSOLAIO").setString(riga.tipo == 3 ? QStringLiteral("Sud") : QStringLiteral("1"));
                f("TILT").setInteger(riga.tipo == 3 ? 90 : 0);
            }
        }
        f("CODICE").setString(riga.codice);
        if (!riga.tipologia.isEmpty())
            f("TIPOLOGIA").setString(riga.tipologia.left(40));
        f("DESCRIZIONE").setString(riga.descrizione.left(200));
        if (riga.conMisure) {
            // Unlike an unreadable U, an unreadable measure does not discard the line; the field
            // is simply left unset for the user to fill in.
            if (const auto l = riga.Lunghezza())
                f("LUNGHEZZA").setDouble(*l);
            // A bridge has only a length, so height and the window defaults are skipped for it.
            if (riga.tipo != 6) {
                if (const auto h = riga.Altezza())
                    f("ALTEZZA").setDouble(*h);
                if (riga.tipo == 5) {
                    f("EMISSIVITARADIAZIONIVETRI").setDouble(0.837);
                    f("ORIENTAMENTO").setString(QStringLiteral("Sud"));
                    f("TILT").setInteger(90);
                }
            }
        }
        // Bridges take formula and ranges from the shared archive by code. Without the archive or
        // a matching record the row is still added, only without a formula, and the shading factor
        // below is meant for the other kinds.
        if (riga.tipo == 6 && !riga.codice.isEmpty()) {
            if (conArchivio) {
                db::Query q(archivio, QStringLiteral("SELECT * FROM PONTITERMICI WHERE CODICE = ? ORDER BY IDUNICO"));
                q.bind(1, riga.codice);
                db::Table &p = q.open();
                if (!p.eof()) {
                    for (const char *campo : {"FORMULAPT", "VALIDITAPTDESC", "VALIDITAPT1", "VALIDITAPT2", "VALIDITAPT3",
                                              "PTVALIDO", "TIPOBTNCLICKPTVAR1", "TIPOBTNCLICKPTVAR2", "TIPOBTNCLICKPTVAR3"})
                        if (p.findField(QLatin1String(campo)))
                            f(campo).setValue(p.field(QLatin1String(campo)).value());
                    // Variable names and units get a leading space but no colon, unlike the names
                    // prepared by the wizard.
                    for (const char *campo : {"DESCPTVAR1", "DESCPTVAR2", "DESCPTVAR3", "UMPTVAR1", "UMPTVAR2", "UMPTVAR3"})
                        if (p.findField(QLatin1String(campo)))
                            f(campo).setString(u' ' + p.field(QLatin1String(campo)).asString());
                }
            }
        } else if (riga.tipo != 6) {
            f("FATTOREOMBREGGIATURA").setDouble(1);
        }
        f("ESTERNO").setBool(true);
        f("TEMPERATURA").setDouble(20);
        altre.post();
        // The place is written once the row has been posted. Where the cursor lands does not
        // matter here, since the next line begins with an append.
        OrdineInCoda(altre, ordine);
    }
    return scartate;
}

namespace {

// The number of a bridge code: its three characters from the fifth on ("PTR.105.A" 105); -1
// when they are no number.
int NumeroPonteZona(const QString &codice)
{
    bool ok = false;
    const int n = codice.mid(4, 3).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

// Bridges numbered 100 to 199 are the ones with a formula: "PTR.105.A" qualifies and "PTR.045"
// does not. A code whose number cannot be read gives -1 and falls outside the range.
bool PonteConFormulaZona(const QString &codice)
{
    if (codice.left(3).compare(QLatin1String("PTR"), Qt::CaseInsensitive) != 0)
        return false;
    const int n = NumeroPonteZona(codice);
    return n >= 100 && n <= 199;
}

// The tests run from the widest permission to the narrowest. U is open for anything but a bridge,
// and a bridge numbered below 100 has every cell open. For the rest, external and divider exclude
// each other, so each locks the other's cell: an external wall can change Esterno and U but not
// Divisorio or Temperatura, until Esterno is cleared.
bool CellaZonaModificabile(ColonnaZona colonna, const QString &codice, bool esterno, bool divisorio)
{
    const bool ponte = codice.left(3).compare(QLatin1String("PTR"), Qt::CaseInsensitive) == 0;
    if (colonna == ColonnaZona::U && !ponte)
        return true;
    if (ponte) {
        const int n = NumeroPonteZona(codice);
        // The lower bound matters: an unreadable number is -1 and must not open all the cells.
        if (n >= 0 && n < 100)
            return true;
    }
    switch (colonna) {
    case ColonnaZona::Esterno: return !divisorio;
    case ColonnaZona::Divisorio: return !esterno;
    case ColonnaZona::Temperatura: return !esterno;
    // Reached only by bridges numbered 100 or more, or without a readable number, since the other
    // cases have returned above.
    case ColonnaZona::U: return false;
    }
    return false;
}

bool AggiornaFattoreOmbreggiaturaZona(db::Table &altre, TabelleAppendiceD &tabelle, int latitudineGradi,
                                      int latitudinePrimi)
{
    if (!altre.active() || altre.isEmpty())
        return false;
    bool mancante = false;
    // A row that is not external keeps the neutral factor 1, and the tables are not consulted.
    double fattore = 1.0;
    if (altre.field(QStringLiteral("ESTERNO")).asBool()) {
        // Orientations are stored as "Sud" and the like, so they are put in capitals before the
        // lookup.
        const QString orientamento = altre.field(QStringLiteral("ORIENTAMENTO")).asString().toUpper();
        const AngoliOmbreggiamento angoli{altre.field(QStringLiteral("OSTRUZIONIESTERNE")).asDouble(),
                                          altre.field(QStringLiteral("AGGETTIORIZZONTALI")).asDouble(),
                                          altre.field(QStringLiteral("AGGETTIVERTICALI")).asDouble()};
        fattore = FattoreOmbreElemento(tabelle, orientamento, latitudineGradi, latitudinePrimi, 1, angoli, &mancante);
    }
    if (!altre.editing())
        altre.edit();
    // The factor is stored even when the lookup reports a missing value. The result tells the
    // caller about that gap and not whether the row was written, and false is also the answer for
    // an empty list.
    altre.field(QStringLiteral("FATTOREOMBREGGIATURA")).setDouble(fattore);
    altre.post();
    return mancante;
}

bool DuplicaRigaZona(db::Table &altre)
{
    if (!altre.active() || altre.isEmpty())
        return false;
    // Posting first makes the pending values part of both the copy and the search for the highest
    // ORDINE.
    if (altre.editing())
        altre.post();
    const qint64 ordine = ProssimoOrdineZona(altre);
    QVariantList valori;
    // The values are set aside because the append replaces the current row, after which the
    // original can no longer be read through this cursor.
    for (int i = 0; i < altre.fieldCount(); ++i)
        valori << altre.field(i).value();
    altre.append();
    for (int i = 0; i < altre.fieldCount(); ++i)
        if (altre.fieldDefs()[size_t(i)].type != AutoInc)
            altre.field(i).setValue(valori.at(i));
    // This must follow the loop, which has just copied the original's place. Duplicating the
    // second of four rows numbered 1 to 4 gives the copy ORDINE 5.
    altre.field(kOrdine).setInteger(ordine);
    altre.post();
    return true;
}

// Looks up the floor assigned to the zone, has its U computed and stores area times U in
// DISPERSIONETERRENO. With 40 m² and a U of 0.35 the result is 14, and the same number is
// returned. Without a usable floor U stays 0, so an earlier exchange is overwritten by 0.
double RicalcolaScambioTerrenoZona(Pratica &pratica, db::Table &zona)
{
    if (!zona.active() || zona.isEmpty())
        return 0;
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    const qint64 chiaveZona = zona.field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 chiaveTerreno = zona.field(QStringLiteral("IDUNICOTERRENO")).asInteger();
    const double superficie = zona.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).asDouble();
    double u = 0;
    db::Table terreno(progetto, QStringLiteral("TERRENO"));
    terreno.open();
    if (chiaveTerreno > 0 && terreno.locate(QStringLiteral("IDUNICO"), chiaveTerreno)) {
        db::Table &dati = pratica.DBISAMTableDATI;
        // Without a row in DATI the calculation still runs, with a conductance of 0 and an empty
        // climate zone passed to it.
        const bool conDati = dati.active() && !dati.isEmpty();
        // a cursor of its own: the zone's row may be in the middle of an edit
        db::Table edificio(progetto, QStringLiteral("EDIFICIO"));
        edificio.open();
        u = CalcolaScambioTerreno(ContestoDaPratica(pratica), edificio, terreno, chiaveZona, chiaveTerreno,
                                  conDati ? dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble() : 0.0, QString(),
                                  conDati ? dati.field(QStringLiteral("ZONACLIMA")).asString() : QString())
                .U;
    } else if (chiaveTerreno != 0 || superficie > 0) {
        // never another floor's value: no floor, no exchange, and the list says why
        SegnalaErroreElemento(ContestoDaPratica(pratica),
                              QStringLiteral("Scambio con il terreno della zona non riscaldata [%1]: nessun pavimento assegnato")
                                  .arg(zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString()),
                              chiaveZona);
    }
    // An edit begun by the caller is left open, so the caller still decides whether to post or
    // cancel it. If there was none, the row is opened and posted here.
    const bool inModifica = zona.editing();
    if (!inModifica)
        zona.edit();
    zona.field(QStringLiteral("DISPERSIONETERRENO")).setDouble(superficie * u);
    if (!inModifica)
        zona.post();
    return superficie * u;
}
