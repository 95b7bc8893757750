/*
 * Drives the import from a table of rules, one per archive, so that one path serves them all: look
 * for an equal record in the target, apply the exclusions, find or make the group, copy the
 * record, then copy its layers or extend the code map. The steps hand data on through the cursor
 * of `destinazione`: a helper that finds or adds a record there leaves the table standing on it.
 * Records of kind Strato have to be imported before the structures that use them, with the same
 * two lists, because copiaStrati rewrites only codes already mapped.
 */
#include "project/archives/importa_archivio.h"

#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "project/items/codici.h"

#include <algorithm>
#include <span>

namespace {

// Strato records share one target group and enter the code map even when an equal one is reused
// under another code; Semplice and Struttura records keep the name of their source group, and
// Struttura ones also bring their layer rows.
enum class Genere { Strato, Semplice, Struttura };

struct Regola {
    const char *archivio;
    const char *campoNome;
    std::array<const char *, 3> campi;
    const char *campoGruppo;
    Genere genere;
    std::span<const qint64> gruppiEsclusi;  // source groups whose structures stay behind
};

constexpr qint64 kEsclusiV[] = {139, 179, 182, 202};
constexpr qint64 kEsclusiH[] = {28, 54};

// An item counts as already present when its name and these three fields agree. GENERATORI
// compares a single field, repeated to fill the array; the repeats do not change the result.
const Regola kRegole[] = {
    {"MATERIALI", "DESCRIZIONEBREVE", {"CALORESPECIFICO", "MASSAVOLUMICA", "CONDUTTIVITAUTILE"},
     "DESCRIZIONEBREVE", Genere::Strato, {}},
    {"MURATURE", "DESCRIZIONEBREVE", {"SPESSORE", "MASSAVOLUMICA", "RESISTENZAGIUNTO12MM"},
     "DESCRIZIONEBREVE", Genere::Strato, {}},
    {"SOLAI", "DESCRIZIONEBREVE", {"SPESSORE", "MASSAVOLUMICA", "RESISTENZAGIUNTO12MM"},
     "DESCRIZIONEBREVE", Genere::Strato, {}},
    {"GENERATORI", "DESCRIZIONE", {"POTENZANOMINALE", "POTENZANOMINALE", "POTENZANOMINALE"},
     "DESCRIZIONE", Genere::Semplice, {}},
    {"INFISSI", "DESCRIZIONEBREVE", {"CONDUTTIVITATERMICA", "LARGHEZZAINFISSO", "ALTEZZAINFISSO"},
     "DESCRIZIONEBREVE", Genere::Semplice, {}},
    {"STRUTTUREV", "DESCRIZIONEBREVE", {"TRASMITTANZA", "SPESSORE", "CMUNITARIA"},
     "DESCRIZIONEBREVE", Genere::Struttura, kEsclusiV},
    {"STRUTTUREH", "DESCRIZIONEBREVE", {"TRASMITTANZA", "SPESSORE", "CMUNITARIA"},
     "DESCRIZIONEBREVE", Genere::Struttura, kEsclusiH},
};

// The materials of this source group are not brought over.
constexpr qint64 kGruppoMaterialiEscluso = 578;
const QString kGruppoStrati = QStringLiteral("MATERIALI IMPORTATI");

const Regola *regolaDi(const QString &archivio)
{
    for (const Regola &r : kRegole)
        if (archivio == QLatin1String(r.archivio))
            return &r;
    return nullptr;
}

qint64 chiave(db::Table &t) { return t.field("IDUNICO").asInteger(); }

// A record just appended goes after its siblings: ORDINE takes its own key.
void ordinaInCoda(db::Table &t)
{
    // ORDINE needs the key of a record that already exists, so a new group is posted first and
    // then edited a second time.
    t.edit();
    t.field("ORDINE").setInteger(chiave(t));
    t.post();
}

bool codiceInUso(const db::Table &destinazione, const QString &codice)
{
    // The lookup uses a table object of its own, so the cursor of `destinazione` stays where it
    // is.
    db::Table t(destinazione.database(), destinazione.tableName());
    t.open();
    return t.locate(QStringLiteral("CODICE"), codice, {.caseInsensitive = true});
}

qint64 gruppoDestinazione(db::Table &destinazione, const char *campoGruppo, const QString &nome)
{
    if (CercaRecordArchivio(destinazione, QLatin1String(campoGruppo), nome, ModoRicerca::Gruppo))
        return chiave(destinazione);
    // The new group gets TIPO 0, the value the search above asks for, so the next import with this
    // name finds it instead of making another.
    destinazione.append();
    destinazione.field(campoGruppo).setString(nome);
    destinazione.field("TIPO").setInteger(0);
    destinazione.field("PADRE").setInteger(0);
    destinazione.post();
    ordinaInCoda(destinazione);
    return chiave(destinazione);
}

// `origine` must stand on the record to copy. On return `destinazione` stands on the new one,
// where the caller reads the code it finally got.
qint64 accodaRecord(db::Table &origine, db::Table &destinazione, qint64 gruppo, bool rinumera)
{
    const QString codice = origine.field("CODICE").asString();
    CopiaCampiRecord(origine, destinazione, true);
    destinazione.edit();
    // A clashing code keeps its first four characters as the prefix of the new one: for "ABCD0012"
    // a free code is asked for "ABCD".
    if (rinumera)
        destinazione.field("CODICE").setString(ProssimoCodiceLibero(destinazione, codice.left(4)));
    destinazione.field("PADRE").setInteger(gruppo);
    destinazione.field("ORDINE").setInteger(chiave(destinazione));
    destinazione.post();
    return chiave(destinazione);
}

void copiaStrati(db::Table &origine, db::Table &destinazione, qint64 nuovaStruttura,
                 const QStringList &codiciVecchi, const QStringList &codiciNuovi)
{
    // The layer table is named after the structure table: the layers of STRUTTUREV are in
    // STRATISTRUTTUREV.
    db::Table stratiOrigine(origine.database(), QStringLiteral("STRATI") + origine.tableName());
    db::Table stratiDestinazione(destinazione.database(), QStringLiteral("STRATI") + destinazione.tableName());
    stratiOrigine.open();
    stratiDestinazione.open();
    const qint64 struttura = chiave(origine);
    // Both bounds are the key of the source structure, so only its own layers are walked.
    stratiOrigine.setRange({struttura}, {struttura});
    for (stratiOrigine.first(); !stratiOrigine.eof(); stratiOrigine.next()) {
        CopiaCampiRecord(stratiOrigine, stratiDestinazione, true);
        stratiDestinazione.edit();
        // The two lists are matched by position: with old codes {"M001", "M002"} and new ones
        // {"M010", "M011"}, a layer of "M002" is found at 1 and becomes "M011". A code that is not
        // in the map stays as copied, and of a code listed twice the first entry counts.
        const int i = codiciVecchi.indexOf(stratiDestinazione.field("CODICESTRATO").asString());
        if (i >= 0 && i < codiciNuovi.size())
            stratiDestinazione.field("CODICESTRATO").setString(codiciNuovi[i]);
        stratiDestinazione.field("IDUNICOSTRUTTURA").setInteger(nuovaStruttura);
        stratiDestinazione.field("ORDINE").setInteger(chiave(stratiDestinazione));
        stratiDestinazione.post();
    }
}

} // namespace

