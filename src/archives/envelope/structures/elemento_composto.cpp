/*
 * Loads a composite from its ELEMENTI rows, fills and edits the list of the parts that sit in it,
 * and works out the main structure's net area. The read splits the rows: the main one fills an
 * ElementoComposto, the others become rows of the work table, which is the state the appending,
 * duplicating and area functions share. The caller sets `orizzontale` before the read, because it
 * decides which page and which sizes are filled. The area functions and the search for a free code
 * use a second cursor on the work table, so the row the caller stands on does not move.
 */
#include "archives/envelope/structures/elemento_composto.h"

#include "common/number_text.h"
#include "platform/db/query.h"
#include "project/items/righe_collegate.h"
#include "project/items/strutture_elementi.h"

namespace {

using enum db::FieldType;

const QString kCodiceAltre = QStringLiteral("CODICE");
const QString kTipoAltre = QStringLiteral("TIPO");
const QString kLunghezzaAltre = QStringLiteral("LUNGHEZZA");
const QString kAltezzaAltre = QStringLiteral("ALTEZZA");

// The extended description of the code in the project's table of its kind; empty when missing.
QString DescrizioneEstesaComposto(const db::DatabasePtr &progetto, int tipo, const QString &codice)
{
    // The table follows from the kind. A kind without a table, or a project that does not hold it,
    // ends here with an empty text, so the open below is reached just for a table that exists.
    const QString tabella = TabellaStrutture(tipo);
    if (tabella.isEmpty() || !progetto->tableExists(tabella))
        return {};
    db::Table t(progetto, tabella);
    t.open();
    const auto v = t.lookup(kCodiceAltre, codice, QStringLiteral("DESCRIZIONEESTESA"));
    return v ? v->toString() : QString();
}

// The fields the work table shares with ELEMENTI and takes over by name when a composite is read.
const char *const kCampiComuniAltre[] = {
    "COEFFICIENTEASSORBIMENTOSOLARE", "PONTITERMICIPERC", "TERRENOASSET", "FATTOREOMBREGGIATURA", "OSTRUZIONIESTERNE",
    "AGGETTIORIZZONTALI", "AGGETTIVERTICALI", "IDFATTORETENDAGGI", "FATTORETENDAGGI", "OSTRUZIONIESTERNE_H",
    "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D", "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D",
    "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3", "TRASMITTANZALINEICA", "PTVALIDO", "PTPERSONALE"};

} // namespace

