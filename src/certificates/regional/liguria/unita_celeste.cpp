/*
 * Writes two parts of the CELESTE document from the project's tables: the single real-estate unit
 * with its owner, and the list of hot-water activities. Both entry points receive the shared
 * state, which supplies the record fields and is handed on where a required text is written, and
 * both append under the `attestato` element given to them. Elements appear in the order of the
 * calls, so reordering calls reorders the output. The activities are first merged by code in
 * memory and only then written, and each one refers back to the unit through the same
 * `IdUnitaImmobiliareCeleste()`.
 */
#include "certificates/regional/liguria/unita_celeste.h"

#include "calc/routines/hot_water/acs.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// For the owner's optional texts: an empty name, telephone or e-mail is written as "-", while the
// surname and the address go through `AggiungiRichiestoCeleste` with a message of their own.
QString TestoOTrattino(const QString &testo) { return testo.isEmpty() ? QStringLiteral("-") : testo; }

void ScriviProprietario(StatoCeleste &s, xml::Element unita)
{
    xml::Element p = unita.appendChild(QStringLiteral("proprietario"));
    AggiungiTestoCeleste(p, QStringLiteral("nome"), TestoOTrattino(s.TestoLiguria("PROPRIETA_NOME")));
    AggiungiRichiestoCeleste(s, p, QStringLiteral("cognome"), s.TestoLiguria("PROPRIETA_COGN"),
                             QStringLiteral("- Cognome proprietario non specificato"));
    AggiungiRichiestoCeleste(s, p, QStringLiteral("indirizzo"), s.TestoLiguria("PROPRIETAINDIRIZZO"),
                             QStringLiteral("- Indirizzo proprietario non specificato"));
    AggiungiTestoCeleste(p, QStringLiteral("telefono"), TestoOTrattino(s.TestoLiguria("PROPRIETANUMTEL")));
    AggiungiTestoCeleste(p, QStringLiteral("email"), TestoOTrattino(s.TestoLiguria("PROPRIETAEMAIL")));
}

// The reason of the certificate as three flags: new construction, sale, lease.
void ScriviMotivazione(StatoCeleste &s, xml::Element unita)
{
    const qint64 tipologia = s.CampoLiguria("TIPOLOGIAAPE").asInteger();
    // Outside 1 to 3, a field left at 0 included, none of the three elements is written, rather
    // than three zeros.
    if (tipologia < 1 || tipologia > 3)
        return;
    // The position in this array is the stored code minus one, so the order matters: code 2 writes
    // 0, 1, 0.
    const char *const nomi[] = {"nuova_costruzione", "passaggio_proprieta", "locazione"};
    for (qint64 i = 0; i < 3; ++i)
        AggiungiTestoCeleste(unita, QLatin1String(nomi[i]), i + 1 == tipologia ? QStringLiteral("1") : QStringLiteral("0"));
}

// One entry per distinct code; `unita` is the sum of NUMEROBAGNI over the zones that share it.
struct AttivitaACS {
    QString destinazione;
    qint64 unita = 0;
};

// The hot-water codes of the zones concerned, in order of first appearance, with their units:
// none for offices and shops, whose need goes by floor area.
std::vector<AttivitaACS> ElencaAttivitaACS(StatoCeleste &s)
{
    std::vector<AttivitaACS> elenco;
    db::Table zone(s.progetto, QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        if (!zone.field(QStringLiteral("ZONACONACS")).asBool()
            || zone.field(QStringLiteral("CATEGORIAZONA")).asString() == QLatin1String("E1 (1)"))
            continue;
        const QString codice = zone.field(QStringLiteral("DESTINAZIONEZONA")).asString();
        // A linear search keeps the entries in the order in which the zones first name them. Zones
        // with 2, 1 and 3 bathrooms, the first and third sharing a code, give two entries with 5
        // and 1.
        auto voce = std::find_if(elenco.begin(), elenco.end(), [&](const AttivitaACS &a) { return a.destinazione == codice; });
        if (voce == elenco.end())
            voce = elenco.insert(elenco.end(), AttivitaACS{codice, 0});
        // `voce` is valid in both cases, because `insert` returns the iterator of the new element
        // even when the vector has been reallocated.
        voce->unita += zone.field(QStringLiteral("NUMEROBAGNI")).asInteger();
    }
    // Cleared after the sum, so these codes keep their entry in the list and only lose the count.
    for (AttivitaACS &a : elenco)
        if (a.destinazione == QLatin1String("G") || a.destinazione == QLatin1String("H")
            || a.destinazione == QLatin1String("N"))
            a.unita = 0;
    return elenco;
}

