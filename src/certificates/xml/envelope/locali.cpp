/*
 * Turns the zones of one use category and their rooms into XML, reading the project tables through
 * the cursors of one InvolucroXML shared by the whole walk. ScriviSubEdificio totals the zones,
 * then walks them again and hands each room to ScriviLocale, which writes sizes, boundary
 * elements, ventilation, gains, lighting and service zones in that order. Boundary elements are
 * first sorted by ConfineElementoLocale into a list of bookmarks, then written group by group from
 * the tables of constants below. The shared cursors are repositioned by each lookup, so a row is
 * good only until the next call that uses the same cursor.
 */
#include "certificates/xml/envelope/locali.h"

#include "calc/routines/windows/elemento_infisso.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/envelope/superfici_locale.h"
#include "certificates/xml/writing/valori_xml.h"
#include "project/document/pratica.h"

#include <QList>

#include <iterator>
#include <span>

namespace {

// The three ways an element can be written; FormaDelTipo maps an element's kind and door flag to
// one of them.
enum class FormaSuperficie { Opaca, Vetrata, Ponte };

// What a boundary group writes: the elements of one form at a time, with their switches.
struct ParteConfine {
    FormaSuperficie forma;
    OpzioniSuperficie opzioni;
};

// Entry order is output order: within a group the opaque elements come first, then the glazed
// ones, then the bridges, whatever their order in ELEMENTI.
constexpr ParteConfine PartiConfineEsterno[] = {
    {FormaSuperficie::Opaca, {false, true, true}},
    {FormaSuperficie::Vetrata, {false, true, false}},
    {FormaSuperficie::Ponte, {}},
};
constexpr ParteConfine PartiConfineNonClimatizzato[] = {
    {FormaSuperficie::Opaca, {true, false, true}},
    {FormaSuperficie::Vetrata, {true, false, false}},
    {FormaSuperficie::Ponte, {true, false, false}},
};
// No glazed part here: ConfineElementoLocale gives kind 5 towards the ground Nessuno, so neither
// windows nor doors reach this group.
constexpr ParteConfine PartiConfineTerreno[] = {{FormaSuperficie::Opaca, {}}, {FormaSuperficie::Ponte, {}}};
// ConfineElementoLocale returns Interno for kinds 3 and 4 alone, so the opaque part covers the
// whole group.
constexpr ParteConfine PartiConfineInterno[] = {{FormaSuperficie::Opaca, {}}};

// The five groups of `trasmissione` in the format's order; the conditioned spaces' is always empty.
struct GruppoConfine {
    const char *nome;
    ConfineLocale confine;
    std::span<const ParteConfine> parti;
};
// Elements classed Nessuno do match the third entry, and it is the empty list of parts that keeps
// them out of the file; a part added there would write them all.
constexpr GruppoConfine GruppiConfine[] = {
    {"confineEsterno", ConfineLocale::Esterno, PartiConfineEsterno},
    {"confineAmbienteNonClimatizzato", ConfineLocale::NonClimatizzato, PartiConfineNonClimatizzato},
    {"confineAmbienteClimatizzato", ConfineLocale::Nessuno, {}},
    {"confineTerreno", ConfineLocale::Terreno, PartiConfineTerreno},
    {"confineInterno", ConfineLocale::Interno, PartiConfineInterno},
};

// The elements of the room, with the group each goes to, in ELEMENTI's order; a door (a window
// type without glass) goes with the opaque components, where the schema has its kind.
struct ElementoLocale {
    // The row is kept as a bookmark because the list is gone through several times while the
    // single ELEMENTI cursor moves.
    db::Bookmark riga;
    qint64 tipo;
    ConfineLocale confine;
    bool porta = false;
};

bool FormaDelTipo(FormaSuperficie forma, const ElementoLocale &e)
{
    // Kind 5 splits on the door flag, so each element of kind 3 to 6 has exactly one form and
    // cannot be written twice in a group. A door (kind 5, porta true) is Opaca, the same kind with
    // glass is Vetrata.
    switch (forma) {
    case FormaSuperficie::Opaca: return e.tipo == 3 || e.tipo == 4 || e.porta;
    case FormaSuperficie::Vetrata: return e.tipo == 5 && !e.porta;
    case FormaSuperficie::Ponte: return e.tipo == 6;
    }
    return false;
}

QList<ElementoLocale> ElementiLocale(InvolucroXML &involucro, qint64 vano)
{
    db::Table &e = involucro.elementi();
    // The range on the primary order keeps the cursor to this room's elements; ScriviTrasmissione
    // later returns to these rows by bookmark on the same cursor.
    e.setRange({vano}, {vano});
    QList<ElementoLocale> elementi;
    for (e.first(); !e.eof(); e.next()) {
        const qint64 tipo = e.field(QStringLiteral("TIPO")).asInteger();
        const qint64 confine = e.field(QStringLiteral("CONFINE")).asInteger();
        // The archive is searched for windows only. A window whose code has no INFISSI row leaves
        // a null pointer, so porta stays false and the element is written as glazed.
        db::Table *infisso = tipo == 5 ? involucro.voceArchivio(QStringLiteral("INFISSI"),
                                                                e.field(QStringLiteral("CODICESTRUTTURA")).asString())
                                       : nullptr;
        elementi.append({e.bookmark(), tipo,
                         ConfineElementoLocale(tipo, e.field(QStringLiteral("PARETEINTERNA")).asBool(),
                                               e.field(QStringLiteral("ORIENTAMENTO")).asString(), confine,
                                               involucro.nodo(confine)),
                         infisso && InfissoSenzaVetro(*infisso)});
    }
    return elementi;
}

void ScriviTrasmissione(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element trasmissione, qint64 vano)
{
    // Classification is finished before anything is written, so the writers may move the archive
    // cursors without upsetting the sorting.
    const QList<ElementoLocale> elementi = ElementiLocale(involucro, vano);
    db::Table &e = involucro.elementi();
    for (const GruppoConfine &gruppo : GruppiConfine) {
        // The group's element is appended before its elements are looked for, so a group without
        // any still appears, empty, in the file.
        xml::Element nodo = trasmissione.appendChild(QLatin1String(gruppo.nome));
        for (const ParteConfine &parte : gruppo.parti)
            for (const ElementoLocale &elemento : elementi) {
                // Both tests are needed: the group says where the element lies, the part says in
                // which pass it is written. An external wall, window and door stored in that order
                // come out as wall, door, window.
                if (elemento.confine != gruppo.confine || !FormaDelTipo(parte.forma, elemento))
                    continue;
                // The writers read the element from the shared cursor, so it has to be back on
                // this row before any field is used.
                e.gotoBookmark(elemento.riga);
                switch (parte.forma) {
                case FormaSuperficie::Opaca:
                    // porta is set only where ElementiLocale found the INFISSI row, which the
                    // dereference of the repeated lookup relies on.
                    if (elemento.porta)
                        // the archive's cursor found again: other lookups moved it
                        ScriviPorta(scrittura, involucro, nodo.appendChild(QStringLiteral("superficieOpaca")), e,
                                    *involucro.voceArchivio(QStringLiteral("INFISSI"),
                                                            e.field(QStringLiteral("CODICESTRUTTURA")).asString()),
                                    parte.opzioni);
                    else
                        ScriviSuperficieOpaca(scrittura, involucro, nodo.appendChild(QStringLiteral("superficieOpaca")), e,
                                              parte.opzioni);
                    break;
                case FormaSuperficie::Vetrata:
                    ScriviSuperficieVetrata(scrittura, involucro, nodo.appendChild(QStringLiteral("superficieVetrata")),
                                            e, parte.opzioni);
                    break;
                case FormaSuperficie::Ponte:
                    ScriviPonteTermico(scrittura, involucro, nodo.appendChild(QStringLiteral("PonteTermico")), e,
                                       parte.opzioni);
                    break;
                }
            }
    }
}

bool CategoriaResidenziale(const QString &categoria)
{
    // The match is exact, space included. Any other text, an empty category too, counts as
    // non-residential, hence the callers test trovata first.
    return categoria == QLatin1String("E1 (1)") || categoria == QLatin1String("E1 (2)");
}

// What a room reads of its zone.
struct ZonaLocale {
    // When the zone is not found the defaults stand: no air changes, no gains and no service
    // flags, while chiave still holds the key asked for.
    bool trovata = false;
    qint64 chiave = 0;
    QString categoria;
    double ricambi = 0, apportiInterni = 0;
    bool raffrescata = false, acquaCalda = false, ventilata = false;
};

ZonaLocale LeggiZonaLocale(InvolucroXML &involucro, qint64 chiave)
{
    ZonaLocale z;
    z.chiave = chiave;
    db::Table &t = involucro.edificio();
    // This moves the shared tree cursor, so the fields are copied into the struct rather than read
    // later from the row.
    if (!t.findKey({chiave}))
        return z;
    const auto campo = [&](const char *nome) { return t.field(QLatin1String(nome)); };
    z.trovata = true;
    z.categoria = campo("CATEGORIAZONA").asString();
    z.ricambi = campo("TASSORICAMBIOARIA").asDouble();
    z.apportiInterni = campo("APPORTIINTERNI").asDouble();
    z.raffrescata = campo("ZONACONRFC").asBool();
    z.acquaCalda = campo("ZONACONACS").asBool();
    // Both flags are required: an air handling flag without air distribution does not make the
    // zone a ventilated one.
    z.ventilata = campo("RSC_UTA").asBool() && campo("DIST_ARIA_PRESENTE").asBool();
    return z;
}

void ScriviIlluminazioneLocale(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element locale, qint64 vano)
{
    db::Table &luce = involucro.illuminazione();
    luce.setRange({vano}, {vano});
    luce.first();
    // A room without lighting rows gets no `illuminazione` element at all; with several rows, the
    // first one is written.
    if (luce.eof())
        return;
    FigliXML f(scrittura, locale.appendChild(QStringLiteral("illuminazione")));
    const db::Field potenza = luce.field(QStringLiteral("POTENZAAPPARECCHI"));
    f.numero("potenzaInstallata", potenza.asDouble(), DecimaliDichiarati(potenza));
    const double luceDiurna = luce.field(QStringLiteral("FATTORELUCEDIURNA")).asDouble();
    // the format wants a factor below 1
    f.numero("fattoreLuceDiurna", luceDiurna == 1.0 ? 0.99 : luceDiurna, 2);
}

void ScriviZoneLocale(InvolucroXML &involucro, xml::Element zone, const ZonaLocale &zona)
{
    const int raffrescamento = involucro.tipoGenerazioneRaffrescamento();
    // The entries pair by position with the letters below, so the two arrays must change together.
    // H is unconditional, even for a zone not found. Cooling code 2 gives C to every zone found,
    // code 3 only to those with ZONACONRFC. With code 3, a cooled "E2" zone with key 12, without
    // hot water or ventilation, yields zoneH, zoneC and zoneL, each naming 12.
    const bool servizi[] = {
        true,
        zona.trovata && (raffrescamento == 2 || (raffrescamento == 3 && zona.raffrescata)),
        zona.acquaCalda,
        zona.ventilata,
        zona.trovata && !CategoriaResidenziale(zona.categoria),
    };
    const char *const lettere[] = {"H", "C", "W", "V", "L"};
    for (size_t i = 0; i < std::size(lettere); ++i)
        if (servizi[i])
            ScriviIdentificativoBreve(zone.appendChild(QStringLiteral("zone") + QLatin1String(lettere[i]))
                                          .appendChild(QStringLiteral("idZona") + QLatin1String(lettere[i])),
                                      QString::number(zona.chiave));
}

} // namespace