// The read copies the names of kCampiComuniAltre into columns of this list, so a name added there
// needs its column here too. DESCRIZIONE holds 200 characters and TIPOLOGIA 40, the lengths to
// which AggiungiSceltaAltreStrutture cuts its texts: the numbers must change together.
std::vector<db::FieldDef> CampiAltreStrutture()
{
    std::vector<db::FieldDef> c = {
        db::fField(kTipoAltre, SmallInt),
        db::fString(kCodiceAltre, 100),
        db::fString(QStringLiteral("TIPOLOGIA"), 40),
        db::fString(QStringLiteral("DESCRIZIONE"), 200),
        db::fField(kLunghezzaAltre, BCD, 2),
        db::fField(kAltezzaAltre, BCD, 2),
        db::fField(QStringLiteral("IDELEMENTO"), Integer),
        db::fField(QStringLiteral("TRASMITTANZAU1"), BCD, 3),
        db::fField(QStringLiteral("TRASMITTANZAU2"), BCD, 3),
        db::fField(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"), BCD, 2),
        db::fString(QStringLiteral("PONTITERMICIPERC"), 1),
        db::fString(QStringLiteral("TERRENOASSET"), 1),
        db::fField(QStringLiteral("FATTOREOMBREGGIATURA"), BCD, 4),
        db::fField(QStringLiteral("OSTRUZIONIESTERNE"), BCD, 2),
        db::fField(QStringLiteral("AGGETTIORIZZONTALI"), BCD, 2),
        db::fField(QStringLiteral("AGGETTIVERTICALI"), BCD, 2),
        db::fField(QStringLiteral("IDFATTORETENDAGGI"), Integer),
        db::fField(QStringLiteral("FATTORETENDAGGI"), BCD, 2),
    };
    for (const char *campo : {"OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI_H", "AGGETTIORIZZONTALI_D",
                              "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D", "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"})
        c.push_back(db::fField(QLatin1String(campo), BCD, 2));
    c.push_back(db::fField(QStringLiteral("TRASMITTANZALINEICA"), BCD, 3));
    c.push_back(db::fField(QStringLiteral("PTVALIDO"), Boolean));
    c.push_back(db::fField(QStringLiteral("PTPERSONALE"), Boolean));
    c.push_back(db::fString(QStringLiteral("CODICEORIGINALE"), 100));
    return c;
}

// Blanks around the code and its case do not count: " str.012" gives 3 just as "STR.012" does. An
// empty code falls through to 5.
int TipoDaCodiceComposto(const QString &codice)
{
    const QString classe = codice.trimmed().left(3).toUpper();
    if (classe == QLatin1String("STR"))
        return 3;
    if (classe == QLatin1String("SOL"))
        return 4;
    if (classe == QLatin1String("PTR"))
        return 6;
    return 5;
}

// A floor needs an area and, if adjacent, a zone; it is not asked for an orientation. A wall needs
// both sizes and then one of two things: the zone when adjacent, the orientation when not. A wall
// of 5 × 3 facing "S" passes; the same wall marked adjacent with zona 0 does not.
bool ElementoComposto::Confermabile() const
{
    if (codice.trimmed().isEmpty())
        return false;
    if (orizzontale)
        return superficie > 0 && (!solaio.confinante || solaio.zona > 0);
    return lunghezza > 0 && altezza > 0 && (parete.confinante ? parete.zona > 0 : !orientamento.isEmpty());
}

// `altre` must be open, with the columns of CampiAltreStrutture. Rows are appended without
// emptying it first, so a second read into the same table adds to what is there. With no matching
// row `e` stays as it came, righeLette is 0 and ordineMain is -1.
ModificaComposto LeggiElementoComposto(const db::DatabasePtr &progetto, qint64 idParete, qint64 idVano,
                                       ElementoComposto &e, db::Table &altre)
{
    ModificaComposto m;
    m.idParete = idParete;
    m.idVano = idVano;
    db::Query q(progetto, QStringLiteral("SELECT * FROM ELEMENTI WHERE IDPARETE = ? AND IDVANO = ? ORDER BY ORDINE"));
    q.bind(1, idParete);
    q.bind(2, idVano);
    for (db::Table &r = q.open(); !r.eof(); r.next()) {
        ++m.righeLette;
        const QString codice = r.field(QStringLiteral("CODICESTRUTTURA")).asString();
        // The row's own TIPO picks the table of the description; the kind written to the work
        // table is derived from the code further down. The two are kept apart and need not agree.
        const int tipo = int(r.field(kTipoAltre).asInteger());
        const QString descrizione = DescrizioneEstesaComposto(progetto, tipo, codice);
        // The main row goes into `e` and never into the work table, otherwise its own area would
        // be subtracted as an opening by AreaNettaComposto.
        if (r.field(QStringLiteral("ISMAINSTRU")).asBool()) {
            m.ordineMain = r.field(QStringLiteral("ORDINE")).asInteger();
            // Just the page that matches `orizzontale` is filled; the other keeps its defaults.
            PaginaComposto &p = e.orizzontale ? e.solaio : e.parete;
            p.escludiDaVerifiche = r.field(QStringLiteral("ESCLUDIDAVERIFICHE")).asBool();
            p.confinante = r.field(QStringLiteral("PARETEINTERNA")).asBool();
            // CONFINE is taken as a zone key for an adjacent element alone; otherwise zona keeps
            // its former value, 0 in a fresh page.
            if (p.confinante)
                p.zona = r.field(QStringLiteral("CONFINE")).asInteger();
            p.ventilato = r.field(QStringLiteral("ELEMENTOVENTILATO")).asBool();
            // LUNGHEZZAPARETECOMPLESSA has two meanings: for a floor it holds the gross area, for
            // a wall the length, with the height in its own field.
            if (e.orizzontale) {
                e.tipoSolaio = r.field(QStringLiteral("TIPOSOLAIO")).asString();
                e.tilt = int(r.field(QStringLiteral("TILT")).asInteger());
                e.superficie = r.field(QStringLiteral("LUNGHEZZAPARETECOMPLESSA")).asDouble();
            } else {
                if (!p.confinante)
                    e.orientamento = r.field(QStringLiteral("ORIENTAMENTO")).asString();
                e.lunghezza = r.field(QStringLiteral("LUNGHEZZAPARETECOMPLESSA")).asDouble();
                e.altezza = r.field(QStringLiteral("ALTEZZAPARETECOMPLESSA")).asDouble();
            }
            e.codice = codice;
            e.descrizioneStruttura = descrizione;
            e.descrizione = r.field(QStringLiteral("DESCRIZIONE")).asString();
            e.pontiTermiciPerc = r.field(QStringLiteral("PONTITERMICIPERC")).asString();
            e.terrenoAsset = r.field(QStringLiteral("TERRENOASSET")).asString();
            e.assorbimento = r.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).asDouble();
            e.ombreggiatura = r.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
            // kCampiOstruzioni and the array run in parallel, nine entries each; a changed order
            // on one side would put the values under the wrong names.
            for (size_t i = 0; i < e.ostruzioni.size(); ++i)
                e.ostruzioni[i] = r.field(QLatin1String(kCampiOstruzioni[i])).asDouble();
            continue;
        }
        altre.append();
        const int tipoCodice = TipoDaCodiceComposto(codice);
        altre.field(kCodiceAltre).setString(codice);
        altre.field(kTipoAltre).setInteger(tipoCodice);
        altre.field(QStringLiteral("TIPOLOGIA")).setString(r.field(QStringLiteral("DESCRIZIONE")).asString());
        altre.field(QStringLiteral("DESCRIZIONE")).setString(descrizione.left(200));
        // Kind 5 keeps its sizes in DIMENSIONE and ALTEZZA. The structures and bridges keep theirs
        // in the two PARETECOMPLESSA fields, so reading the wrong pair would give wrong openings
        // in the area.
        if (tipoCodice == 5) {
            altre.field(kLunghezzaAltre).setValue(r.field(QStringLiteral("DIMENSIONE")).value());
            altre.field(kAltezzaAltre).setValue(r.field(kAltezzaAltre).value());
        } else {
            altre.field(kLunghezzaAltre).setValue(r.field(QStringLiteral("LUNGHEZZAPARETECOMPLESSA")).value());
            altre.field(kAltezzaAltre).setValue(r.field(QStringLiteral("ALTEZZAPARETECOMPLESSA")).value());
        }
        // The key of the source row is kept, which ties the work row to the ELEMENTI row it came
        // from.
        altre.field(QStringLiteral("IDELEMENTO")).setInteger(r.field(QStringLiteral("IDUNICO")).asInteger());
        // The two extra transmittances are carried over for bridges alone.
        if (tipoCodice == 6)
            for (const char *u : {"TRASMITTANZAU1", "TRASMITTANZAU2"})
                altre.field(QLatin1String(u)).setValue(r.field(QLatin1String(u)).value());
        // These are copied for every kind, with the same name on both sides.
        for (const char *campo : kCampiComuniAltre)
            altre.field(QLatin1String(campo)).setValue(r.field(QLatin1String(campo)).value());
        altre.post();
    }
    return m;
}