// The recommended measures of the certificate record (the 2015 certificate's recommendations):
// what the record says of them, the rest left out; with no measure, no element. One measure
// gives its own reachable performance and payback; several give the building's with all of them.
void ScriviInterventiScelti(StatoCeleste &s, xml::Element unita)
{
    db::Table q(s.progetto, QStringLiteral("QUALIFICAZIONE"));
    q.open();
    if (q.isEmpty())
        return;
    // The table is read without a filter, and only its first record counts.
    q.first();
    const auto campo = [&](const QString &nome) { return q.field(nome); };
    QStringList descrizioni;
    // 0 while no measure is found, the slot number while there is exactly one, -1 from the second
    // on. Slot 3 alone leaves 3; slots 2 and 5 give 2 and then -1.
    int numero = 0;
    for (int n = 1; n <= 6; ++n) {
        const QString codice = campo(QStringLiteral("CODICEINT%1").arg(n)).asString().trimmed();
        const QString testo = campo(QStringLiteral("INTERVENTI%1").arg(n)).asString().simplified();
        // A slot counts as a measure when either its code or its text is filled; gaps between the
        // slots are allowed.
        if (codice.isEmpty() && testo.isEmpty())
            continue;
        numero = numero == 0 ? n : -1;
        descrizioni << (codice.isEmpty() ? testo : testo.isEmpty() ? codice : codice + QStringLiteral(" - ") + testo);
    }
    if (descrizioni.isEmpty())
        return;
    xml::Element interventi = unita.appendChild(QStringLiteral("interventi_migliorativi_scelti"));
    AggiungiTestoCeleste(interventi, QStringLiteral("descrizione"), descrizioni.join(QStringLiteral("; ")));
    // At this point `numero` cannot be 0, so a value that is not positive means several measures
    // and selects the combined field.
    const db::Field energia = numero > 0 ? campo(QStringLiteral("PRESTAZIONEENERGETICA%1").arg(numero))
                                         : campo(QStringLiteral("PRESTENERGRAGG"));
    // A zero or negative value is taken as not stated, and the element is omitted; the payback
    // below follows the same rule.
    if (energia.asDouble() > 0)
        AggiungiTestoCeleste(interventi, QStringLiteral("energia_primaria_globale"), FormattaCampoCeleste(energia));
    const qint64 ritorno = numero > 0 ? campo(QStringLiteral("TEMPORITORNO%1").arg(numero)).asInteger()
                                      : campo(QStringLiteral("PRESTENERGRAGGTEMPORITORNO")).asInteger();
    if (ritorno > 0)
        AggiungiTestoCeleste(interventi, QStringLiteral("tempo_ritorno"), QString::number(ritorno));
}

} // namespace

void ScriviElencoUnitaCeleste(StatoCeleste &s, xml::Element attestato)
{
    // One `unita_immobiliare` is written however many zones the building has.
    xml::Element unita = attestato.appendChild(QStringLiteral("elenco_ui")).appendChild(QStringLiteral("unita_immobiliare"));
    AggiungiTestoCeleste(unita, QStringLiteral("ID"), IdUnitaImmobiliareCeleste());
    AggiungiTestoCeleste(unita, QStringLiteral("descrizione"), QStringLiteral("U. immobiliare"));
    ScriviProprietario(s, unita);
    AggiungiTestoCeleste(unita, QStringLiteral("destinazione_uso"),
                         CodiceDestinazioneUso(LeggiCategoriaZona(s.pratica.cArchivioPath, -1)));
    AggiungiTestoCeleste(unita, QStringLiteral("superficie_scambiante_lorda"), FormattaCampoCeleste(s.CampoDati("SUPERFICIEINVOLUCRO")));
    AggiungiTestoCeleste(unita, QStringLiteral("volume_scambiante_lordo"), FormattaCampoCeleste(s.CampoDati("VOLUMELORDO")));
    // Written empty, so that the element is present.
    AggiungiTestoCeleste(unita, QStringLiteral("codice_catasto_impianti"), QString());
    ScriviMotivazione(s, unita);
    ScriviInterventiScelti(s, unita);
}

void ScriviAttivitaACSCeleste(StatoCeleste &s, xml::Element attestato)
{
    const std::vector<AttivitaACS> elenco = ElencaAttivitaACS(s);
    // Returning before `lista` is created avoids an empty `elenco_attivita_acs`.
    if (elenco.empty())
        return;
    xml::Element lista = attestato.appendChild(QStringLiteral("elenco_attivita_acs"));
    // Numbering starts at 1 and follows the list, so the IDs depend on the order of the zones in
    // the table.
    int id = 0;
    for (const AttivitaACS &a : elenco) {
        xml::Element e = lista.appendChild(QStringLiteral("attivita_ACS"));
        AggiungiTestoCeleste(e, QStringLiteral("ID"), QString::number(++id));
        AggiungiTestoCeleste(e, QStringLiteral("descrizione"), DescrizioneAttivitaACS(a.destinazione));
        AggiungiTestoCeleste(e, QStringLiteral("IDUnitaimmobiliare"), IdUnitaImmobiliareCeleste());
        AggiungiTestoCeleste(e, QStringLiteral("numero_unita"), QString::number(a.unita));
        // litres a day of one unit on one square metre, the registry's reference need
        AggiungiTestoCeleste(e, QStringLiteral("fabbisogno_giornaliero"),
                             FormattaNumeroCeleste(CalcolaVolumeACSGiornaliero(a.destinazione, 1, 1, 1), 2));
    }
}
