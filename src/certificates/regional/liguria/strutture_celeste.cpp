/*
 * Writes the building envelope into the CELESTE file: opaque structures with their layers and
 * materials, then windows, doors and thermal bridges. Surfaces, structures and layers are tied
 * together by positions in the lists of the shared state, so the structure keys must be complete
 * before either public function runs. Within the opaque part the order is fixed: the structures
 * written decide which layers are read, and the layers build both the material list and the known
 * resistances that the materials need. Unknown conductivities, block resistances and specific
 * heats add error lines while the elements are still written.
 */
#include "certificates/regional/liguria/strutture_celeste.h"

#include "certificates/regional/liguria/campi_celeste.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/ricerche_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QHash>

#include <memory>
#include <vector>
#include <optional>

namespace {

using namespace celeste;


// A number with the decimals of a field's declared size.
QString ConDecimaliDi(db::Table &t, const char *campo, double valore)
{
    const db::Field f = t.field(QLatin1String(campo));
    // The size of a BCD field is its number of decimals; for a field of another type the number is
    // written with none.
    return FormattaNumeroCeleste(valore, f.type() == db::FieldType::BCD ? f.size() : 0);
}

// The transmittance-limit check rows of the last check in +30 % mode, as the Liguria window
// rebuilt them; none when the check has not run.
std::unique_ptr<db::Table> RigheVerifica(StatoCeleste &s)
{
    const QString nome = s.pratica.DBISAMTableTRASMITTANZALIMITE30.tableName();
    // Null is a normal answer here: the callers then take the transmittances from the structure
    // and window tables instead of from the check.
    if (nome.isEmpty() || !db::Database::memory()->tableExists(nome))
        return nullptr;
    // A separate cursor owned by the caller, so that searching the rows does not move the one of
    // the project's own table.
    auto t = std::make_unique<db::Table>(db::Database::memory(), nome);
    t->open();
    return t;
}

bool ChiaveSolaio(const QString &chiave)
{
    // "IP." and "ST." are deliberately absent from the list: their keys are looked for in the
    // vertical tables first, like a key without a prefix.
    for (const char *p : {"ID.", "IU.", "ED.", "EU."})
        if (chiave.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// The structure tables in which a key is looked for: the floors' keys in the horizontal ones
// first, every other key in the vertical ones first; the heated table before its twin.
QStringList TabelleChiave(const StatoCeleste &s, const QString &chiave)
{
    QStringList v, h;
    for (const QString &passo : s.Passi()) {
        v << QStringLiteral("STRUTTUREV") + passo;
        h << QStringLiteral("STRUTTUREH") + passo;
    }
    // The order decides when both kinds of table hold the same code. With the second pass due,
    // "ID.S1" is tried in STRUTTUREH, STRUTTUREHNON_RISC, STRUTTUREV and STRUTTUREVNON_RISC.
    return ChiaveSolaio(chiave) ? h + v : v + h;
}

void ScriviCampiFissi(xml::Element so)
{
    // Shared by the structures and the ground floors, so that both end with the same elements in
    // the same order.
    for (const char *nome : {"parete_speciale", "shading_hem", "trasmsol_trascurabile", "shading_sc_h", "shading_sc_c",
                             "shading_v", "percentuale_vetrata", "qve_sw"})
        Aggiungi(so, nome, QStringLiteral("0"));
}

// The structure of the key from the first table that holds its code; false when none does.
bool ScriviStrutturaOpaca(StatoCeleste &s, db::Table *verifica, const QString &chiave, int p, xml::Element lista)
{
    QString codice = chiave, suffisso;
    // The prefix is three characters long and its second letter picks the suffix: "ID.S1" gives
    // the code S1 with " (inf.)", "IU.S1" the same code with " (sup.)", and "IP.S1" no suffix. A
    // key without a known prefix is taken whole as the code.
    for (const char *prefisso : {"IP.", "ID.", "IU.", "ED.", "EU."}) {
        if (chiave.startsWith(QLatin1String(prefisso))) {
            codice = chiave.mid(3);
            suffisso = chiave.at(1) == QLatin1Char('D')   ? QStringLiteral(" (inf.)")
                       : chiave.at(1) == QLatin1Char('U') ? QStringLiteral(" (sup.)")
                                                          : QString();
            break;
        }
    }
    for (const QString &tabella : TabelleChiave(s, chiave)) {
        db::Table strutture(s.progetto, tabella);
        if (tabella.startsWith(QLatin1String("STRUTTUREV"))) {
            // Doors have a section of their own and must not be found here. The explicit NULL test
            // keeps the rows with no TIPOLOGIA, and the horizontal tables are read without a
            // filter.
            strutture.setFilter(QStringLiteral("TIPOLOGIA=NULL OR TIPOLOGIA<>'Porta'"));
            strutture.setFiltered(true);
        }
        strutture.open();
        if (!strutture.locate(QStringLiteral("CODICE"), codice))
            continue;
        const QString descrizione = Testo(strutture, "DESCRIZIONEBREVE");
        xml::Element so = lista.appendChild(QStringLiteral("struttura_opaca"));
        Aggiungi(so, "ID", QString::number(p));
        Aggiungi(so, "descrizione", descrizione);
        Aggiungi(so, "tipo", CodiceTipoStruttura(chiave));
        // The flag is turned round: a calculated structure is not a fixed one, so true gives "0".
        Aggiungi(so, "trasmittanza_fissata",
                 strutture.field(QStringLiteral("STRUTTURACALCOLATA")).asBool() ? QStringLiteral("0") : QStringLiteral("1"));
        QString trasmittanza;
        // Code and description must match together, and the suffix tells apart the rows of one
        // floor that the check lists as lower and as upper. Without a check, or without a matching
        // row, the structure's own transmittance is used.
        if (verifica && verifica->locate(QStringLiteral("CODICE;DESCRIZIONE"), {codice, descrizione + suffisso}))
            trasmittanza = Dim(*verifica, "CALCOLATO");
        else
            trasmittanza = Dim(strutture, "TRASMITTANZA");
        Aggiungi(so, "trasmittanza", trasmittanza);
        Aggiungi(so, "epsilon", F2(0.9));
        // STRUTTUREV and STRUTTUREH are equally long, so cutting the length of one leaves the
        // pass, empty or "NON_RISC", for both. The absorption is thus read from the elements of
        // the same zones as the structure.
        const QString passo = tabella.mid(QStringLiteral("STRUTTUREV").size());
        Aggiungi(so, "assorbimento_solare", CodiceAssorbimentoStruttura(s.progetto, codice, QStringLiteral("ELEMENTI") + passo));
        Aggiungi(so, "riferimento_dati_trasmittanza", QString());
        ScriviCampiFissi(so);
        // The table is remembered with the key because the layers of each table are in a table of
        // their own; the position becomes the layers' IDStruttura.
        s.struttureScritte.push_back({Intero(strutture, "IDUNICO"), tabella, p});
        return true;
    }
    return false;
}

// A floor on the ground, by the key of its TERRENO row.
void ScriviStrutturaTerreno(StatoCeleste &s, const QString &chiave, int p, xml::Element lista)
{
    bool ok = false;
    // "ST.12" gives 12. When the rest of the key is no number, or no TERRENO row has it, nothing
    // is written and the position stays unused.
    const qint64 id = chiave.mid(3).toLongLong(&ok);
    if (!ok)
        return;
    db::Table terreno(s.progetto, QStringLiteral("TERRENO"));
    terreno.open();
    if (!terreno.locate(QStringLiteral("IDUNICO"), id))
        return;
    // Same sequence of elements as for the other opaque structures, with fixed values where
    // TERRENO is not asked. The floor is not added to struttureScritte, so no layers are written
    // for it.
    xml::Element so = lista.appendChild(QStringLiteral("struttura_opaca"));
    Aggiungi(so, "ID", QString::number(p));
    Aggiungi(so, "descrizione", Testo(terreno, "DESCRIZIONE"));
    Aggiungi(so, "tipo", QStringLiteral("5"));
    Aggiungi(so, "trasmittanza_fissata", QStringLiteral("1"));
    Aggiungi(so, "trasmittanza", Dim(terreno, "TRASMITTANZAGLOBALE"));
    Aggiungi(so, "epsilon", QStringLiteral("0.9"));
    Aggiungi(so, "assorbimento_solare", QStringLiteral("1"));
    Aggiungi(so, "riferimento_dati_trasmittanza", QString());
    ScriviCampiFissi(so);
}

// A resistance (m²K/W) over the thickness it belongs to (mm): of a layer, or of a block's item.
struct Resistenza {
    double r = 0;
    qint64 spessore = 0;
};
// By material code, the first layer written that has a resistance of its own: the value the
// calculation read for it.
using StratiNoti = QHash<QString, Resistenza>;

// The layer's resistance as the calculation reads it: the reciprocal of its conductance, else
// RESISTENZATERMICA; none when neither is above 0.
std::optional<Resistenza> ResistenzaStrato(db::Table &strati)
{
    const qint64 spessore = Intero(strati, "SPESSORE");
    // The tests for above 0 also guard the division, here and where the resistance is later used
    // as a divisor. A conductance of 2.5 gives 1 / 2.5 = 0.4.
    if (const double c = Numero(strati, "CONDUTTANZAUNITARIA"); c > 0)
        return Resistenza{1 / c, spessore};
    if (const double r = Numero(strati, "RESISTENZATERMICA"); r > 0)
        return Resistenza{r, spessore};
    return std::nullopt;
}

void ScriviStratigrafie(StatoCeleste &s, xml::Element attestato, StratiNoti &noti)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_stratigrafie"));
    // This counter runs through the whole section and numbers the layers of all tables, while
    // `posizione` below starts again at 1 for each structure.
    int contatore = 0;
    for (const QString &passo : s.Passi()) {
        for (const char *verso : {"V", "H"}) {
            const QString tabella = QStringLiteral("STRUTTURE") + QLatin1String(verso) + passo;
            db::Table strati(s.progetto, QStringLiteral("STRATISTRUTTURE") + QLatin1String(verso) + passo);
            strati.open();
            for (const StatoCeleste::StrutturaScritta &st : s.struttureScritte) {
                // Each structure is handled just in the round of its own table. Its IDUNICO is a
                // key of that table, and the same number may belong to another structure
                // elsewhere.
                if (st.tabella != tabella)
                    continue;
                // With equal bounds the cursor is held to the layers of this one structure. The
                // order in which it gives them is the order `posizione` counts, and the range is
                // released before the next structure sets its own.
                strati.setRange({st.idUnico}, {st.idUnico});
                int posizione = 0;
                for (strati.first(); !strati.eof(); strati.next()) {
                    const QString codice = Testo(strati, "CODICESTRATO");
                    xml::Element e = lista.appendChild(QStringLiteral("strato"));
                    Aggiungi(e, "ID", QString::number(++contatore));
                    Aggiungi(e, "descrizione", DescrizioneMateriale(s.progetto, codice));
                    Aggiungi(e, "IDStruttura", QString::number(st.posizione));
                    // millimetres to centimetres
                    Aggiungi(e, "spessore", F2(double(Intero(strati, "SPESSORE")) / 10));
                    // Registers the material on its first use. ScriviMateriali numbers its
                    // elements from the same list, which is why the layers must be written before
                    // it runs.
                    const int materiale = s.PosizioneMateriale(codice, Intero(strati, "SPESSORE"));
                    // The first layer with a resistance settles the code; one without leaves it
                    // open for a later layer. The value is stored with its own thickness, so it
                    // stays usable when the material is also laid at another.
                    if (!noti.contains(codice))
                        if (const std::optional<Resistenza> r = ResistenzaStrato(strati))
                            noti.insert(codice, *r);
                    Aggiungi(e, "IDMateriale", QString::number(materiale));
                    Aggiungi(e, "posizione", QString::number(++posizione));
                    Aggiungi(e, "strato_attivo", QStringLiteral("0"));
                }
                strati.cancelRange();
            }
        }
    }
}

std::optional<Resistenza> Giunto(db::Table &blocco, const char *campo)
{
    const double r = Numero(blocco, campo);
    // A resistance of 0 counts as not given, which lets the next candidate in Prima take its place
    // and keeps zero out of the divisions.
    return r > 0 ? std::optional(Resistenza{r, Intero(blocco, "SPESSORE")}) : std::nullopt;
}

// The block's own equivalent conductivity (CONDUTTIVITATERMICA, where the table has it) as a
// resistance over the block's thickness.
std::optional<Resistenza> ConduttivitaBlocco(db::Table &blocco)
{
    // The field is searched for rather than read directly because a table may lack it; a missing
    // field then counts as 0, that is, as no conductivity.
    const auto campo = blocco.findField(QStringLiteral("CONDUTTIVITATERMICA"));
    const double lambda = campo ? campo->asDouble() : 0;
    const qint64 spessore = Intero(blocco, "SPESSORE");
    if (!(lambda > 0) || spessore <= 0)
        return std::nullopt;
    // Thickness in metres over conductivity: 300 mm at 0.25 gives 0.3 / 0.25 = 1.2 m²K/W.
    return Resistenza{double(spessore) / 1000 / lambda, spessore};
}

// The first known resistance; `conSpessore` asks for one with its thickness.
std::optional<Resistenza> Prima(std::initializer_list<std::optional<Resistenza>> candidate, bool conSpessore)
{
    // The order of the candidates is their priority. A thickness is asked for when the result is
    // to become a conductivity, which is thickness over resistance and would come out as 0 without
    // one.
    for (const std::optional<Resistenza> &c : candidate)
        if (c && (!conSpessore || c->spessore > 0))
            return c;
    return std::nullopt;
}

// lambda, spessore and conduttanza of a homogeneous material: its useful conductivity, else the
// one of its layer, and the thickness of its layers; false when the conductivity is not known.
bool ScriviConduttivitaMateriale(db::Table &t, const std::optional<Resistenza> &strato, qint64 spessore, xml::Element e)
{
    QString lambda;
    // The fallback divides the thickness of the layer the resistance came from, not `spessore`,
    // which may belong to another laying of the same material: 120 mm with a resistance of 3 gives
    // 0.12 / 3 = 0.04.
    if (Numero(t, "CONDUTTIVITAUTILE") > 0)
        lambda = Dim(t, "CONDUTTIVITAUTILE");
    else if (strato && strato->spessore > 0)
        lambda = ConDecimaliDi(t, "CONDUTTIVITAUTILE", double(strato->spessore) / 1000 / strato->r);
    Aggiungi(e, "lambda", lambda);
    Aggiungi(e, "spessore", QString::number(spessore));
    // the format takes a homogeneous material by its conductivity: its "0" is the format's own
    Aggiungi(e, "conduttanza", QStringLiteral("0"));
    // The three elements are appended even when the conductivity is unknown, the first one empty;
    // the caller turns the false into an error line.
    return !lambda.isEmpty();
}

// lambda, spessore and conduttanza of a masonry or floor block: from the joint resistances of its
// item, else from the layer that uses it (the value the calculation read), else from the item's
// equivalent conductivity; false when none is known.
bool ScriviConduttivitaBlocco(db::Table &t, bool muratura, const std::optional<Resistenza> &strato, xml::Element e)
{
    // Serves just as the model for the decimals: the conductance is written with those of the
    // joint field that comes first for this kind of block.
    const char *divisore = muratura ? "RESISTENZAGIUNTO5MM" : "RESISTENZAGIUNTO12MM";
    // The 5 mm joint is read for masonry alone; for a floor block it stays empty and drops out of
    // both choices below.
    const std::optional<Resistenza> giunto12 = Giunto(t, "RESISTENZAGIUNTO12MM"), proprio = ConduttivitaBlocco(t),
                                    giunto5 = muratura ? Giunto(t, "RESISTENZAGIUNTO5MM") : std::nullopt;
    // The 12 mm joint comes first here for both kinds of block, and a thickness is required. A
    // block of 250 mm with a resistance of 1.25 gives 0.25 / 1.25 = 0.20.
    const std::optional<Resistenza> perLambda = Prima({giunto12, strato, proprio, giunto5}, true);
    // For masonry the 5 mm joint leads and the 12 mm one comes last, so conductivity and
    // conductance may rest on different resistances. No thickness is needed, since the conductance
    // is simply 1 / r.
    const std::optional<Resistenza> perConduttanza =
        Prima({muratura ? giunto5 : giunto12, strato, proprio, muratura ? giunto12 : std::nullopt}, false);
    Aggiungi(e, "lambda", perLambda ? F2(double(perLambda->spessore) / 1000 / perLambda->r) : QString());
    // The item's own thickness wins; the layer's replaces it when the item has none above 0 and
    // the layer does.
    Aggiungi(e, "spessore", Intero(t, "SPESSORE") <= 0 && strato && strato->spessore > 0
                                ? QString::number(strato->spessore)
                                : Dim(t, "SPESSORE"));
    Aggiungi(e, "conduttanza", perConduttanza ? ConDecimaliDi(t, divisore, 1 / perConduttanza->r) : QString());
    // Both values must be known. A layer's resistance without a thickness, for instance, can
    // supply the conductance but not the conductivity.
    return perLambda && perConduttanza;
}

void ScriviMateriali(StatoCeleste &s, xml::Element attestato, const StratiNoti &noti)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_materiali"));
    for (const char *nome : {"MATERIALI", "MURATURE", "SOLAI"}) {
        const QString tabella = QLatin1String(nome);
        const bool materiale = tabella == QLatin1String("MATERIALI"), muratura = tabella == QLatin1String("MURATURE");
        db::Table t(s.progetto, tabella);
        t.open();
        // The list is walked once per table, so the elements come out grouped by table and not in
        // the order of their ID. The ID remains the position in the list, as the layers have
        // written it.
        for (size_t m = 0; m < s.materiali.size(); ++m) {
            const QString &codice = s.materiali[m].codice;
            // A code of another table is simply passed over here and found in that table's round.
            if (!t.locate(QStringLiteral("CODICE"), codice))
                continue;
            xml::Element e = lista.appendChild(QStringLiteral("materiale"));
            Aggiungi(e, "ID", QString::number(m + 1));
            Aggiungi(e, "descrizione", Testo(t, "DESCRIZIONEBREVE"));
            Aggiungi(e, "tipo", materiale ? QStringLiteral("0") : QStringLiteral("1"));
            Aggiungi(e, "codice", codice);
            const std::optional<Resistenza> strato =
                noti.contains(codice) ? std::optional(noti.value(codice)) : std::nullopt;
            const auto segnala = [&](const QString &riga) {
                if (!s.errori.contains(riga))  // a material laid in two thicknesses is one line
                    s.errori.append(riga);
            };
            // The condition does the writing too: the function called appends lambda, spessore and
            // conduttanza, and must therefore run between the code above and the specific heat
            // below.
            if (materiale ? !ScriviConduttivitaMateriale(t, strato, s.materiali[m].spessore, e)
                          : !ScriviConduttivitaBlocco(t, muratura, strato, e))
                segnala((materiale ? QStringLiteral("- Conduttività termica del materiale %1 (%2) non specificata")
                                           : QStringLiteral("- Resistenza termica del blocco %1 (%2) non specificata, né "
                                                            "nell'archivio né negli strati che lo usano"))
                                    .arg(codice, Testo(t, "DESCRIZIONEBREVE")));
            const double calore = Numero(t, "CALORESPECIFICO");
            // Written as a negation so that a NaN also counts as not given, which a test for 0 or
            // less would let through.
            if (!(calore > 0))
                segnala(QStringLiteral("- Calore specifico del materiale %1 (%2) non specificato")
                                    .arg(codice, Testo(t, "DESCRIZIONEBREVE")));
            // The stored value is divided by 1000: 840 goes out as 0.84 with three decimals. An
            // unknown one leaves the element empty, next to its error line.
            Aggiungi(e, "calore_specifico", calore > 0 ? FormattaNumeroCeleste(calore / 1000, 3) : QString());
            Aggiungi(e, "densita", Dim(t, "MASSAVOLUMICA"));
            Aggiungi(e, "permeabilita_vapore", Dim(t, "RESISTENZAVAPORE"));
        }
    }
}

// The elements of a window type after its size: `epsilon` and the two transmittances are the
// pass's own.
void ScriviTipoInfisso(StatoCeleste &s, db::Table &infisso, const QString &epsilon, const QString &vetro,
                       const QString &serramento, const QString &tabellaElementi, xml::Element st)
{
    // The cursor must already stand on the row of the window type. The curtain factor is the
    // exception: it is looked up by this code in the element table of the pass.
    const QString codice = Testo(infisso, "CODICE");
    Aggiungi(st, "epsilon", epsilon);
    const double superficie = Numero(infisso, "SUPERFICIEINFISSO");
    // Inner and outer glass are added: 1.2 and 0.3 over a window of 2.0 give 75. A type without a
    // surface counts as all glass, which also avoids dividing by zero.
    Aggiungi(st, "percentuale_vetrata",
             superficie > 0
                 ? F2((Numero(infisso, "SUPERFICIEVETRO") + Numero(infisso, "SUPERFICIEVETROEXT")) / superficie * 100)
                 : QStringLiteral("100"));
    Aggiungi(st, "vetro", CodiceVetroCeleste(s.Archivi(), infisso));
    Aggiungi(st, "fattore_shading_vetro", Dim(infisso, "TRASMISSIONESOLAREVETRO"));
    Aggiungi(st, "fattore_shading_schermo_rimovibile", FattoreTendaggiStruttura(s.progetto, codice, tabellaElementi));
    // Glass and frame must both have calculation type 1; one of them alone gives "0".
    Aggiungi(st, "calcolo_analitico_trasmittanza",
             Intero(infisso, "TIPOCALCOLOVETRO") == 1 && Intero(infisso, "TIPOCALCOLOTELAIO") == 1 ? QStringLiteral("1")
                                                                                                   : QStringLiteral("0"));
    Aggiungi(st, "riferimento_dati_trasmittanza", QString());
    Aggiungi(st, "descrizione_vetro", QString());
    Aggiungi(st, "trasmittanza_vetro", vetro);
    Aggiungi(st, "descrizione_telaio", QString());
    Aggiungi(st, "trasmittanza_telaio", Dim(infisso, "COEFTRASMITTANZATELAIO"));
    Aggiungi(st, "perimetro_vetro", Dim(infisso, "PERIMETROVETRO"));
    Aggiungi(st, "descrizione_distanziatore", QString());
    Aggiungi(st, "trasmittanza_lineica_distanziatore", Dim(infisso, "TRASMITTANZADISTANZIAVETRO"));
    Aggiungi(st, "trasmittanza_serramento", serramento);
    Aggiungi(st, "resistenza_termica_chiusure_oscuranti", Dim(infisso, "RESISTENZAAGGIUNTIVATAPP"));
    for (const char *nome : {"trasmittanza_cassonetto", "altezza_cassonetto", "aggeto_dx_distanza", "aggeto_dx_profondita",
                             "aggeto_sx_distanza", "aggeto_sx_profondita", "aggeto_hor_distanza", "aggeto_hor_profondita",
                             "ID_DatiPonte_termico", "ID_DatiSottofinestra", "altezza_sottofinestra"})
        Aggiungi(st, nome, QStringLiteral("0"));
}

// The head of a window of one type and size; nothing when its key was written or no surface
// uses it.
std::optional<xml::Element> TestaInfisso(StatoCeleste &s, QStringList &scritte, const QString &codice,
                                         const QString &descrizione, double larghezza, double altezza,
                                         const QString &testoAltezza, const QString &testoLarghezza, xml::Element lista)
{
    // The key is the type's code followed by width and height with two decimals. It has to match,
    // character by character, the text under which the surfaces entered the window in
    // chiaviStrutture, so the format and the order of the sizes cannot change here alone.
    const QString misura = F2(larghezza) + QLatin1Char('x') + F2(altezza);
    const QString chiave = codice + misura;
    // indexOf and not PosizioneChiave, which would add the key and so give a number to a window
    // that no surface uses.
    const qsizetype posizione = s.chiaviStrutture.indexOf(chiave);
    if (scritte.contains(chiave) || posizione < 0)
        return std::nullopt;
    // The key is marked as soon as the head is written, so a later row with the same type and size
    // is skipped, whichever pass it comes from.
    scritte.append(chiave);
    xml::Element st = lista.appendChild(QStringLiteral("struttura_trasparente"));
    Aggiungi(st, "ID", QString::number(posizione + 1));
    Aggiungi(st, "descrizione", descrizione + QStringLiteral(" (") + misura + QLatin1Char(')'));
    Aggiungi(st, "altezza", testoAltezza);
    Aggiungi(st, "larghezza", testoLarghezza);
    return st;
}

// The windows of the elements of one pass whose type and size is not written yet, with the
// transmittances of their window type.
void ScriviInfissiElementi(StatoCeleste &s, QStringList &scritte, const QString &passo, xml::Element lista)
{
    db::Table elementi(s.progetto, QStringLiteral("ELEMENTI") + passo);
    elementi.setFilter(QStringLiteral("TIPO=5"));
    elementi.setFiltered(true);
    elementi.open();
    db::Table infissi(s.progetto, QStringLiteral("INFISSI") + passo);
    infissi.open();
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const QString codice = Testo(elementi, "CODICESTRUTTURA");
        const auto st = TestaInfisso(s, scritte, codice, Testo(elementi, "DESCRIZIONE"), Numero(elementi, "DIMENSIONE"),
                                     Numero(elementi, "ALTEZZA"), Dim(elementi, "ALTEZZA"), Dim(elementi, "DIMENSIONE"),
                                     lista);
        // The test of `st` comes first, so the window type is searched for just when a new head
        // was written.
        if (st && infissi.locate(QStringLiteral("CODICE"), codice))
            ScriviTipoInfisso(s, infissi, Dim(elementi, "EMISSIVITARADIAZIONIVETRI"), Dim(infissi, "COEFTRASMITTANZAVETRO"),
                              Dim(infissi, "CONDUTTIVITATERMICA"), QStringLiteral("ELEMENTI") + passo, *st);
    }
}

