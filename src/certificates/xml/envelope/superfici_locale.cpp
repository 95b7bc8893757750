/*
 * Writes the XML nodes of a room's boundary elements: opaque surfaces, doors, windows and thermal
 * bridges. Each writer appends its children in a fixed sequence, taking sizes from the element's
 * row and thermal data from an archive row, and leaves archive values empty when that row is not
 * found. The OpzioniSuperficie switches decide which optional groups appear. The monthly shading
 * factors are computed once per element, written, and then reused for the solar gains, so shading
 * has to come before gains. Extra flow and gains arrive as optionals, where an absent value means
 * "unknown" and a zero is a real result.
 */
#include "certificates/xml/envelope/superfici_locale.h"

#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"
#include "calc/routines/windows/tapparelle.h"
#include "certificates/xml/codes/codici_archivi.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/writing/valori_xml.h"
#include "common/months.h"
#include "common/physics/elementi_progetto.h"
#include "common/physics/orientamento.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

// The column name must be a Latin-1 literal; the wrapper lets the writers name columns with plain
// character pointers.
db::Field CampoSuperficie(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)); }

// The archive item of the element's code, or none, listed as missing.
db::Table *VoceSuperficie(ScritturaXML &scrittura, InvolucroXML &involucro, db::Table &elemento,
                          const QString &tabella, const char *archivio)
{
    const QString codice = CampoSuperficie(elemento, "CODICESTRUTTURA").asString();
    db::Table *voce = involucro.voceArchivio(tabella, codice);
    // A missing code is reported but does not stop the export: the caller gets null and has to
    // test it before it reads an archive value.
    if (!voce)
        scrittura.segnalaMancante(QStringLiteral("Il codice \"%1\" dell'elemento \"%2\" (ELEMENTI.%3) non è tra %4 "
                                                 "del progetto")
                                      .arg(codice, CampoSuperficie(elemento, "DESCRIZIONE").asString(),
                                           QString::number(CampoSuperficie(elemento, "IDUNICO").asInteger()),
                                           QString::fromUtf8(archivio)));
    return voce;
}

// A value of the archive item; empty when the item is missing.
void NumeroVoceSuperficie(FigliXML &figli, const char *nome, db::Table *voce, const char *campo, int decimali)
{
    // The child is created in both branches, so the sequence of nodes stays the same whether or
    // not the archive row exists.
    if (voce)
        figli.numero(nome, CampoSuperficie(*voce, campo).asDouble(), decimali);
    else
        figli.testo(nome, QString());
}

// Twelve `valore` below `nome`; empty ones for values that cannot be known.
void SerieSuperficie(ScritturaXML &scrittura, FigliXML &figli, const char *nome, const std::optional<Mensili> &valori)
{
    // The parent node is created before the values are tested, so it is present even when the
    // months are unknown.
    xml::Element serie = figli.figlio(nome);
    if (valori) {
        ScriviDodiciValori(scrittura, serie, *valori);
        return;
    }
    // Twelve empty nodes keep the shape of a full series while staying distinct from twelve
    // computed zeros.
    for (int m = 0; m < 12; ++m)
        ImpostaTestoNodo(serie.appendChild(QStringLiteral("valore")), QString());
}

// Builds the neighbour's reference from a fixed prefix and the integer in CONFINE: 7 gives
// "EDIFICIO.7".
void ConfinanteSuperficie(FigliXML &figli, db::Table &elemento)
{
    ScriviIdentificativoBreve(figli.figlio("idAmbienteConfinante"),
                              QStringLiteral("EDIFICIO.") + QString::number(CampoSuperficie(elemento, "CONFINE").asInteger()));
}

