/*
 * Walks the building tree twice with one cursor, first for unheated and then for conditioned
 * spaces, and writes an element for each row found. ScriviAmbienti sets the filter, decides
 * between rows, placeholder and nothing, and calls the builder it was given. The builders read the
 * current row and do not move the cursor. Because the cursor is borrowed, the entry routine saves
 * its filter first and puts it back last.
 */
#include "certificates/xml/envelope/ambienti_confinanti.h"

#include "calc/routines/envelope/leggi_fattore_btr.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"

#include <array>

namespace {

// The monthly series of an unheated space, in the order of a `mese`, with their fields.
struct SerieAmbiente {
    // The prefix followed by a month abbreviation from MesiAbbreviati forms the name of the
    // EDIFICIO field.
    const char *elemento, *prefisso;
};
// The position of a row matters: temperature has to stay at index 0, where the placeholder puts
// its 20 °C, and SommeAmbienteAnnuali refers to the others by index.
constexpr SerieAmbiente SerieAmbienteMensili[] = {
    {"temperatura", "GLASER_TEMP_"},
    {"apportiSolari", "APPORTISOLARI_ZONE_NONRSC_"},
    {"extraFlusso", "DISPINFRAROSSA_ZONE_NONRSC_"},
    {"apportiInterniSensibili", "APPORTISOLARI_W_ZONE_NONRSC_"},
};
// The yearly sums, extra flow first: indices into SerieAmbienteMensili.
constexpr int SommeAmbienteAnnuali[] = {2, 1, 3};

// A placeholder gets number 0, hence the id "EDIFICIO.0", and the fixed description; a real space
// takes both from its row. The software note is left empty in either case.
void ScriviIdentificativoAmbiente(xml::Element ambiente, db::Table &edificio, bool fittizio, const char *descrizione)
{
    xml::Element identificativo = ambiente.appendChild(QStringLiteral("identificativo"));
    if (fittizio)
        ScriviIdentificativoElemento(identificativo, 0, QStringLiteral("EDIFICIO"), {}, QString::fromUtf8(descrizione));
    else
        ScriviIdentificativoElemento(identificativo, edificio.field(QStringLiteral("IDUNICO")).asInteger(),
                                     QStringLiteral("EDIFICIO"), {},
                                     edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
}

// One kind of space: a filter of the tree and its builder.
void ScriviAmbienti(ScritturaXML &scrittura, xml::Element padre, const char *contenitore, db::Table &edificio,
                    const QString &filtro, void (*scrivi)(ScritturaXML &, xml::Element, db::Table &, bool))
{
    edificio.setFilter(filtro);
    edificio.setFiltered(true);
    edificio.first();
    // This test precedes the creation of the container, so a profile without placeholders gets no
    // empty element.
    if (edificio.eof() && !scrittura.profilo().ambientiFittizi)
        return;
    xml::Element ambienti = padre.appendChild(QLatin1String(contenitore));
    // The placeholder is written without moving the cursor, so the loop below still finds the end
    // of the table and adds nothing. The builder must not read the row here, since there is none.
    if (edificio.eof())
        scrivi(scrittura, ambienti.appendChild(QStringLiteral("ambiente")), edificio, true);
    for (; !edificio.eof(); edificio.next())
        scrivi(scrittura, ambienti.appendChild(QStringLiteral("ambiente")), edificio, false);
}

} // namespace

void ScriviAmbienteNonClimatizzato(ScritturaXML &scrittura, xml::Element ambiente, db::Table &edificio, bool fittizio)
{
    const auto testo = [&](const char *nome, const QString &valore) {
        ImpostaTestoNodo(ambiente.appendChild(QLatin1String(nome)), valore);
    };
    ScriviIdentificativoAmbiente(ambiente, edificio, fittizio, "Ambiente non climatizzato fittizio");
    // The test of fittizio comes first and short-circuits, so no field is read for a placeholder.
    const auto vero = [&](const char *campo) { return !fittizio && edificio.field(QLatin1String(campo)).asBool(); };
    testo("serra", vero("SERRASOLARE") ? QStringLiteral("1") : QStringLiteral("0"));
    const QString tipoBtr = fittizio ? QStringLiteral("7") : edificio.field(QStringLiteral("FATTOREBTRX")).asString();
    ImpostaNumeroNodo(scrittura, ambiente.appendChild(QStringLiteral("btr")), LeggiFattoreBtr(tipoBtr), 2);
    const bool calcolato = !fittizio && edificio.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1;
    testo("fonteBtr", calcolato ? QStringLiteral("1") : QStringLiteral("0"));

    // Starts at zero and gathers the months as read, before they are formatted: twelve months of
    // 0.004 add up to 0.048, although each is written with two decimals. The yearly value can
    // therefore differ from the sum of the written months.
    std::array<double, std::size(SerieAmbienteMensili)> somme{};
    xml::Element mensili = ambiente.appendChild(QStringLiteral("valoriMensili"));
    for (const char *abbreviazione : MesiAbbreviati) {
        xml::Element mese = mensili.appendChild(QStringLiteral("mese"));
        for (size_t s = 0; s < std::size(SerieAmbienteMensili); ++s) {
            const double valore =
                fittizio
                    ? (s == 0 ? 20.0 : 0.0)
                    : edificio.field(QLatin1String(SerieAmbienteMensili[s].prefisso) + QLatin1String(abbreviazione))
                          .asDouble();
            somme[s] += valore;
            ImpostaNumeroNodo(scrittura, mese.appendChild(QLatin1String(SerieAmbienteMensili[s].elemento)), valore, 2);
        }
    }
    xml::Element annuale = ambiente.appendChild(QStringLiteral("valoreAnnuale"));
    // The temperature is summed above with the rest but has no index in this list, as a yearly
    // total of temperatures has no meaning.
    for (int s : SommeAmbienteAnnuali)
        ImpostaNumeroNodo(scrittura, annuale.appendChild(QLatin1String(SerieAmbienteMensili[s].elemento)),
                          somme[size_t(s)], 2);
}

void ScriviAmbienteClimatizzato(ScritturaXML &scrittura, xml::Element ambiente, db::Table &edificio, bool fittizio)
{
    ScriviIdentificativoAmbiente(ambiente, edificio, fittizio, "Ambiente climatizzato fittizio");
    const QString categoria =
        fittizio ? QStringLiteral("E1 (1)") : edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
    // The category has to match a table text exactly; otherwise the element is still appended,
    // with an empty text. The placeholder's "E1 (1)" gives "0".
    ImpostaTestoNodo(ambiente.appendChild(QStringLiteral("classificazioneDPR412")),
                     CodiceClassificazioneDPR412(categoria));
    // fixed set-points, whatever the space's own
    xml::Element temperature = ambiente.appendChild(QStringLiteral("temperature"));
    ImpostaNumeroNodo(scrittura, temperature.appendChild(QStringLiteral("estiva")), 26.0, 2);
    ImpostaNumeroNodo(scrittura, temperature.appendChild(QStringLiteral("invernale")), 20.0, 2);
}

void ScriviAltriAmbientiConfinanti(ScritturaXML &scrittura, xml::Element nodo, db::Table &edificio)
{
    // Filter text and filter flag are saved separately because ScriviAmbienti overwrites both. The
    // row the cursor stood on is not saved, so a caller has to position it again before reading.
    const QString filtro = edificio.filter();
    const bool filtrata = edificio.filtered();
    ScriviAmbienti(scrittura, nodo, "ambientiNonClimatizzati", edificio,
                   QStringLiteral("TIPO = 9 AND ZONANONRISCALDATA"), &ScriviAmbienteNonClimatizzato);
    ScriviAmbienti(scrittura, nodo, "ambientiClimatizzati", edificio,
                   QStringLiteral("TIPO = 9 AND NOT ZONANONRISCALDATA"), &ScriviAmbienteClimatizzato);
    edificio.setFilter(filtro);
    edificio.setFiltered(filtrata);
}