void ScriviStruttureTrasparenti(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_strutture_trasparenti"));
    // Shared by the check's rows and the element passes, so the first to write a window wins. The
    // check goes first, and its calculated transmittances therefore take precedence over those of
    // the window types.
    QStringList scritte;
    if (const std::unique_ptr<db::Table> verifica = RigheVerifica(s)) {
        db::Table infissi(s.progetto, QStringLiteral("INFISSI"));
        infissi.open();
        db::Table &v = *verifica;
        for (v.first(); !v.eof(); v.next()) {
            // The check also holds rows of other kinds; just those of type 5 are windows, the same
            // number the elements are filtered by.
            if (Intero(v, "TIPO") != 5)
                continue;
            const QString codice = Testo(v, "CODICE");
            const auto st = TestaInfisso(s, scritte, codice, Testo(v, "DESCRIZIONE"), Numero(v, "LARGHEZZAINFISSO"),
                                         Numero(v, "ALTEZZAINFISSO"), Dim(v, "ALTEZZAINFISSO"), Dim(v, "LARGHEZZAINFISSO"),
                                         lista);
            // The glass value is written with the decimals of CALCOLATO, so that both
            // transmittances of the window have the same precision. The emissivity comes from the
            // window type here, since no element row is at hand.
            if (st && infissi.locate(QStringLiteral("CODICE"), codice))
                ScriviTipoInfisso(s, infissi, Dim(infissi, "EMISSIVITARADIAZIONIVETRI"),
                                  ConDecimaliDi(v, "CALCOLATO", Numero(v, "CALCOLATOVETRO")), Dim(v, "CALCOLATO"),
                                  QStringLiteral("ELEMENTI"), *st);
        }
    }
    // the heated windows the check left out (excluded from it, or inside the building), then the
    // cellars' ones: every window a surface refers to is described
    for (const QString &passo : s.Passi())
        ScriviInfissiElementi(s, scritte, passo, lista);
}