// Rows are added without looking for the same code, so picking a structure twice gives two rows.
void AggiungiSceltaAltreStrutture(db::Table &altre, const QList<RigaSceltaStrutture> &righe)
{
    for (const RigaSceltaStrutture &r : righe) {
        altre.append();
        altre.field(kTipoAltre).setInteger(r.tipo);
        altre.field(kCodiceAltre).setString(r.codice);
        altre.field(QStringLiteral("TIPOLOGIA")).setString(r.tipologia.left(40));
        altre.field(QStringLiteral("DESCRIZIONE")).setString(r.descrizione.left(200));
        // A line without a size leaves its column unset, instead of writing a 0 that would look
        // like a measured length.
        if (const auto l = r.Lunghezza())
            altre.field(kLunghezzaAltre).setDouble(*l);
        if (const auto h = r.Altezza())
            altre.field(kAltezzaAltre).setDouble(*h);
        altre.post();
    }
}

// Returns how many rows were appended. A code listed twice is appended twice, a blank one is
// skipped, and a missing archive or table gives 0.
int AggiungiPontiPersonaliAltreStrutture(db::Table &altre, const db::DatabasePtr &archivio, const QStringList &codici)
{
    if (!archivio || !archivio->tableExists(QStringLiteral("PONTITERMICI")))
        return 0;
    int aggiunti = 0;
    // One prepared query serves all codes. A null PTDISISTEMA counts as personal, and where
    // several rows share a code the one with the lowest IDUNICO is used.
    db::Query q(archivio, QStringLiteral("SELECT DESCRIZIONEBREVE, COEFFICIENTELINEICO FROM PONTITERMICI "
                                         "WHERE CODICE = ? AND (PTDISISTEMA IS NULL OR PTDISISTEMA = 0) ORDER BY IDUNICO"));
    for (const QString &codice : codici) {
        if (codice.trimmed().isEmpty())
            continue;
        // The query is bound again for each code: the old binding is cleared here and the result
        // closed at the end of the pass.
        q.clearBindings();
        q.bind(1, codice.trimmed());
        db::Table &r = q.open();
        if (!r.eof()) {
            altre.append();
            altre.field(kTipoAltre).setInteger(6);
            altre.field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("Ponte termico"));
            altre.field(kCodiceAltre).setString(codice.trimmed());
            altre.field(QStringLiteral("DESCRIZIONE")).setString(r.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
            // the unheated-zone editor's list holds Ψ in TRASMITTANZA, faces the outside and
            // orders its rows by their key
            const bool zona = altre.fieldIndex(QStringLiteral("ESTERNO")) >= 0;
            altre.field(zona ? QStringLiteral("TRASMITTANZA") : QStringLiteral("TRASMITTANZALINEICA"))
                .setDouble(r.field(QStringLiteral("COEFFICIENTELINEICO")).asDouble());
            altre.field(QStringLiteral("PTPERSONALE")).setBool(true);
            if (zona)
                altre.field(QStringLiteral("ESTERNO")).setBool(true);
            altre.post();
            // ORDINE is copied from the row's key, which is read after the first post; that is why
            // the row is edited and posted a second time.
            if (zona) {
                altre.edit();
                altre.field(QStringLiteral("ORDINE")).setValue(altre.field(QStringLiteral("IDUNICO")).value());
                altre.post();
            }
            ++aggiunti;
        }
        q.close();
    }
    return aggiunti;
}