ConfineLocale ConfineElementoLocale(qint64 tipo, bool pareteInterna, const QString &orientamento, qint64 confine,
                                    const NodoConfinante &oltre)
{
    if (tipo < 3 || tipo > 6)
        return ConfineLocale::Nessuno;
    const bool orientataInterna = orientamento == QLatin1String("Parete Interna");
    // A bridge is judged by PARETEINTERNA alone; for the other kinds the orientation "Parete
    // Interna" is enough to keep them from being external.
    if (!pareteInterna && (tipo == 6 || !orientataInterna))
        return ConfineLocale::Esterno;
    // From here on the element is internal by its flag or by its orientation.
    const bool nonClimatizzato = oltre.trovato && oltre.tipo == 9 && oltre.nonRiscaldata;
    // The flag itself is required here. A wall internal by orientation alone and facing an
    // unheated space skips this branch and, with a nonzero CONFINE, ends as Nessuno.
    if (pareteInterna && nonClimatizzato) {
        if (!oltre.versoTerreno)
            return ConfineLocale::NonClimatizzato;
        return tipo == 5 ? ConfineLocale::Nessuno : ConfineLocale::Terreno;
    }
    // CONFINE 0 means nothing beyond, while a nonzero key that finds no item fails both tests. So
    // an internal wall with CONFINE 0 is Interno, the same wall with a dangling key is Nessuno,
    // and an internal window with CONFINE 0 is Nessuno too.
    if ((tipo == 3 || tipo == 4) && (confine == 0 || (oltre.trovato && !oltre.nonRiscaldata)))
        return ConfineLocale::Interno;
    return ConfineLocale::Nessuno;
}

