/*
 * Writes the head of the CELESTE document: the two identifying elements, then the whole
 * `dati_generali` block. Values are drawn through the shared `StatoCeleste` from the LIGURIA
 * record, the project's data, the municipality archive and the calculation's factors. Elements are
 * appended in the order of the calls, so moving a call moves its element in the file. A missing
 * required value does not stop the run: it adds a line to `s.errori`, and the exporter saves the
 * document only if that list is still empty at the end.
 */
#include "certificates/regional/liguria/dati_generali_celeste.h"

#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/fattori_celeste.h"
#include "certificates/regional/liguria/ricerche_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "common/numbers.h"
#include "project/archives/comuni.h"

#include <QDate>

#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Appends its own child element and fills it. The values passed through `AggiungiRichiestoCeleste`
// carry the line to report when the record has none; name and title are added without one, so an
// empty title does not block the export.
void ScriviCertificatore(StatoCeleste &s, xml::Element datiGenerali)
{
    xml::Element c = datiGenerali.appendChild(QStringLiteral("certificatore"));
    const QString numero = s.TestoLiguria("NUMEROCERTIFICATORE");
    AggiungiRichiestoCeleste(s, c, QStringLiteral("ID_certificatore"), numero,
                             QStringLiteral("- Numero certificatore non specificato"));
    // Written empty on purpose, so that the element is present although the record has no separate
    // first name.
    AggiungiTestoCeleste(c, QStringLiteral("nome"), QString());
    // the whole name goes under the surname: the record keeps name and surname together
    AggiungiRichiestoCeleste(s, c, QStringLiteral("cognome"), s.TestoLiguria("NOMECERTIFICATORE"),
                             QStringLiteral("- Nominativo certificatore non specificato"));
    AggiungiRichiestoCeleste(s, c, QStringLiteral("indirizzo"), s.TestoLiguria("INDIRIZZOCERTIFICATORE"),
                             QStringLiteral("- Indirizzo certificatore non specificato"));
    AggiungiRichiestoCeleste(s, c, QStringLiteral("telefono"), s.TestoLiguria("TELCERTIFICATORE"),
                             QStringLiteral("- Telefono certificatore non specificato"));
    AggiungiRichiestoCeleste(s, c, QStringLiteral("email"), s.TestoLiguria("EMAILCERTIFICATORE"),
                             QStringLiteral("- Email certificatore non specificata"));
    AggiungiTestoCeleste(c, QStringLiteral("titolo"), s.TestoLiguria("TITOLOCERTIFICATORE"));
}

// Derives the year, the release date and the expiry from the single field DATARILASCIO, so the
// three cannot disagree. Without a usable date all three elements are left out and one line is
// reported.
void ScriviDateRilascio(StatoCeleste &s, xml::Element g)
{
    // A release on 15 March 2024 gives "2024", "15-03-2024" and the expiry "15-03-2034"; one on 29
    // February 2024 expires on "28-02-2034".
    const QDate rilascio = s.CampoLiguria("DATARILASCIO").asDate();
    // the zero of the old date scale stands for no date too
    if (!rilascio.isValid() || rilascio <= QDate(1899, 12, 30)) {
        s.errori.append(QStringLiteral("- Data rilascio APE non specificata"));
        return;
    }
    AggiungiTestoCeleste(g, QStringLiteral("anno_rilascio_idattestato"), QString::number(rilascio.year()));
    AggiungiTestoCeleste(g, QStringLiteral("data_rilascio"), TestoDataCeleste(rilascio));
    // ten years on; from 29 February, 28 February of a year without it
    AggiungiTestoCeleste(g, QStringLiteral("data_scadenza"), TestoDataCeleste(rilascio.addYears(10)));
}

// Compares the whole text, letter case included. Any text other than the two named here, an empty
// one too, gives "3"; `PreparaDatiLiguria` fills an empty field with "Muratura portante", which
// gives "1".
QString CodiceTipologiaCostruttiva(const QString &struttura)
{
    if (struttura == QLatin1String("Muratura portante"))
        return QStringLiteral("1");
    return struttura == QLatin1String("Struttura mista in c.a.+muratura") ? QStringLiteral("2") : QStringLiteral("3");
}

