// The content of the thermal sheet of a wall or floor.

#include "documents/datasheets/archive_items/struttura_scheda.h"

#include "documents/datasheets/common/copia_in_memoria.h"

#include "archives/envelope/condensation/glaser_mese.h"
#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/drawing/structure_section.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "platform/db/database.h"

#include <optional>

namespace {

// Turns the records of a structure into the texts, rows and section picture that the printed and
// the composed sheet lay out. The main routine reads the structure, chooses between figures
// computed for the element's category and those stored with the structure, and then builds the
// values box, the layer rows and the totals. The last step works on copies in memory, where
// temperatures are set and the condensation routine runs before the section is drawn. The headings
// and the legend are separate tables of texts whose order the layout relies on.
constexpr int kLatoSezione = 240;  // pixels on the section's longer side
const QString kPrefissoCopie = QStringLiteral("QVNSTRU");

double Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

QString Numero(double valore, int decimali) { return FormattaNumero(valore, decimali); }

// The field with its declared decimals (none for a floating-point field), zeros written.
QString NumeroDichiarato(const db::Field &campo)
{
    const int decimali = campo.type() == db::FieldType::BCD ? campo.size() : 0;
    return FormattaNumero(campo.asDouble(), decimali);
}

// The archive row of a layer's code, the archive left on it; none for another prefix or a
// code the archive lacks.
db::Table *RigaArchivioStrato(const QString &codice, db::Table &materiali, db::Table &solai, db::Table &murature)
{
    // The first four letters of the code, in any case, choose the archive. The search moves that
    // archive's cursor, so a layer's values have to be read before the next layer is looked up:
    // two layers with MAT. codes share the same table.
    const QString prefisso = codice.left(4).toUpper();
    db::Table *archivio = prefisso == QLatin1String("MAT.") ? &materiali
                        : prefisso == QLatin1String("SOL.") ? &solai
                        : prefisso == QLatin1String("MUR.") ? &murature
                                                            : nullptr;
    if (!archivio || !archivio->active() || !TrovaCampoPerCodice(*archivio, codice, QStringLiteral("CODICE")))
        return nullptr;
    return archivio;
}

// The element's zone temperature (the parent of its room), 0 when the room or the zone is missing.
double TemperaturaZona(db::Table &elemento, db::Table &edificio)
{
    return TrovaZonaElemento(elemento, edificio) ? Valore(edificio, "TEMPERATURAINTERNA") : 0;
}

// The temperatures on the structure's copy, its interface temperatures and its section.
void Sezione(ContenutoStruttura &c, db::Table &struttura, db::Table &strati, db::Table &elemento, db::Table &edificio,
             db::Table &dati, int categoria, db::Table &materiali, db::Table &solai, db::Table &murature, bool superiore)
{
    // The temperatures and the results of the calculation go to these copies, so the caller's
    // structure and layers keep their own values.
    CopiaInMemoria copiaStruttura(struttura, true, kPrefissoCopie), copiaStrati(strati, false, kPrefissoCopie);
    db::Table &s = copiaStruttura.tabella();
    s.edit();
    // Without project data or an element the copy keeps the temperatures stored with the
    // structure.
    if (edificio.active() && dati.active() && elemento.active() && !elemento.isEmpty()) {
        // Read before the search for the neighbouring room, which moves the same table's cursor
        // away from the element's zone.
        const double ti = TemperaturaZona(elemento, edificio);
        double te = Valore(dati, "TEMPERATURA");
        // Categories 2 and 12 take the inner temperature on both sides. Otherwise an internal wall
        // takes that of the record named by CONFINE, and if this is not found the project's value
        // stays. With 20 inside, 5 in DATI and a neighbour at 16, the outer value is 20 in the
        // first case, 16 in the second and 5 for another wall.
        if (categoria == 2 || categoria == 12)
            te = ti;
        else if (elemento.field(QStringLiteral("PARETEINTERNA")).asBool()
                 && edificio.locate(QStringLiteral("IDUNICO"), elemento.field(QStringLiteral("CONFINE")).asInteger()))
            te = Valore(edificio, "TEMPERATURAINTERNA");
        s.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(ti);
        s.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(te);
    }
    // The calculation has its own pair of temperature fields; they are copied from the pair just
    // settled so that the drawing and the calculation agree.
    s.field(QStringLiteral("GLASER_TE")).setValue(s.field(QStringLiteral("TEMPERATURAESTERNA")).value());
    s.field(QStringLiteral("GLASER_TI")).setValue(s.field(QStringLiteral("TEMPERATURAINTERNA")).value());
    s.post();
    c.temperaturaInterna = Valore(s, "TEMPERATURAINTERNA");
    c.temperaturaEsterna = Valore(s, "TEMPERATURAESTERNA");
    // Runs before the drawing, which receives the same two copies and so finds the results already
    // on them.
    CalcolaGlaserMese(s, copiaStrati.tabella(), nullptr, {materiali, solai, murature}, false, superiore);

    db::Table pattern;
    try {
        ApriTabellaArchivio(pattern, QStringLiteral("PATTERN"));
    } catch (const ErroreCalcolo &) {
        // the layers go without hatches
    }
    // A pattern table that could not be opened is passed as null.
    const ArchiviPattern archivi{&materiali, &solai, &murature, pattern.active() ? &pattern : nullptr};
    DisegnaSezioneStruttura(s, copiaStrati.tabella(), archivi, c.sezione, false, true, kLatoSezione, true, superiore);
}

// The dynamic value of the structure, or of the element for the categories whose heat flow the
// element's own values describe: the reversed flow (INV) for 10 and 14.
db::Field CampoDinamico(db::Table &struttura, db::Table *elemento, int categoria, const char *nome)
{
    // For UPERIODICA, categories 10 and 14 read the element's UPERIODICAINV, 11 and 15 its
    // UPERIODICA, and the others the structure's own field. A null element leads to the structure
    // in every case.
    if (elemento) {
        if (categoria == 10 || categoria == 14)
            return elemento->field(QLatin1String(nome) + QStringLiteral("INV"));
        if (categoria == 11 || categoria == 15)
            return elemento->field(QLatin1String(nome));
    }
    return struttura.field(QLatin1String(nome));
}

} // namespace