void ScriviPorte(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_porte"));
    db::Table porte(s.progetto, QStringLiteral("STRUTTUREV"));
    porte.setFilter(QStringLiteral("TIPOLOGIA='Porta'"));
    porte.setFiltered(true);
    porte.open();
    // the heated zones' elements, then the unheated zones' ones: a door used only in an unheated
    // zone is described as well
    std::vector<std::unique_ptr<db::Table>> tabelle;
    // The cursors are opened once and reused for each door, as every search starts afresh. The
    // heated table comes first and so is preferred when both hold the code.
    for (const QString &passo : s.Passi()) {
        tabelle.push_back(std::make_unique<db::Table>(s.progetto, QStringLiteral("ELEMENTI") + passo));
        tabelle.back()->open();
    }
    QStringList scritte;
    for (porte.first(); !porte.eof(); porte.next()) {
        const QString codice = Testo(porte, "CODICE");
        // A door's key is its bare code, without prefix or size. A door that no surface refers to
        // has no position and is left out.
        const qsizetype posizione = s.chiaviStrutture.indexOf(codice);
        if (posizione < 0 || scritte.contains(codice))
            continue;
        // one door per structure, with the size of its first element
        db::Table *trovata = nullptr;
        // The search leaves the cursor on the element whose sizes and absorption are read below.
        // The pointer is borrowed from `tabelle`, which must outlive its use.
        for (const std::unique_ptr<db::Table> &t : tabelle)
            if (t->locate(QStringLiteral("CODICESTRUTTURA"), codice)) {
                trovata = t.get();
                break;
            }
        if (!trovata)
            continue;
        db::Table &elementi = *trovata;
        scritte.append(codice);
        xml::Element p = lista.appendChild(QStringLiteral("porta"));
        Aggiungi(p, "ID", QString::number(posizione + 1));
        Aggiungi(p, "descrizione", Testo(porte, "DESCRIZIONEBREVE"));
        Aggiungi(p, "altezza", F2(Numero(elementi, "ALTEZZA")));
        Aggiungi(p, "larghezza", F2(Numero(elementi, "DIMENSIONE")));
        // The transmittance belongs to the structure, whereas height, width and absorption are
        // taken from the element found.
        Aggiungi(p, "trasmittanza", F2(Numero(porte, "TRASMITTANZA")));
        Aggiungi(p, "assorbimento_solare", CodiceAssorbimentoSolare(Numero(elementi, "COEFFICIENTEASSORBIMENTOSOLARE")));
        Aggiungi(p, "ID_DatiPonte_termico", QStringLiteral("0"));
    }
}