bool DuplicaStrutturaAltreStrutture(db::Table &altre, const db::DatabasePtr &progetto)
{
    if (!altre.active() || altre.isEmpty())
        return false;
    const int tipo = int(altre.field(kTipoAltre).asInteger());
    // Bridges have no copy under a lettered code, so kind 6 is given an empty table name and
    // leaves by the same test as a kind without a table.
    const QString tabella = tipo == 6 ? QString() : TabellaStrutture(tipo);
    if (tabella.isEmpty())
        return false;
    // Cutting to seven characters drops the suffix of a copy: duplicating "STR.012.B" starts again
    // from "STR.012", so copies of copies stay in one series and CODICEORIGINALE names the first
    // structure.
    const QString base = altre.field(kCodiceAltre).asString().left(7);
    db::Table progettoTab;
    const bool conTabella = progetto && progetto->tableExists(tabella);
    if (conTabella) {
        progettoTab.setDatabase(progetto);
        progettoTab.setTableName(tabella);
        progettoTab.open();
    }
    // The search runs on a second cursor, since `altre` must stay on the row that is about to be
    // copied.
    db::Table griglia(altre.database(), altre.tableName());
    griglia.open();
    // A candidate is taken if either table holds it. With "STR.012.A" in the project and
    // "STR.012.B" among the work rows, the copy becomes "STR.012.C".
    const QString nuovo = CodiceCopiaStruttura(base, [&](const QString &c) {
        return (conTabella && progettoTab.lookup(kCodiceAltre, c, kCodiceAltre).has_value()) || griglia.lookup(kCodiceAltre, c, kCodiceAltre).has_value();
    });
    // The callback runs after the old values are in place, so the new code replaces the copied one
    // before the row is posted.
    CopiaRigaAltreStrutture(altre, [&](db::Table &copia) {
        copia.field(QStringLiteral("CODICEORIGINALE")).setString(base);
        copia.field(kCodiceAltre).setString(nuovo);
    });
    return true;
}

