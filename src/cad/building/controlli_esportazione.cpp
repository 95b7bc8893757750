/*
 * Tests the rows of one plan before an export and turns what is missing into Italian messages,
 * kinds of element and picker pages. Nothing is remembered between calls, so the checks can be run
 * again on the same rows after AssegnaStrutturaMancante has filled them. The message, the list of
 * kinds and the assignment share one test, senzaStruttura, and therefore agree on which rows lack
 * a structure. Rooms are judged apart, by their slabs, and ScelteDaFare joins both results. From
 * the checks on rows, an empty message or list means that nothing is missing.
 */
#include "cad/building/controlli_esportazione.h"

#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/elementi.h"
#include "cad/building/scelta_struttura.h"

#include <QStringList>

#include <algorithm>

namespace cad {

bool SolaiAssegnati(const std::vector<RigaPlanimetria> &righe)
{
    // Rooms that VanoDellElenco() refuses are passed over, and a plan without rooms passes. The
    // ceiling is needed in every case, the floor only off the ground: with SOLAIOSUP filled and
    // SOLAIOINF empty, a room passes when CONFINEINF is SuTerreno and fails otherwise.
    for (const RigaPlanimetria &r : righe)
        if (r.TIPO == tipo_riga::Vano && r.VanoDellElenco()
            && (r.SOLAIOSUP.isEmpty() || (r.SOLAIOINF.isEmpty() && r.CONFINEINF != confine::SuTerreno)))
            return false;
    return true;
}

namespace {

// The order here becomes the order of TipiSenzaStruttura, and through it that of the kinds named
// in the message and of the picker pages. Rooms are absent because SolaiAssegnati looks after
// their slabs.
constexpr int kTipiConStruttura[] = {tipo_riga::MuroEsterno, tipo_riga::MuroNonRiscaldato, tipo_riga::Tramezza,
                                 tipo_riga::Porta, tipo_riga::Finestra};

bool senzaStruttura(const RigaPlanimetria &r) { return r.TIPO != tipo_riga::Vano && r.STRUTTURA.isEmpty(); }

}  // namespace

QString MessaggioStruttureMancanti(const std::vector<RigaPlanimetria> &righe)
{
    QString elenco;
    for (const RigaPlanimetria &r : righe)
        if (senzaStruttura(r))
            elenco += QStringLiteral("- ") + r.DESCRIZIONE + QLatin1Char('\n');
    if (elenco.isEmpty())
        return {};
    QStringList tipi;
    for (int tipo : TipiSenzaStruttura(righe))
        tipi << NomeTipoElementi(tipo);
    return QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano una "
                          "struttura associata\n\n")
           + elenco + QStringLiteral("\nElementi senza struttura: ") + tipi.join(QStringLiteral(", "))
           + QStringLiteral(".\nSegue la scelta della struttura per ciascuno di essi.");
}

std::vector<int> TipiSenzaStruttura(const std::vector<RigaPlanimetria> &righe)
{
    std::vector<int> tipi;
    // Kinds are the outer loop, so the order of the rows has no effect, and the break lets a kind
    // in once only. Rows door, outer wall, door, all without structure, answer outer wall, door.
    for (int tipo : kTipiConStruttura)
        for (const RigaPlanimetria &r : righe)
            if (r.TIPO == tipo && senzaStruttura(r)) {
                tipi.push_back(tipo);
                break;
            }
    return tipi;
}

QString NomeTipoElementi(int tipo)
{
    switch (tipo) {
    case tipo_riga::MuroEsterno: return QStringLiteral("muri esterni");
    case tipo_riga::MuroNonRiscaldato: return QStringLiteral("divisori verso altre zone");
    case tipo_riga::Tramezza: return QStringLiteral("tramezzature interne");
    case tipo_riga::Porta: return QStringLiteral("porte");
    case tipo_riga::Finestra: return QStringLiteral("finestre");
    default: return QStringLiteral("vani");
    }
}

int SceltaDelTipo(int tipo)
{
    switch (tipo) {
    case tipo_riga::Porta: return tipo_scelta::Porte;
    case tipo_riga::Finestra: return tipo_scelta::Infissi;
    case tipo_riga::Vano: return tipo_scelta::Solai;
    // The three wall kinds share one page, which is why ScelteDaFare has to drop repeats. Any
    // value not listed above lands here too.
    default: return tipo_scelta::Muri;
    }
}

bool AssegnaStrutturaMancante(std::vector<RigaPlanimetria> &righe, int tipo, const QString &scelta)
{
    bool cambiato = false;
    // Read once for all the rows. A choice without a main code makes the loop skip each of them,
    // so nothing is touched and the answer is false.
    const SceltaInfisso infisso = LeggiSceltaInfisso(scelta);
    for (RigaPlanimetria &r : righe) {
        // A structure already assigned is never overwritten; a second call for the same kind
        // therefore finds nothing to do and answers false.
        if (r.TIPO != tipo || !senzaStruttura(r) || infisso.Codice.isEmpty())
            continue;
        r.STRUTTURA = infisso.Codice;
        cambiato = true;
        if (tipo != tipo_riga::Finestra)
            continue;
        // Each accessory is written only if the choice carries its code, and a sill or shutter box
        // gets its height in the same step. A window keeps the accessories it already had when the
        // choice brings none.
        if (!infisso.CodiceParapetto.isEmpty()) {
            r.STRUTTURAPARA = infisso.CodiceParapetto;
            r.ALTEZZAPARA = NumeroTollerante(infisso.AltezzaParapetto);
        }
        if (!infisso.CodiceCassonetto.isEmpty()) {
            r.STRUTTURACASSO = infisso.CodiceCassonetto;
            r.ALTEZZACASSO = NumeroTollerante(infisso.AltezzaCassonetto);
        }
        if (!infisso.CodicePonteTermico.isEmpty())
            r.STRUTTURAPT = infisso.CodicePonteTermico;
    }
    return cambiato;
}