void ScriviDatiPontiTermici(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_ponti_termici"));
    db::Table ponti(s.progetto, QStringLiteral("ELEMENTI"));
    ponti.setFilter(QStringLiteral("TIPO=6"));
    ponti.setFiltered(true);
    ponti.open();
    // Opened once before the loop and passed to each category lookup, rather than opened again for
    // each bridge.
    const db::DatabasePtr archivi = s.Archivi();
    for (ponti.first(); !ponti.eof(); ponti.next()) {
        xml::Element p = lista.appendChild(QStringLiteral("ponte_termico"));
        // Bridges are identified by the key of their element row and not by a position, since they
        // are not in the list of structure keys.
        Aggiungi(p, "ID", QString::number(Intero(ponti, "IDUNICO")));
        Aggiungi(p, "descrizione", Testo(ponti, "DESCRIZIONE"));
        Aggiungi(p, "trasmittanza_termica_linerare", Dim(ponti, "TRASMITTANZALINEICA"));
        // A bridge defined by the user gets "11" without a lookup, the code CategoriaPonteTermico
        // also gives for a group it does not recognise.
        Aggiungi(p, "categoria", ponti.field(QStringLiteral("PTPERSONALE")).asBool()
                                     ? QStringLiteral("11")
                                     : CategoriaPonteTermico(archivi, Testo(ponti, "CODICESTRUTTURA")));
        // the user's sub-category of the registry's own atlas: the project holds none, and the
        // element is left out rather than given a code standing for it
        for (const char *nome : {"ID_DatiStruttura1", "ID_DatiStruttura2", "dato_aggiuntivo"})
            Aggiungi(p, nome, QStringLiteral("0"));
    }
}

} // namespace

void ScriviStruttureOpacheCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_strutture_opache"));
    const std::unique_ptr<db::Table> verifica = RigheVerifica(s);
    // The list also holds the keys of windows and doors. They yield no element here but keep their
    // number, so the IDs of this section may have gaps that the other sections fill.
    for (qsizetype i = 0; i < s.chiaviStrutture.size(); ++i) {
        const QString chiave = s.chiaviStrutture[i];
        const int p = int(i) + 1;
        // The ground floor is tried after the structure tables have given nothing.
        // ScriviStrutturaOpaca does not strip "ST.", so it searches for such a key whole.
        if (!ScriviStrutturaOpaca(s, verifica.get(), chiave, p, lista) && chiave.startsWith(QLatin1String("ST.")))
            ScriviStrutturaTerreno(s, chiave, p, lista);
    }
    // Lives for these two calls: the layers fill it, the materials read it. Swapping them would
    // leave both this table and the material list empty when the materials are written.
    StratiNoti noti;
    ScriviStratigrafie(s, attestato, noti);
    ScriviMateriali(s, attestato, noti);
}

// The three sections look keys up in chiaviStrutture without adding any, so the numbers already
// given out stay as they are.
void ScriviInfissiPortePontiCeleste(StatoCeleste &s, xml::Element attestato)
{
    ScriviStruttureTrasparenti(s, attestato);
    ScriviPorte(s, attestato);
    ScriviDatiPontiTermici(s, attestato);
}