// The colour of the absorption coefficient as stored (two decimals): 0.9 dark, 0.6 medium,
// anything else light; the Emilia-Romagna registry numbers them from 1.
QString CodiceColoreSuperficie(double assorbimento, bool emiliaRomagna)
{
    // Rounding to whole hundredths avoids comparing doubles for equality: a 0.6 stored with a
    // small binary error still gives 60, while 0.62 gives 62 and falls through to light.
    const long long centesimi = std::llround(assorbimento * 100);
    // The regional codes used here are 1, 3 and 4 against 0, 1 and 2 elsewhere, so one set cannot
    // be obtained from the other by adding a constant.
    if (centesimi == 90)
        return emiliaRomagna ? QStringLiteral("4") : QStringLiteral("2");
    if (centesimi == 60)
        return emiliaRomagna ? QStringLiteral("3") : QStringLiteral("1");
    return emiliaRomagna ? QStringLiteral("1") : QStringLiteral("0");
}

// The shading factors of the months of an element facing the outside.
Mensili OmbreggiaturaSuperficie(InvolucroXML &involucro, db::Table &elemento)
{
    // The orientation goes to the shading lookup as upper-cased text, not reduced to its code as
    // EsposizioneSolareSuperficie does for the irradiation.
    const QString orientamento = CampoSuperficie(elemento, "ORIENTAMENTO").asString().toUpper();
    // The three angles are set by position: obstructions, horizontal projections, vertical
    // projections. Reordering them would still compile and give wrong factors.
    const AngoliOmbreggiamento angoli{CampoSuperficie(elemento, "OSTRUZIONIESTERNE").asDouble(),
                                      CampoSuperficie(elemento, "AGGETTIORIZZONTALI").asDouble(),
                                      CampoSuperficie(elemento, "AGGETTIVERTICALI").asDouble()};
    Mensili ombre{};
    // The array counts months from 0, while fattoreOmbre takes them from 1, hence `m + 1`.
    for (int m = 0; m < 12; ++m)
        ombre[size_t(m)] = involucro.fattoreOmbre(orientamento, angoli, m + 1);
    return ombre;
}

// The extra flow of each month towards the sky, W; none without the outside surface resistance.
std::optional<Mensili> ExtraFlussoSuperficie(ScritturaXML &scrittura, InvolucroXML &involucro, double emissivita,
                                             double area, double trasmittanza, double inclinazione,
                                             double fattoreCielo)
{
    const std::optional<double> resistenza = involucro.resistenzaEsterna(scrittura);
    if (!resistenza)
        return std::nullopt;
    // The element's share of the flow does not depend on the month, so it is computed once and
    // each month scales it by its sky flow: a factor of 2 and a monthly value of 10 give 20.
    const double fattore =
        CalcolaExtraflussoElemento(emissivita, area, trasmittanza, *resistenza, inclinazione, fattoreCielo);
    Mensili flusso{};
    for (size_t m = 0; m < 12; ++m)
        flusso[m] = fattore * involucro.flussoCielo()[m];
    return flusso;
}

// The solar gains of each month, W: the sunlit area times the month's irradiation I(m) (J/m²)
// over the month's seconds, times the shading factor and `fattore` of the month (1..12).
std::optional<Mensili> ApportiSolariSuperficie(ScritturaXML &scrittura, InvolucroXML &involucro, db::Table &elemento,
                                               const QString &esposizione, const Mensili &ombre,
                                               const std::function<double(int)> &fattore)
{
    Mensili apporti{};
    // With all the shading factors at 0 the gains are 0 whatever the irradiation, so the
    // irradiation is not asked for. This is the path of an element that does not face the outside,
    // whose factors were never filled in: it gets twelve zeros, not twelve empty values.
    if (std::all_of(ombre.begin(), ombre.end(), [](double f) { return f == 0; }))
        return apporti;
    // The plane is given by two separate inputs: the angle of the exposure passed by the caller
    // and the tilt read from the element's row.
    const std::optional<Mensili> giornaliera =
        involucro.irradiazione(scrittura, AngoloOrientamento(esposizione), LeggiInclinazione(elemento));
    if (!giornaliera)
        return std::nullopt;
    const double area = CampoSuperficie(elemento, "AREAEFFETTIVASOLEGGIATA").asDouble();
    for (size_t m = 0; m < 12; ++m) {
        // The days multiply the irradiation and then divide it again, so they cancel out and what
        // remains is the mean power over the day. With 8.64 MJ/m² a day the mean is 8.64e6 / 86400
        // = 100 W/m²; an area of 5 m², a shading factor of 0.8 and a monthly factor of 1 give 400
        // W.
        const int giorni = LunghezzeMesi[m];
        const double irradiazione = (*giornaliera)[m] * 1e6 * giorni;  // MJ/m² a day to J/m² in the month
        // `fattore` takes months from 1, unlike the arrays beside it.
        apporti[m] = area * irradiazione / (giorni * 86400.0) * ombre[m] * fattore(int(m) + 1);
    }
    return apporti;
}