bool CercaRecordArchivio(db::Table &tabella, const QString &campoNome, const QString &valore, ModoRicerca modo,
                         const ValoriConfronto &confronto)
{
    for (tabella.first(); !tabella.eof(); tabella.next()) {
        if (tabella.field(campoNome).asString() != valore)
            continue;
        // A group search ignores `confronto` and passes over items of the same name.
        if (modo == ModoRicerca::Gruppo) {
            if (tabella.field("TIPO").asInteger() == 0)
                return true;
            continue;
        }
        bool uguali = true;
        // The comparison has no tolerance: 0.35 and 0.3501 make two different items. An item
        // search needs `confronto` filled in, since its default holds null field names.
        for (size_t i = 0; i < confronto.campi.size() && uguali; ++i)
            uguali = tabella.field(confronto.campi[i]).asDouble() == confronto.valori[i];
        if (uguali)
            return true;
    }
    return false;
}

qint64 ImportaRecordArchivio(const QString &archivio, db::Table &origine, db::Table &destinazione,
                             QStringList &codiciVecchi, QStringList &codiciNuovi)
{
    const Regola *regola = regolaDi(archivio);
    if (!regola || origine.field("TIPO").asInteger() <= 0)
        return 0;
    PosizioneRipristinata ritorno(origine);  // the source is back on its record however the import ends

    ValoriConfronto confronto{regola->campi, {}};
    for (size_t i = 0; i < regola->campi.size(); ++i)
        confronto.valori[i] = origine.field(regola->campi[i]).asDouble();
    const QString nome = origine.field(regola->campoNome).asString();
    const QString codice = origine.field("CODICE").asString();

    // This search comes before the exclusions, so a record of an excluded group still returns a
    // key when the target already holds its equal.
    if (CercaRecordArchivio(destinazione, QLatin1String(regola->campoNome), nome, ModoRicerca::Elemento, confronto)) {
        const QString trovato = destinazione.field("CODICE").asString();
        // Layers refer to a material by code, so reuse under another code has to be mapped; when
        // the codes agree the layers are already right.
        if (regola->genere == Genere::Strato && trovato != codice) {
            codiciNuovi << trovato;
            codiciVecchi << codice;
        }
        return chiave(destinazione);
    }

    const bool generatori = archivio == QLatin1String("GENERATORI");
    // GENERATORI records keep their code even when the target already uses it, and they never
    // enter the code map.
    const bool rinumera = !generatori && codiceInUso(destinazione, codice);
    const qint64 padre = origine.field("PADRE").asInteger();
    if (archivio == QLatin1String("MATERIALI") && padre == kGruppoMaterialiEscluso)
        return -1;
    if (std::ranges::find(regola->gruppiEsclusi, padre) != regola->gruppiEsclusi.end())
        return 0;

    // The parent is looked up through a second table object, because `origine` must stay on the
    // record that accodaRecord copies.
    db::Table gruppi(origine.database(), origine.tableName());
    gruppi.open();
    if (!gruppi.locate(QStringLiteral("IDUNICO"), padre))
        return -1;
    const QString nomeGruppo =
        regola->genere == Genere::Strato ? kGruppoStrati : gruppi.field(regola->campoGruppo).asString();
    const qint64 gruppo = gruppoDestinazione(destinazione, regola->campoGruppo, nomeGruppo);

    const qint64 nuovo = accodaRecord(origine, destinazione, gruppo, rinumera);
    // Layers come after the structure because they store its new key.
    if (regola->genere == Genere::Struttura) {
        copiaStrati(origine, destinazione, nuovo, codiciVecchi, codiciNuovi);
    } else if (!generatori) {
        // `destinazione` still stands on the new record, so this is the code after any
        // renumbering. The pair is added even when both codes are the same.
        codiciNuovi << destinazione.field("CODICE").asString();
        codiciVecchi << codice;
    }
    return nuovo;
}