// The ISTAT code of the project's municipality; without one, nothing and a missing line.
QString CodiceIstatComune(StatoCeleste &s)
{
    // Receives the reason from the lookup, to be shown when it returns no value at all.
    QString motivo;
    // Municipality and province abbreviation are both taken from the project's data, not from the
    // LIGURIA record's own copy of the municipality.
    const auto codice = CampoComune(s.liguria.DBISAMTableDATICOMUNI.database(), s.CampoDati("COMUNE").asString(),
                                    s.CampoDati("SIGLA").asString(), QStringLiteral("CODICEISTAT"), &motivo);
    // Two failures are told apart: no value, reported with the lookup's reason, and a value that
    // is blank, reported as the archive not giving the code. The trimming serves only this test;
    // the code is returned as stored.
    if (!codice || codice->toString().trimmed().isEmpty()) {
        s.errori.append(QStringLiteral("- Codice ISTAT del comune non disponibile: ")
                        + (codice ? QStringLiteral("l'archivio dei comuni non lo indica") : motivo));
        return {};
    }
    return codice->toString();
}

// The element names and the texts from `LeggiFontiRinnovabili` are paired by position. Both hold
// six entries, and a change in the order or number of one needs the same change in the other.
void ScriviFontiRinnovabili(StatoCeleste &s, xml::Element g)
{
    xml::Element f = g.appendChild(QStringLiteral("fonti_rinnovabili"));
    static const char *const nomi[] = {"utilizzate", "solare_termico", "biomassa", "cogenerazione", "solare_fotovoltaico",
                                       "pompa_calore"};
    const std::array<QString, 6> fonti = LeggiFontiRinnovabili(s.progetto);
    for (size_t i = 0; i < fonti.size(); ++i)
        AggiungiTestoCeleste(f, QLatin1String(nomi[i]), fonti[i]);
}

// The factors of the energy the calculation reckoned: grid electricity's as it used them (with
// the decimals of the project's own fields), the renewable sources' of the act (all renewable),
// the exported energy's: none for what the photovoltaic field or the grid's temporary storage
// give back, the calculation's own for a cogenerator's, left out when there is none.
void ScriviFattoriCeleste(StatoCeleste &s, xml::Element g)
{
    // The short helper fixes the parent element, so the calls below need only a name and a text.
    const auto testo = [&](const char *nome, const QString &valore) { AggiungiTestoCeleste(g, QLatin1String(nome), valore); };
    const FattoriElettriciRete rete = FattoriReteCeleste(s.pratica);
    // The negated test catches a factor that is not a number as well as zero and negative ones.
    // The elements below are still written, but the added line keeps the file from being saved.
    if (!(rete.nonRinnovabile > 0))
        s.errori.append(QStringLiteral("- Fattori di energia primaria dell'energia elettrica da rete non disponibili: "
                                       "indicare fp,nren e fp,ren della voce \"Elettricità\" nella finestra \"Tabella vettori "
                                       "energetici\" degli archivi"));
    // The decimals of ELE_FP_NREN are used for both grid factors and for the cogeneration factor
    // too, so the three share one precision.
    const int decimali = s.CampoDati("ELE_FP_NREN").size();
    testo("fp_ren_energia_elettrica_da_rete", FormattaNumeroCeleste(rete.rinnovabile, decimali));
    testo("fp_noren_energia_elettrica_da_rete", FormattaNumeroCeleste(rete.nonRinnovabile, decimali));
    // Constant texts, written as they stand and in this order, whatever plants the project has.
    static const std::pair<const char *, const char *> fissi[] = {
        {"fp_ren_energia_elettrica_fotovoltaica", "1"},
        {"fp_noren_energia_elettrica_fotovoltaica", "0"},
        {"fp_ren_energia_termica_pannelli_solari", "1"},
        {"fp_noren_energia_termica_pannelli_solari", "0"},
        {"fp_ren_energia_termica_pdc", "1"},
        {"fp_noren_energia_termica_pdc", "0"},
        {"fp_energia_elettrica_temporaneamete_esportata_riconsegnata_annuale", "0"},
        {"fp_energia_elettrica_esportata_fotovoltaico", "0"},
    };
    for (const auto &[nome, valore] : fissi)
        testo(nome, QLatin1String(valore));
    // Tests whether a factor exists, not whether it differs from zero: a computed factor of 0 is
    // still written.
    if (const std::optional<double> cogenerazione = FattoreEsportazioneCogenerazione(s.pratica))
        testo("fp_energia_elettrica_esportata_cogenerazione", FormattaNumeroCeleste(*cogenerazione, decimali));
}

} // namespace