// The exposure of the solar gains: the orientation's code, or the text upper-cased.
QString EsposizioneSolareSuperficie(db::Table &elemento)
{
    const QString orientamento = CampoSuperficie(elemento, "ORIENTAMENTO").asString();
    // An empty code means that no abbreviation was found for the text; the upper-cased text is
    // then handed on, so that AngoloOrientamento does not get an empty string for a filled field.
    const QString sigla = SiglaOrientamento(orientamento);
    return sigla.isEmpty() ? orientamento.toUpper() : sigla;
}

// fonteTrasmittanzaInfisso of the frame's calculation kind: 1 calculated, 2 from the standard's
// tables, anything else declared.
QString FonteTrasmittanzaInfisso(db::Table &infisso)
{
    // The stored numbers are not the written ones: a stored 2 becomes "0", and 0 or an unexpected
    // kind becomes "2". ScriviSuperficieVetrata also compares the result with "1" to decide on the
    // component link, so changing these strings changes that branch too.
    switch (CampoSuperficie(infisso, "TIPOCALCOLOTELAIO").asInteger()) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("0");
    default: return QStringLiteral("2");
    }
}

// The reference is built from the row's IDUNICO, not from the code used for the lookup, for
// example "INFISSI.12". It has to agree with the identifier that ScriviVetrata writes from the
// same column and table name.
QString IdComponenteVetrata(db::Table &infisso)
{
    return QStringLiteral("INFISSI.") + QString::number(CampoSuperficie(infisso, "IDUNICO").asInteger());
}

// Describes the second window of a double one from the columns of the same archive row that end in
// EXT. The caller must have checked INFISSODOPPIO, and passes its own area and decimals so that
// both windows are written with the same surface.
void ScriviSecondoInfisso(ScritturaXML &scrittura, FigliXML &superficie, db::Table &elemento, db::Table &infisso,
                          double area, int decimaliArea)
{
    FigliXML secondo(scrittura, superficie.figlio("secondoInfisso"));
    secondo.testo("descrizione", CampoSuperficie(elemento, "DESCRIZIONE").asString());
    secondo.numero("superficieDisperdente", area, decimaliArea);
    // The row is a reference here, so its address is never null and these calls write numbers,
    // never the empty placeholder.
    NumeroVoceSuperficie(secondo, "areaVetro", &infisso, "SUPERFICIEVETROEXT", 2);
    NumeroVoceSuperficie(secondo, "perimetroVetro", &infisso, "PERIMETROVETROEXT", 2);
    NumeroVoceSuperficie(secondo, "areaTelaio", &infisso, "SUPERFICIETELAIOEXT", 2);
    NumeroVoceSuperficie(secondo, "trasmittanzaInfisso", &infisso, "TRASMITTANZATOTALEINFISSOEXT", 4);
    secondo.testo("fonteTrasmittanzaInfisso", FonteTrasmittanzaInfisso(infisso));
    ScriviIdentificativoBreve(secondo.figlio("idComponenteVetrata"), IdComponenteVetrata(infisso));
}

} // namespace