// One entry for each of the nine columns of the layer table, each holding the lines of its
// heading; the composed sheet reaches them by column number, so the order and the count have to
// stay in step with it. The lists are static, so the returned reference stays valid.
const std::vector<QStringList> &IntestazioniStrati(Supporto supporto)
{
    static const std::vector<QStringList> stampa{
        {QString(), QString()},
        {QStringLiteral("DESCRIZIONE"), QStringLiteral("DELLO STRATO")},
        {QStringLiteral("s"), QStringLiteral("mm")},
        {QStringLiteral("λ"), QStringLiteral("W/mK")},
        {QStringLiteral("C"), QStringLiteral("W/m²K")},
        {QStringLiteral("ρ"), QStringLiteral("Kg/m³")},
        {QStringLiteral("c"), QStringLiteral("J/kgK")},
        {QStringLiteral("δ  u*10¹²"), QStringLiteral("Kg/msPa")},
        {QStringLiteral("R"), QStringLiteral("m²K/W")},
    };
    static const std::vector<QStringList> composte{
        {QString(), QString()},
        {QStringLiteral("DESCRIZIONE"), QStringLiteral("DELLO STRATO")},
        {QStringLiteral("s"), QStringLiteral("[mm]")},
        {QStringLiteral("λ"), QStringLiteral("[W/mK]")},
        {QStringLiteral("C"), QStringLiteral("[W/m²K]")},
        {QStringLiteral("ρ"), QStringLiteral("[kg/m³]")},
        {QStringLiteral("c"), QStringLiteral("[J/kgK]")},
        {QStringLiteral("δ"), QStringLiteral("u*10¹²"), QStringLiteral("[kg/msPa]")},
        {QStringLiteral("R"), QStringLiteral("[m²K/W]")},
    };
    return supporto == Supporto::Stampa ? stampa : composte;
}