std::vector<int> ScelteDaFare(const std::vector<RigaPlanimetria> &righe)
{
    std::vector<int> scelte;
    // Keeps the first position of each page. With complete rooms, and an outer wall, a partition
    // and a window lacking structures, the result is Muri, Infissi: the partition adds no second
    // Muri.
    const auto aggiungi = [&scelte](int scelta) {
        if (std::find(scelte.begin(), scelte.end(), scelta) == scelte.end())
            scelte.push_back(scelta);
    };
    if (!SolaiAssegnati(righe))
        aggiungi(tipo_scelta::Solai);
    for (int tipo : TipiSenzaStruttura(righe))
        aggiungi(SceltaDelTipo(tipo));
    return scelte;
}

QString MessaggioStruttureAssenti(const std::vector<int> &scelte, const QString &titoloProgramma)
{
    if (scelte.empty())
        return {};
    // The two lists grow together, one entry each per choice: `nomi` is joined by commas inside
    // the sentence, `dove` becomes one line per kind.
    QStringList nomi, dove;
    for (int scelta : scelte) {
        switch (scelta) {
        case tipo_scelta::Solai:
            nomi << QStringLiteral("solai");
            dove << QStringLiteral("- solai: \"Strutture complesse\" > \"Orizzontali ...\"");
            break;
        case tipo_scelta::Infissi:
            nomi << QStringLiteral("componenti finestrati");
            dove << QStringLiteral("- componenti finestrati: \"Componenti finestrati (UNI EN ISO 10077-1) ...\"");
            break;
        case tipo_scelta::Porte:
            nomi << QStringLiteral("porte");
            dove << QStringLiteral("- porte: \"Strutture complesse\" > \"Verticali ...\", tipologia \"Porta\"");
            break;
        default:
            nomi << QStringLiteral("muri");
            dove << QStringLiteral("- muri: \"Strutture complesse\" > \"Verticali ...\", tipologia \"Parete\"");
            break;
        }
    }
    return QStringLiteral("Attenzione, né la pratica né l'archivio generale del programma contengono strutture di: ")
           + nomi.join(QStringLiteral(", "))
           + QStringLiteral(".\nSenza di esse i vani e gli elementi del disegno non possono essere esportati.\n\n"
                            "Inserirle nell'archivio generale con ")
           + titoloProgramma + QStringLiteral(", menu \"Strumenti\" > \"Tabelle di sistema\":\n") + dove.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nPoi ripetere \"Sincronizza pratica\": l'esportazione le proporrà e le copierà nella "
                            "pratica.");
}

QString MessaggioAltezzeMancanti(const std::vector<RigaPlanimetria> &righe)
{
    QString elenco;
    for (const RigaPlanimetria &r : righe) {
        // A height is demanded only of a part that has a structure. A row with no codes at all is
        // silent here and is reported by MessaggioStruttureMancanti instead.
        const bool altezza = !r.STRUTTURA.isEmpty() && r.ALTEZZA == 0;
        const bool parapetto = !r.STRUTTURAPARA.isEmpty() && r.ALTEZZAPARA == 0;
        const bool cassonetto = !r.STRUTTURACASSO.isEmpty() && r.ALTEZZACASSO == 0;
        if (!altezza && !parapetto && !cassonetto)
            continue;
        elenco += QStringLiteral("- ") + r.DESCRIZIONE;
        if (r.TIPO == tipo_riga::Finestra) {
            QStringList motivi;
            // Tests the height itself and not `altezza`, so a window listed for its sill also
            // names its own zero height while it still has no structure. One of the three reasons
            // holds whenever this point is reached, so the brackets are never empty.
            if (r.ALTEZZA == 0)
                motivi << QStringLiteral("altezza finestra");
            if (parapetto)
                motivi << QStringLiteral("altezza sottofinestra");
            if (cassonetto)
                motivi << QStringLiteral("altezza cassonetto");
            elenco += QStringLiteral(" (") + motivi.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        elenco += QLatin1Char('\n');
    }
    if (elenco.isEmpty())
        return {};
    return QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano un "
                          "altezza maggiore di zero\n\n")
           + elenco;
}

// Neither this text nor the next one looks at the plan: the caller decides when they apply.
QString MessaggioVaniSuTerreno(const QString &titoloProgramma)
{
    return QStringLiteral("In presenza di vani con confine inferiore \"Su terreno\", è necessario definire lo scambio "
                          "terreno-pavimento in ")
           + titoloProgramma
           + QStringLiteral(", tramite l'apposito strumento \"Scambi termini terreno-pavimenti\" accessibile dal "
                            "dettaglio dei vani");
}

QString MessaggioSenzaNord()
{
    return QStringLiteral("Attenzione, nel disegno manca il simbolo di orientamento: gli orientamenti di muri e "
                          "finestre prendono come nord l'asse est del disegno");
}

}  // namespace cad