void ScriviLocale(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element locale, db::Table &vano,
                  qint64 gruppo)
{
    const auto campo = [&](const char *nome) { return vano.field(QLatin1String(nome)); };
    // The room's own key is needed even when the identifier shows `gruppo`, since its elements and
    // lighting rows are found by it.
    const qint64 chiave = campo("IDUNICO").asInteger();
    const double volume = campo("VOLUMENETTO").asDouble();
    ScriviIdentificativoElemento(locale.appendChild(QStringLiteral("identificativo")),
                                 involucro.emiliaRomagna(scrittura) ? gruppo : chiave, QStringLiteral("EDIFICIO"), {},
                                 campo("DESCRIZIONEBREVE").asString());
    FigliXML f(scrittura, locale);
    f.numero("superficieNetta", campo("SUPERFICIENETTA").asDouble(), 2);
    f.numero("volumeNetto", volume, 2);
    f.numero("altezzaNettaMedia", campo("ALTEZZAMEDIA").asDouble(), 2);
    ScriviTrasmissione(scrittura, involucro, f.figlio("trasmissione"), chiave);

    // PADRE is read after the boundary elements are written, so `vano` must be a cursor that the
    // InvolucroXML lookups do not move; ScriviSubEdificio passes one of its own.
    const ZonaLocale zona = LeggiZonaLocale(involucro, campo("PADRE").asInteger());
    FigliXML ventilazione(scrittura, f.figlio("ventilazione"));
    ventilazione.numero("ricambiAria", zona.ricambi, 2);
    // Net volume times the air changes of the zone: 80 m³ at 0.5 gives 40.
    ventilazione.numero("portataAria", volume * zona.ricambi, 2);
    FigliXML apporti(scrittura, f.figlio("apportiInterni"));
    // The count guards the division below. Gains of 300 in a zone of 3 rooms give 100 to each,
    // whatever their size; an unknown zone gives 0.
    const int vani = zona.trovata ? involucro.numeroVani(zona.chiave) : 0;
    apporti.numero("caricoSensibile", vani > 0 ? zona.apportiInterni / vani : 0.0, 2);
    apporti.numero("caricoLatente", 0.0, 2);
    apporti.numero("produzioneVapore", 0.0, 2);
    if (zona.trovata && !CategoriaResidenziale(zona.categoria))
        ScriviIlluminazioneLocale(scrittura, involucro, locale, chiave);
    ScriviZoneLocale(involucro, f.figlio("zone"), zona);
}