// Each row holds two pairs, a symbol and its meaning, in the order of the legend's four columns.
// The composed sheet reserves a fixed number of rows for this list.
std::vector<QStringList> LegendaStruttura(Supporto supporto)
{
    const bool stampa = supporto == Supporto::Stampa;
    return {
        {QStringLiteral("s"), QStringLiteral("Spessore dello strato"), QStringLiteral("λ"),
         QStringLiteral("Conduttività termica del materiale")},
        {QStringLiteral("C"), QStringLiteral("Conduttanza unitaria"), QStringLiteral("ρ"),
         stampa ? QStringLiteral("Massa volumica") : QStringLiteral("Massa Volumica")},
        {QStringLiteral("c"),
         stampa ? QStringLiteral("Calore specifico del materiale") : QStringLiteral("calore specifico del materiale"),
         QStringLiteral("δ  u*10¹²"), QStringLiteral("Permeabilità al vapore con umidità relativa < 50%")},
        {QStringLiteral("R"), QStringLiteral("Resistenza termica dei singoli strati"), QStringLiteral("Rt"),
         QStringLiteral("Resistenza della struttura")},
        {QStringLiteral("U"), QStringLiteral("Trasmittanza della struttura"), QStringLiteral("YIE"),
         QStringLiteral("Trasmittanza periodica della struttura")},
    };
}