// The month is a number with two digits, so the text does not depend on the language of the
// system: 5 January 2024 gives "05-01-2024".
QString TestoDataCeleste(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

void ScriviIntestazioneCeleste(StatoCeleste &s, xml::Element attestato)
{
    AggiungiTestoCeleste(attestato, QStringLiteral("nomeprogetto"), s.liguria.cNomeProgetto);
    AggiungiTestoCeleste(attestato, QStringLiteral("ID_unita_immobiliare"), IdUnitaImmobiliareCeleste());
}

// Fills one element from top to bottom; the helpers called along the way append to the same `g`,
// except those that open a child of their own.
void ScriviDatiGeneraliCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element g = attestato.appendChild(QStringLiteral("dati_generali"));
    const auto testo = [&](const char *nome, const QString &valore) { AggiungiTestoCeleste(g, QLatin1String(nome), valore); };
    ScriviCertificatore(s, g);

    // Empty and malformed numbers get different lines, and in both cases the element is left out.
    // The number stays a text, so leading zeros are kept.
    const QString numero = s.TestoLiguria("NUMCERTIFICATO");
    if (numero.isEmpty())
        s.errori.append(QStringLiteral("- Numero certificato non specificato"));
    else if (!VerificaNumero(numero, false))
        s.errori.append(QStringLiteral("- Numero certificato non valido: sono ammesse solo cifre"));
    else
        testo("ID_attestato", numero);
    ScriviDateRilascio(s, g);
    testo("sezione", s.TestoLiguria("SEZIONEEDIFICIO"));
    AggiungiRichiestoCeleste(s, g, QStringLiteral("foglio"), s.TestoLiguria("FOGLIOEDIFICIO"),
                             QStringLiteral("- Numero foglio non specificato"));
    AggiungiRichiestoCeleste(s, g, QStringLiteral("mappale"), s.TestoLiguria("MAPPALEEDIFICIO"),
                             QStringLiteral("- Numero mappale non specificato"));
    // A missing subordinate unit is allowed, unlike sheet and parcel: it is written as "-" and
    // adds no line.
    const QString subalterno = s.TestoLiguria("SUBEDIFICIO");
    testo("subalterno", subalterno.isEmpty() ? QStringLiteral("-") : subalterno);
    // An empty result has already added its line in `CodiceIstatComune`, so nothing more is
    // reported here.
    if (const QString istat = CodiceIstatComune(s); !istat.isEmpty())
        testo("codice_istat_comune", istat);
    testo("indirizzo", s.TestoLiguria("UBICAZIONE"));
    testo("tipologia_edilizia", s.TestoLiguria("TIPOLOGIAEDILIZIA"));
    testo("tipologia_costruttiva", CodiceTipologiaCostruttiva(s.TestoLiguria("STRUTTURAPORTANTELIGURIA")));
    // the period the certifier chose or the record's construction year gave, never one of its own
    if (const QString periodo = CodicePeriodoCostruzioneCeleste(s.TestoLiguria("ANNOCOSTRUZIONELIGURIA")); periodo.isEmpty())
        s.errori.append(QStringLiteral("- Anno di costruzione non specificato: scegliere il periodo in \"Anno di "
                                       "costruzione\" dei dati dell'edificio, o indicare l'anno di costruzione "
                                       "nell'attestato"));
    else
        testo("anno_costruzione", periodo);
    // Kept in a variable because it also decides `disponibilita_legge10` below: "1" there for the
    // valuation "1", "0" for any other code or an empty text.
    const QString valutazione = s.TestoLiguria("TIPOVALUTAZIONE");
    testo("valutazione", valutazione);
    testo("contesto_territoriale", s.TestoLiguria("CONTESTOTERRITORIALE"));
    testo("lambda_terreno", FormattaCampoCeleste(s.CampoDati("CONDUTTANZATERRENO")));
    // Written without decimals, while the conductivity above is formatted from its field.
    testo("altitudine_localita", FormattaNumeroCeleste(s.CampoDati("ALTITUDINE").asDouble(), 0));
    // Only the codes "1" and "3" can come out of this yes-or-no field.
    testo("edificio_pubblico_privato", s.CampoDati("EDIFICIOPUBBLICO").asBool() ? QStringLiteral("1") : QStringLiteral("3"));
    testo("disponibilita_legge10", valutazione == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
    testo("riferimenti_legge10", QString());
    ScriviFattoriCeleste(s, g);
    ScriviFontiRinnovabili(s, g);
}