void ScriviSubEdificio(ScritturaXML &scrittura, Pratica &pratica, xml::Element subEdificio, const QString &categoria)
{
    // One object serves all the rooms, so its cursors are opened once and its cached values are
    // shared among them.
    InvolucroXML involucro(pratica);
    db::Table zone(involucro.lavoro(), QStringLiteral("EDIFICIO"));
    // the zones of the category in tree order, by bound values
    zone.setIndexFieldNames(QStringLiteral("TIPO;CATEGORIAZONA;PADRE;ORDINE;IDUNICO"));
    zone.open();
    // The two bound values fix the leading index fields, kind 1 and the category, leaving the
    // zones sorted by the remaining ones.
    zone.setRange({1, categoria}, {1, categoria});
    zone.first();
    if (zone.eof())
        return;
    double superficie = 0, volume = 0;
    // A pass of its own for the sums, because the totals are written before the list of rooms.
    for (; !zone.eof(); zone.next()) {
        superficie += zone.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        volume += zone.field(QStringLiteral("VOLUMENETTO")).asDouble();
    }
    // The sums left the cursor at the end; it goes back to the first zone, which names the group
    // and from which the loop over the rooms starts.
    zone.first();
    const qint64 gruppo = zone.field(QStringLiteral("IDUNICO")).asInteger();
    ScriviIdentificativoElemento(subEdificio.appendChild(QStringLiteral("identificativo")), gruppo,
                                 QStringLiteral("EDIFICIO"), {}, zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
    FigliXML f(scrittura, subEdificio);
    f.testo("classificazioneDPR412", CodiceClassificazioneDPR412(categoria));
    f.numero("superficieNetta", superficie, 2);
    f.numero("volumeNetto", volume, 2);
    xml::Element locali = f.figlio("listaLocali");
    db::Table vani(involucro.lavoro(), QStringLiteral("EDIFICIO"));
    vani.open();
    for (; !zone.eof(); zone.next()) {
        const qint64 chiave = zone.field(QStringLiteral("IDUNICO")).asInteger();
        // The range takes the items directly below the zone, which may be of other kinds, so the
        // loop keeps those of kind 2.
        vani.setRange({chiave}, {chiave});
        for (vani.first(); !vani.eof(); vani.next())
            if (vani.field(QStringLiteral("TIPO")).asInteger() == 2)
                ScriviLocale(scrittura, involucro, locali.appendChild(QStringLiteral("locale")), vani, gruppo);
    }
}