// Expects the structure's cursor on the wanted record and the layers already limited to it. The
// two supports share one flow but differ in decimals, units and the source of some figures, which
// is why the support is tested all along. A closed or empty structure table gives back an
// untouched content.
ContenutoStruttura ContenutoSchedaStruttura(db::Table &struttura, db::Table &strati, db::Table &elemento,
                                            db::Table &edificio, const QString &cartellaArchivi,
                                            const CondizioniStruttura &condizioni, Supporto supporto)
{
    ContenutoStruttura c;
    if (!struttura.active() || struttura.isEmpty())
        return c;
    const bool stampa = supporto == Supporto::Stampa;
    // The table's name tells walls from floors, and with it the wording of the surface rows.
    const bool verticale = struttura.tableName().compare(QLatin1String("STRUTTUREV"), Qt::CaseInsensitive) == 0;
    const auto campo = [&struttura](const char *nome) { return struttura.field(QLatin1String(nome)); };
    c.trovata = true;
    c.calcolata = campo("STRUTTURACALCOLATA").asBool();
    c.titolo = campo("DESCRIZIONEBREVE").asString().toUpper();
    c.descrizione = campo("DESCRIZIONEESTESA").asString();
    c.codice = campo("CODICE").asString();
    c.tipologia = campo("TIPOLOGIA").asString();

    const QString cartellaStruttura = struttura.database() ? struttura.database()->folder() : QString();
    // This object has to live until the end of the routine, since the four references below point
    // into it and the section still uses them.
    TabelleStruttura tabelle(cartellaStruttura, cartellaArchivi);
    db::Table &dati = tabelle.dati, &materiali = tabelle.materiali, &solai = tabelle.solai, &murature = tabelle.murature;

    // the conductances of the element's category, with the project's data
    RecordAdduttanze record;
    // Decides the source of the figures: with a category and the DATI table they come from the
    // record computed here, otherwise from the fields stored with the structure. In the second
    // case record is not filled, and the rounded values taken from it are not shown.
    const bool conCategoria = dati.active() && condizioni.categoria >= 0;
    if (conCategoria) {
        LeggiAdduttanzeStruttura(struttura, dati, condizioni.categoria, record);
        c.categoria = condizioni.categoria;
    }
    const double rt = ArrotondaDecimali(3, record.R), u = ArrotondaDecimali(3, record.U);
    // The element's dynamic values are considered only together with a category, because the
    // category says which of its fields apply.
    db::Table *dinamiche = conCategoria && elemento.active() && !elemento.isEmpty()
                               ? &elemento
                               : nullptr;
    const auto dinamico = [&](const char *nome) { return CampoDinamico(struttura, dinamiche, condizioni.categoria, nome); };

    // the values box
    const db::Field spessore = campo("SPESSORE"), periodica = dinamico("UPERIODICA");
    // The print takes the decimals of the structure's field even when the value comes from the
    // element; the composed sheet takes those of the field actually read. Four are used when the
    // field declares none.
    const int decimaliPeriodica = stampa ? DecimaliCampoNumerico(campo("UPERIODICA")).value_or(4)
                                         : DecimaliCampoNumerico(periodica).value_or(4);
    // The order is the order of the rows in the box. The composed sheet places these entries by
    // position, starting from its sixth row.
    c.valori = {
        {QStringLiteral("s"), QStringLiteral("Σ s"), QStringLiteral("SPESSORE"),
         stampa ? Numero(spessore.asDouble(), 0) : QString::number(spessore.asInteger()), QStringLiteral("mm")},
        {QStringLiteral("Rt"), QStringLiteral("Σ R"), QStringLiteral("RESISTENZA"),
         Numero(conCategoria ? rt : Valore(struttura, "RESISTENZA"), 3), QStringLiteral("m²K/W")},
        {QStringLiteral("M.S."), QString(), QStringLiteral("MASSA SUPERFICIALE"), Numero(Valore(struttura, "MASSASUPERFICIALE"), 2),
         stampa ? QStringLiteral("Kg/m²") : QStringLiteral("kg/m²")},
        {stampa ? QStringLiteral("k1") : QStringLiteral("K1"), QString(), QStringLiteral("CAPACITA TERMICA AREICA"),
         Numero(dinamico("CMUNITARIA").asDouble(), 2), QStringLiteral("kJ/m²K")},
        {QStringLiteral("f"), QString(), QStringLiteral("ATTENUAZIONE"), Numero(dinamico("FATTENUAZIONE").asDouble(), 2), QString()},
        {QStringLiteral("t.s."), QString(), QStringLiteral("SFASAMENTO"), Numero(dinamico("SFASAMENTO").asDouble(), 2),
         QStringLiteral("h")},
        {QStringLiteral("YIE"), QString(), QStringLiteral("TRASMITTANZA PERIODICA"), Numero(periodica.asDouble(), decimaliPeriodica),
         QStringLiteral("W/m²K")},
        {QStringLiteral("U"), QStringLiteral("1/Rt"), QStringLiteral("TRASMITTANZA"),
         Numero(conCategoria ? u : Valore(struttura, "TRASMITTANZA"), 3), QStringLiteral("W/m²K")},
    };

    // the surface rows: the upper or internal conductance first, the lower or external one last
    const auto superficie = [&](bool prima) {
        RigaStrato r;
        r.descrizione = prima ? (verticale ? QStringLiteral("Adduttanza interna") : QStringLiteral("Adduttanza superiore"))
                              : (verticale ? QStringLiteral("Adduttanza esterna") : QStringLiteral("Adduttanza inferiore"));
        // The resistance is the inverse of the conductance already rounded to three decimals, so
        // the two printed figures agree: 25 gives 0.04. With a conductance of zero the resistance
        // stays blank, which also avoids the division.
        if (conCategoria) {
            const double h = ArrotondaDecimali(3, prima ? record.prima : record.seconda);
            const bool mostra = prima || !stampa || h > 0;  // the print leaves an empty last conductance
            if (mostra)
                r.conduttanza = Numero(h, 3);
            if (h > 0)
                r.resistenza = Numero(ArrotondaDecimali(3, 1 / h), 3);
            return r;
        }
        // The external side comes first for an upper structure and last for the others: with
        // superiore true the first row reads ADDUTTANZAESTERNA and the last ADDUTTANZAINTERNA,
        // with false the reverse.
        const bool esterna = prima == condizioni.superiore;
        const db::Field h = campo(esterna ? "ADDUTTANZAESTERNA" : "ADDUTTANZAINTERNA");
        r.conduttanza = stampa ? TestoCampoFormattato(h, true, false) : Numero(h.asDouble(), 2);
        if (h.asDouble() != 0)
            r.resistenza = Numero(1 / h.asDouble(), 4);
        return r;
    };

    c.righe.push_back(superficie(true));
    int numero = 1;
    // The first surface is number 1, so the layers start from 2.
    c.righe.back().numero = QString::number(numero++);
    long long spessori = 0;
    double resistenze = 0;
    // The walk moves the caller's layer cursor; the bookmark brings it back to its record.
    const db::Bookmark qui = strati.bookmark();
    for (strati.first(); !strati.eof(); strati.next()) {
        const QString codice = strati.field(QStringLiteral("CODICESTRATO")).asString();
        db::Table *archivio = RigaArchivioStrato(codice, materiali, solai, murature);
        // Gives nothing both when the layer has no archive row and when the archive lacks the
        // field, so the callers leave a blank cell in either case.
        const auto daArchivio = [&](const char *nome) -> std::optional<db::Field> {
            return archivio ? archivio->findField(QLatin1String(nome)) : std::nullopt;
        };
        const db::Field spessoreStrato = strati.field(QStringLiteral("SPESSORE"));
        const db::Field conduttanza = strati.field(QStringLiteral("CONDUTTANZAUNITARIA"));
        // Sums for the composed totals. A layer without a conductance adds its thickness but no
        // resistance, as there is nothing to invert.
        spessori += spessoreStrato.asInteger();
        if (conduttanza.asDouble() != 0)
            resistenze += 1 / conduttanza.asDouble();
        RigaStrato r;
        if (const auto d = daArchivio("DESCRIZIONEESTESA"))
            r.descrizione = d->asString();
        if (stampa && r.descrizione.isEmpty())
            continue;  // the print shows no row for it and gives it no number
        r.numero = QString::number(numero++);
        // The conductivity is shown for materials alone; a layer with a SOL. or MUR. code leaves
        // the cell blank.
        if (const auto l = codice.startsWith(QLatin1String("MAT."), Qt::CaseInsensitive) ? daArchivio("CONDUTTIVITAUTILE")
                                                                                            : std::nullopt)
            r.conduttivita = TestoCampoFormattato(*l, true, false);
        const auto archivioNumerico = [&](const char *nome) {
            const auto f = daArchivio(nome);
            return !f ? QString() : stampa ? TestoCampoFormattato(*f, true, false) : NumeroDichiarato(*f);
        };
        r.calore = archivioNumerico("CALORESPECIFICO");
        r.permeabilita = archivioNumerico("PERMEABILITA1");
        // The print shows the figures as stored, the density from the archive and the resistance
        // from the layer. The composed sheet takes the density from the layer and works out the
        // resistance from the conductance: 2.5 gives 0.4 written with four decimals, and zero
        // gives zero.
        if (stampa) {
            r.spessore = TestoCampoFormattato(spessoreStrato, true, false);
            r.conduttanza = TestoCampoFormattato(conduttanza, true, false);
            r.densita = archivioNumerico("MASSAVOLUMICA");
            r.resistenza = TestoCampoFormattato(strati.field(QStringLiteral("RESISTENZATERMICA")), true, false);
        } else {
            r.spessore = QString::number(spessoreStrato.asInteger());
            r.conduttanza = Numero(conduttanza.asDouble(), 4);
            r.densita = Numero(Valore(strati, "MASSAVOLUMICA"), 2);
            r.resistenza = Numero(conduttanza.asDouble() != 0 ? 1 / conduttanza.asDouble() : 0, 4);
        }
        c.righe.push_back(r);
    }
    if (qui)
        strati.gotoBookmark(qui);
    c.righe.push_back(superficie(false));
    // The composed number is the count of rows with this one included: with three layers, 1 + 3 +
    // 1 gives 5. The print uses its own counter, which passes over the layers it leaves out.
    c.righe.back().numero = QString::number(stampa ? numero : int(c.righe.size()));

    // The number is left empty on purpose: the composed sheet knows the totals row by it.
    RigaStrato totali;
    totali.descrizione = QStringLiteral("TOTALI");
    if (stampa) {
        totali.spessore = TestoCampoFormattato(spessore, true, false);
        totali.resistenza = conCategoria ? Numero(rt, 3) : Numero(Valore(struttura, "RESISTENZA"), 3);
    } else {
        totali.spessore = QString::number(spessori);
        const double he = Valore(struttura, "ADDUTTANZAESTERNA"), hi = Valore(struttura, "ADDUTTANZAINTERNA");
        // The surfaces are added only when both conductances are positive. Layers worth 0.4 with
        // conductances of 25 and 8 give 0.4 + 0.04 + 0.125 = 0.565. With a category this sum is
        // set aside for the computed resistance.
        if (he > 0 && hi > 0)
            resistenze += 1 / he + 1 / hi;
        totali.resistenza = Numero(conCategoria ? rt : resistenze, 4);
    }
    c.righe.push_back(totali);

    // Comes last because it moves the building table's cursor while looking for the zone and the
    // neighbouring room; it fills the temperatures and the picture of the content.
    Sezione(c, struttura, strati, elemento, edificio, dati, condizioni.categoria, materiali, solai, murature,
            condizioni.superiore);
    return c;
}