// The values are gathered before the append, because from then on the fields belong to the new row
// and the old ones can no longer be read through `altre`. The fields go by position, so columns
// added to the table are copied too.
void CopiaRigaAltreStrutture(db::Table &altre, const std::function<void(db::Table &)> &primaDelPost)
{
    std::vector<QVariant> valori;
    for (int i = 0; i < altre.fieldCount(); ++i)
        valori.push_back(altre.field(i).value());
    altre.append();
    for (int i = 0; i < altre.fieldCount(); ++i)
        altre.field(i).setValue(valori[size_t(i)]);
    if (primaDelPost)
        primaDelPost(altre);
    altre.post();
}

// The test is on the start of the code as it stands, without trimming or change of case. A code of
// another class is not editable.
bool LunghezzaModificabile(const QString &codice)
{
    for (const char *classe : {"STR", "SOL", "INF", "PTR"})
        if (codice.startsWith(QLatin1String(classe)))
            return true;
    return false;
}

bool AltezzaModificabile(const QString &codice)
{
    for (const char *classe : {"STR", "SOL", "INF"})
        if (codice.startsWith(QLatin1String(classe)))
            return true;
    return false;
}

QString TestoMisuraComposto(double valore) { return TogliZeriDecimali(FormattaNumero(valore, 2)); }

namespace {

// Calls `azione` with length and height of each row that is not a bridge. A bridge has a length
// but no surface, so it must not reduce the area.
template <class F>
void PerOgniApertura(db::Table &altre, F &&azione)
{
    db::Table t(altre.database(), altre.tableName());
    t.open();
    for (t.first(); !t.eof(); t.next())
        if (t.field(kTipoAltre).asInteger() != 6)
            azione(t.field(kLunghezzaAltre).asDouble(), t.field(kAltezzaAltre).asDouble());
}

double AreaLordaComposto(const ElementoComposto &e) { return e.orizzontale ? e.superficie : e.lunghezza * e.altezza; }

} // namespace

// A 5 × 3 wall with a 1.2 × 1.4 window gives 15 − 1.68 = 13.32. Openings larger than the wall, say
// 5 m² in 4 m², give 0 and not −1.
double AreaNettaComposto(const ElementoComposto &e, db::Table &altre)
{
    double aperture = 0;
    PerOgniApertura(altre, [&](double l, double h) { aperture += l * h; });
    return std::max(0.0, AreaLordaComposto(e) - aperture);
}

QString FormulaAreaComposto(const ElementoComposto &e, db::Table &altre)
{
    // The text typed in the editor wins, trimmed; the number is formatted when that text is blank.
    const auto testo = [](const QString &mostrato, double valore) {
        return mostrato.trimmed().isEmpty() ? TestoMisuraComposto(valore) : mostrato.trimmed();
    };
    const QString lordo = e.orizzontale ? testo(e.testoSuperficie, e.superficie)
                                        : testo(e.testoLunghezza, e.lunghezza) + u'*' + testo(e.testoAltezza, e.altezza);
    QStringList aperture;
    PerOgniApertura(altre, [&](double l, double h) {
        aperture << u'(' + TestoMisuraComposto(l) + u'*' + TestoMisuraComposto(h) + u')';
    });
    // Without openings the gross part stands alone, as "5*3". With two, each has its own brackets
    // inside the outer pair: "(5*3) - ((1,2*1,4)+(0,9*2,1))". Unlike the area, the formula is not
    // limited at 0.
    if (aperture.isEmpty())
        return lordo;
    return u'(' + lordo + QStringLiteral(") - (") + aperture.join(u'+') + u')';
}