// The return on `flusso` splits the work in two: before it the surface is described, after it come
// the calculated series. `area`, `struttura` and `ombre` are set in the first half and read again
// in the second.
void ScriviSuperficieOpaca(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element nodo, db::Table &elemento,
                           OpzioniSuperficie opzioni)
{
    const auto campo = [&](const char *nome) { return CampoSuperficie(elemento, nome); };
    const bool parete = campo("TIPO").asInteger() == 3;
    // The table name serves twice, for the archive lookup and as the prefix of the stratigraphy
    // reference further down, so both point to the same row.
    const QString tabella = parete ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH");
    db::Table *struttura = VoceSuperficie(scrittura, involucro, elemento, tabella,
                                          parete ? "le strutture verticali" : "le strutture orizzontali");
    const QString solaio = campo("TIPOSOLAIO").asString();
    const double assorbimento = campo("COEFFICIENTEASSORBIMENTOSOLARE").asDouble();
    const bool emiliaRomagna = involucro.emiliaRomagna(scrittura);

    FigliXML f(scrittura, nodo);
    f.testo("descrizione", campo("DESCRIZIONE").asString());
    if (opzioni.confinante)
        ConfinanteSuperficie(f, elemento);
    // A wall is 0 whatever its TIPOSOLAIO; among the others only "1" gives kind 1, and the rest
    // are kind 2.
    f.testo("tipo", parete ? QStringLiteral("0") : solaio == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    const db::Field dimensione = campo("DIMENSIONE");
    const db::Field altezza = campo("ALTEZZA");
    // For a wall DIMENSIONE is a length to be multiplied by the height, so 4 by 2.7 gives 10.8.
    // For a horizontal element DIMENSIONE already is the area and ALTEZZA is ignored.
    const double area = parete ? dimensione.asDouble() * altezza.asDouble() : dimensione.asDouble();
    // The precision follows the decimals declared by one source field, the height for a wall and
    // the dimension otherwise, not those of the computed product.
    f.numero("superficieDisperdente", area, DecimaliDichiarati(parete ? altezza : dimensione));
    NumeroVoceSuperficie(f, "trasmittanza", struttura, "TRASMITTANZA", 4);
    // Three outcomes: no archive row leaves the source empty, a calculated structure is source 1
    // and carries a link to its layers, and any other structure is source 2 without a link.
    if (!struttura) {
        f.testo("fonteTrasmittanza", QString());
    } else if (CampoSuperficie(*struttura, "STRUTTURACALCOLATA").asBool()) {
        f.testo("fonteTrasmittanza", QStringLiteral("1"));
        ScriviIdentificativoBreve(f.figlio("idComponenteStratigrafia"),
                                  tabella + u'.' + QString::number(CampoSuperficie(*struttura, "IDUNICO").asInteger()));
    } else {
        f.testo("fonteTrasmittanza", QStringLiteral("2"));
    }
    // The exposure is limited to walls, since a horizontal surface has no orientation to state.
    if (opzioni.esterno) {
        f.testo("colore", CodiceColoreSuperficie(assorbimento, emiliaRomagna));
        if (parete)
            f.testo("esposizione", CodiceEsposizione(campo("ORIENTAMENTO").asString()));
    }
    // The written slope is 90 for a wall, 20 for TIPOSOLAIO "4" and 0 for the rest. The same
    // angles appear as numbers in the extra flow below, so a change has to be made in both places.
    f.testo("inclinazione", parete                           ? QStringLiteral("90")
                            : solaio == QLatin1String("4") ? QStringLiteral("20")
                                                             : QStringLiteral("0"));
    if (opzioni.esterno)
        f.numero("fattoreOmbreggiaturaDiffusa", campo("FOMBREGGIATURA_VCELESTE").asDouble(), 4);
    NumeroVoceSuperficie(f, "capacitaTermica", struttura, "CMUNITARIA", 2);
    // Declared outside the test because the gains read it later; for a surface that does not face
    // the outside it keeps its zeros.
    Mensili ombre{};
    if (opzioni.esterno) {
        ombre = OmbreggiaturaSuperficie(involucro, elemento);
        ScriviDodiciValori(scrittura, f.figlio("fattoreOmbreggiatura"), ombre);
    }
    if (emiliaRomagna) {
        // This fixed text is the same emissivity that is passed as 0.9 to the extra flow below;
        // the two have to stay in step.
        f.testo("EmissivitaSuperficieEsterna", QStringLiteral("0.90"));
        f.numero("FattoreAssorbimentoSolare", assorbimento, 2);
    }
    if (!opzioni.flusso)
        return;
    // The slope used in the calculation depends on CategoriaElemento, which also takes the
    // building into account, and not on the TIPO test that chose the written text.
    const double inclinazione = CategoriaElemento(elemento, &involucro.edificio()) == 1 ? 90.0
                                : solaio == QLatin1String("4")                     ? 20.0
                                                                                   : 0.0;
    // Transmittance and sky factor are both read from the structure's row, so the null test has to
    // come first; without a structure the result is an absent series and not a flow of 0.
    SerieSuperficie(scrittura, f, "extraFlusso",
                    struttura ? ExtraFlussoSuperficie(scrittura, involucro, 0.9, area,
                                                      CampoSuperficie(*struttura, "TRASMITTANZA").asDouble(),
                                                      inclinazione,
                                                      CampoSuperficie(*struttura, "FOMBREGGIATURA_VCELESTE").asDouble())
                              : std::nullopt);
    // A horizontal element is given the fixed exposure "ORIZ", and its ORIENTAMENTO is not read.
    const QString esposizione = parete ? EsposizioneSolareSuperficie(elemento) : QStringLiteral("ORIZ");
    // The monthly factor is a constant 1 because no glazing or movable shading reduces the sun on
    // an opaque surface.
    SerieSuperficie(scrittura, f, "apportiSolari",
                    ApportiSolariSuperficie(scrittura, involucro, elemento, esposizione, ombre, [](int) { return 1.0; }));
}

// Takes the window type's row by reference, so the caller must already have found it; there is
// therefore no branch for a missing archive item, as there is in the other writers.
void ScriviPorta(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element nodo, db::Table &elemento,
                 db::Table &infisso, OpzioniSuperficie opzioni)
{
    const auto campo = [&](const char *nome) { return CampoSuperficie(elemento, nome); };
    const auto voce = [&](const char *nome) { return CampoSuperficie(infisso, nome); };
    FigliXML f(scrittura, nodo);
    f.testo("descrizione", campo("DESCRIZIONE").asString());
    if (opzioni.confinante)
        ConfinanteSuperficie(f, elemento);
    f.testo("tipo", QStringLiteral("3"));
    const db::Field altezza = campo("ALTEZZA");
    const double area = campo("DIMENSIONE").asDouble() * altezza.asDouble();
    // The decimals are those declared for the height, as for a wall.
    f.numero("superficieDisperdente", area, DecimaliDichiarati(altezza));
    // the transmittance the calculation takes for it, closed shutters weighed in
    const double u = voce("CONDUTTIVITATERMICA").asDouble();
    // ORETAPPARELLE is in hours a day, and dividing by 24 gives the share of the day with closed
    // shutters: 12 hours give 0.5. The plain `u` stays in its own variable because the extra flow
    // below uses it without the shutters.
    f.numero("trasmittanza",
             voce("CONSIDERATAPPARELLE").asBool()
                 ? TrasmittanzaConChiusure(u, voce("RESISTENZAAGGIUNTIVATAPP").asDouble(), voce("ORETAPPARELLE").asDouble() / 24.0)
                 : u,
             4);
    // a door has no layers: no stratigraphy to refer to, whatever the source of its value
    f.testo("fonteTrasmittanza", FonteTrasmittanzaInfisso(infisso));
    // Read before the outside test because both the colour code and the regional fields further
    // down depend on it.
    const bool emiliaRomagna = involucro.emiliaRomagna(scrittura);
    const double assorbimento = campo("COEFFICIENTEASSORBIMENTOSOLARE").asDouble();
    if (opzioni.esterno) {
        f.testo("colore", CodiceColoreSuperficie(assorbimento, emiliaRomagna));
        f.testo("esposizione", CodiceEsposizione(campo("ORIENTAMENTO").asString()));
    }
    // A door is taken as vertical, which matches the 90.0 passed to the extra flow.
    f.testo("inclinazione", QStringLiteral("90"));
    if (opzioni.esterno)
        f.numero("fattoreOmbreggiaturaDiffusa", campo("FOMBREGGIATURA_VCELESTE").asDouble(), 4);
    // the calculation gives a window or a door no heat capacity of its own
    f.numero("capacitaTermica", 0.0, 2);
    Mensili ombre{};
    if (opzioni.esterno) {
        ombre = OmbreggiaturaSuperficie(involucro, elemento);
        ScriviDodiciValori(scrittura, f.figlio("fattoreOmbreggiatura"), ombre);
    }
    if (emiliaRomagna) {
        // The emissivity comes from the window type's row, the same column that feeds the extra
        // flow, and not from the fixed 0.90 of the other opaque surfaces.
        f.numero("EmissivitaSuperficieEsterna", voce("EMISSIVITARADIAZIONIVETRI").asDouble(), 2);
        f.numero("FattoreAssorbimentoSolare", assorbimento, 2);
    }
    if (!opzioni.flusso)
        return;
    // The area here is the one AreaComponenteFinestrato gives for the window type, not the width
    // times height written as `superficieDisperdente`.
    SerieSuperficie(scrittura, f, "extraFlusso",
                    ExtraFlussoSuperficie(scrittura, involucro, voce("EMISSIVITARADIAZIONIVETRI").asDouble(),
                                          AreaComponenteFinestrato(infisso),
                                          u, 90.0, voce("FOMBREGGIATURA_VCELESTE").asDouble()));
    // the sun through its sunlit area: none through a door, as in the calculation
    SerieSuperficie(scrittura, f, "apportiSolari",
                    ApportiSolariSuperficie(scrittura, involucro, elemento, EsposizioneSolareSuperficie(elemento), ombre,
                                            [](int) { return 1.0; }));
}

// Works with or without an archive row. Geometry, exposure and shading are written in both cases;
// values of the window type go through helpers that accept null or sit behind a test, and the
// calculated series come last, after a return for the missing row.
void ScriviSuperficieVetrata(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element nodo, db::Table &elemento,
                             OpzioniSuperficie opzioni)
{
    const auto campo = [&](const char *nome) { return CampoSuperficie(elemento, nome); };
    db::Table *infisso =
        VoceSuperficie(scrittura, involucro, elemento, QStringLiteral("INFISSI"), "i componenti finestrati");
    // This dereferences `infisso`, which may be null, so it may be called only behind a test of
    // the pointer or after the return further down. Creating the lambda reads nothing.
    const auto voce = [&](const char *nome) { return CampoSuperficie(*infisso, nome); };

    FigliXML f(scrittura, nodo);
    f.testo("descrizione", campo("DESCRIZIONE").asString());
    if (opzioni.confinante)
        ConfinanteSuperficie(f, elemento);
    const db::Field altezza = campo("ALTEZZA");
    const double area = campo("DIMENSIONE").asDouble() * altezza.asDouble();
    // Kept in a variable because the second window, if there is one, is written with the same
    // precision.
    const int decimaliArea = DecimaliDichiarati(altezza);
    f.numero("superficieDisperdente", area, decimaliArea);
    NumeroVoceSuperficie(f, "areaVetro", infisso, "SUPERFICIEVETRO", 2);
    NumeroVoceSuperficie(f, "perimetroVetro", infisso, "PERIMETROVETRO", 2);
    if (involucro.emiliaRomagna(scrittura)) {
        // The total solar transmission belongs to the element, so it is there even without an
        // archive row, while the emissivity next to it is left empty.
        f.numero("TrasmittanzaEnergiaSolareTotale", campo("TRASMISSIONESOLARETOTALE").asDouble(), 2);
        NumeroVoceSuperficie(f, "EmissivitaSuperficieTrasparente", infisso, "EMISSIVITARADIAZIONIVETRI", 2);
    }
    NumeroVoceSuperficie(f, "areaTelaio", infisso, "SUPERFICIETELAIO", 2);
    // This is the plain value of the window type; the one that takes the shutters into account
    // follows separately as `trasmittanzaInfissoCorretta`.
    NumeroVoceSuperficie(f, "trasmittanzaInfisso", infisso, "CONDUTTIVITATERMICA", 4);
    if (infisso) {
        const double u = voce("CONDUTTIVITATERMICA").asDouble();
        const bool tapparelle = voce("CONSIDERATAPPARELLE").asBool();
        const double deltaR = voce("RESISTENZAAGGIUNTIVATAPP").asDouble();
        // as the calculation weighs them: closed for ORETAPPARELLE hours a day
        f.numero("trasmittanzaInfissoCorretta",
                 tapparelle ? TrasmittanzaConChiusure(u, deltaR, voce("ORETAPPARELLE").asDouble() / 24.0) : u, 4);
        const QString fonte = FonteTrasmittanzaInfisso(*infisso);
        f.testo("fonteTrasmittanzaInfisso", fonte);
        // Only source "1", a calculated transmittance, gets a link to the component it was
        // calculated from.
        if (fonte == QLatin1String("1"))
            ScriviIdentificativoBreve(f.figlio("idComponenteVetrata"), IdComponenteVetrata(*infisso));
        // Without shutters the added resistance is written as a bare "0", whatever value the
        // archive row still holds in that column.
        if (tapparelle)
            f.numero("deltaR", deltaR, 2);
        else
            f.testo("deltaR", QStringLiteral("0"));
    } else {
        // The same nodes as in the other branch, in the same order but empty. The component link
        // is left out because there is no row to refer to.
        for (const char *nome : {"trasmittanzaInfissoCorretta", "fonteTrasmittanzaInfisso", "deltaR"})
            f.testo(nome, QString());
    }
    if (opzioni.esterno)
        f.testo("esposizione", CodiceEsposizione(campo("ORIENTAMENTO").asString()));
    f.testo("inclinazione", QStringLiteral("90"));
    Mensili ombre{};
    if (opzioni.esterno) {
        ombre = OmbreggiaturaSuperficie(involucro, elemento);
        ScriviDodiciValori(scrittura, f.figlio("fattoreOmbreggiatura"), ombre);
        f.numero("fattoreOmbreggiaturaDiffusa", campo("FOMBREGGIATURA_VCELESTE").asDouble(), 4);
    }
    const double tendaggi = campo("FATTORETENDAGGI").asDouble();
    // A stored factor of 0 or less counts as no movable shading and is written as "1", which
    // reduces nothing; 0.35 is written with two decimals.
    const QString schermature = tendaggi > 0 ? FormattaNumeroXML(tendaggi, 2) : QStringLiteral("1");
    const FormatProfile &profilo = scrittura.profilo();
    // Two independent profile settings apply: one decides whether a window that does not face the
    // outside gets the node at all, the other whether the node holds one value or twelve.
    if (opzioni.esterno || !profilo.schermatureMobiliSoloEsterne) {
        if (profilo.schermatureMobiliMensili) {
            xml::Element mensili = f.figlio("schermatureMobili");
            // The twelve values repeat the same text; the variation by month enters only in the
            // gains, through FattoreSchermatureMobili.
            for (int m = 0; m < 12; ++m)
                ImpostaTestoNodo(mensili.appendChild(QStringLiteral("valore")), schermature);
        } else {
            f.testo("schermatureMobili", schermature);
        }
    }
    // The pointer test must stay to the left of `voce`, which would otherwise read through null.
    if (opzioni.esterno && infisso && voce("INFISSODOPPIO").asBool())
        ScriviSecondoInfisso(scrittura, f, elemento, *infisso, area, decimaliArea);

    // Both series are still written, with empty months, so the node keeps its structure;
    // everything after this point may use `voce` freely.
    if (!infisso) {
        SerieSuperficie(scrittura, f, "extraFlusso", std::nullopt);
        SerieSuperficie(scrittura, f, "apportiSolari", std::nullopt);
        return;
    }
    // The extra flow takes the plain transmittance, not the one corrected for the shutters.
    SerieSuperficie(scrittura, f, "extraFlusso",
                    ExtraFlussoSuperficie(scrittura, involucro, voce("EMISSIVITARADIAZIONIVETRI").asDouble(),
                                          AreaComponenteFinestrato(*infisso), voce("CONDUTTIVITATERMICA").asDouble(), 90.0,
                                          voce("FOMBREGGIATURA_VCELESTE").asDouble()));
    const QString orientamento = campo("ORIENTAMENTO").asString();
    // These values are the same all year, so they are read once here rather than at each call of
    // the monthly function below.
    const QString vetro = involucro.tipoVetroEsposizione(*infisso);
    const bool doppio = voce("INFISSODOPPIO").asBool();
    const double trasmissione = campo("TRASMISSIONESOLARETOTALE").asDouble();
    // the glazing's exposure factor and the movable shading of the month
    const auto vetratura = [&](int mese) {
        // Without an orientation neither factor is applied: 1.0 leaves the month's gains as they
        // are.
        if (orientamento.isEmpty())
            return 1.0;
        // The exposure factor counts twice: it reduces the gains, and it also lowers the
        // transmission given to the movable shading. With 0.9 and a transmission of 0.6 the
        // shading is evaluated at 0.54; if that returns 0.8, the month's factor is 0.9 x 0.8 =
        // 0.72.
        const double esposizione = involucro.fattoreEsposizioneVetro(mese, vetro, doppio, orientamento);
        return esposizione * FattoreSchermatureMobili(tendaggi, trasmissione * esposizione, orientamento, mese);
    };
    SerieSuperficie(scrittura, f, "apportiSolari",
                    ApportiSolariSuperficie(scrittura, involucro, elemento, EsposizioneSolareSuperficie(elemento), ombre,
                                            vetratura));
}

// Only the category depends on the archive row. Linear transmittance and length are read from the
// element itself, so they are still written when the code is not found.
void ScriviPonteTermico(ScritturaXML &scrittura, InvolucroXML &involucro, xml::Element nodo, db::Table &elemento,
                        OpzioniSuperficie opzioni)
{
    db::Table *ponte =
        VoceSuperficie(scrittura, involucro, elemento, QStringLiteral("PONTITERMICI"), "i ponti termici");
    FigliXML f(scrittura, nodo);
    f.testo("descrizione", CampoSuperficie(elemento, "DESCRIZIONE").asString());
    if (opzioni.confinante)
        ConfinanteSuperficie(f, elemento);
    f.testo("categoria", ponte ? CodiceCategoriaPonteTermico(*ponte) : QString());
    // Each pair joins the XML name to its source column, and the order of the pairs is the order
    // of the nodes.
    for (const auto &[nome, origine] : {std::pair{"trasmittanzaLineare", "TRASMITTANZALINEICA"},
                                        std::pair{"lunghezza", "LUNGHEZZAPONTE"}}) {
        // The field is kept, not just its value, because it also supplies the number of decimals
        // to write.
        const db::Field valore = CampoSuperficie(elemento, origine);
        f.numero(nome, valore.asDouble(), DecimaliDichiarati(valore));
    }
}
