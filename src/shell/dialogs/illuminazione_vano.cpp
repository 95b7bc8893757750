/*
 * Fills the choices of the lighting dialog and prepares the row it edits. CategoriaIlluminazione
 * reads the zone category from EDIFICIO, and TipiEdificioIlluminazione looks that category up in
 * one of two constant tables, by whole building or room by room. PreparaRigaIlluminazione leaves
 * the ILLUMINAZIONE cursor on the row of the room, so the fields read afterwards belong to it. The
 * lists and the enabling rule work on their arguments alone and keep no state between calls.
 */
#include "shell/dialogs/illuminazione_vano.h"

#include "platform/db/database.h"

#include <initializer_list>

namespace {

// Categories that share one list of choices. An initializer_list doesn't own its elements: they
// live as long as the constant tables below, so a group shouldn't be built from temporaries and
// kept.
struct GruppoCategorie {
    std::initializer_list<const char *> categorie;
    std::initializer_list<std::pair<const char *, double>> voci;
};

// Whole building: one line per category.
const GruppoCategorie kEdificio[] = {
    {{"E1 (3)", "E1 (A)", "E4 (3)"}, {{"Hotel e ristoranti", 0}}},
    {{"E2"}, {{"Uffici", 0.2}}},
    {{"E3"}, {{"Ospedali", 0}}},
    {{"E4 (1)", "E6 (1)", "E6 (2)", "E6 (3)"}, {{"Altre aree", 0}}},
    {{"E4 (2)"}, {{"Altri edifici", 0}}},
    {{"E5"}, {{"Servizi per la vendita all'ingrosso e al dettaglio", 0}}},
    {{"E7"}, {{"Edifici a scopo scolastico", 0.2}}},
    {{"E8"}, {{"Impianti di produzione", 0}}},
};

// Room by room.
const GruppoCategorie kLocali[] = {
    {{"E1 (3)", "E1 (A)"},
     {{"Ingressi, receptions, spazi comuni, bar e assimilabili", 0},
      {"Corridoi e assimilabili", 0.4},
      {"Sale conferenza, sale riunioni e assimilabili", 0.5},
      {"Stanze", 0.6},
      {"Servizi igienici, magazzini e assimilabili", 0.9}}},
    {{"E2"},
     {{"Ingressi, receptions", 0},
      {"Uffici open-space", 0},
      {"Uffici singoli", 0.1},
      {"Corridoi e assimilabili", 0.4},
      {"Sale conferenza, sale riunioni, rest-room e assimilabili", 0.5},
      {"Servizi igienici, magazzini e assimilabili", 0.9}}},
    {{"E3"},
     {{"Stanze, corridoi, sale d'aspetto, spazi aperti al pubblico e assimilabili, sale per esami clinici, sale "
       "operatorie",
       0},
      {"Laboratori", 0.2},
      {"Magazzini e assimilabili", 0.9}}},
    {{"E4 (1)", "E4 (2)", "E4 (3)"},
     {{"Sale, aree aperte al pubblico", 0}, {"Magazzini e assimilabili", 0.2}, {"Servizi igienici", 0.9}}},
    {{"E5"}, {{"Aree vendita, aree aperte al pubblico", 0}, {"Magazzini e assimilabili", 0.2}, {"Servizi igienici", 0.9}}},
    {{"E6 (1)", "E6 (2)", "E6 (3)"},
     {{"Aree dove si svolgono le attività sportive/ricreative, aree aperte al pubblico, spogliatoi e locali docce", 0},
      {"Magazzini e assimilabili", 0.2},
      {"Servizi igienici", 0.9}}},
    {{"E7"},
     {{"Aule e uffici scolastici", 0},
      {"Corridoi e assimilabili", 0.4},
      {"Sale per insegnanti, laboratori, aule didattiche non regolarmente occupate", 0.5},
      {"Servizi igienici, magazzini e assimilabili", 0.9}}},
    {{"E8"},
     {{"Aree produttive/spazi lavorativi", 0},
      {"Magazzini e assimilabili", 0.2},
      {"Rest-room e assimilabili", 0.4},
      {"Servizi igienici", 0.9}}},
};

// The first group that names the category gives the whole list, in table order, so a category
// belongs in one group per table. The match is exact, space included: "E4 (3)" is found, "E4(3)"
// gives an empty list. The array size is deduced, so either table can grow without touching this
// code.
template <size_t N>
QList<VoceIlluminazione> VociCategoria(const GruppoCategorie (&gruppi)[N], const QString &categoria)
{
    QList<VoceIlluminazione> voci;
    for (const GruppoCategorie &g : gruppi)
        for (const char *c : g.categorie)
            if (categoria == QLatin1String(c)) {
                // The texts hold accented letters, hence the conversion from UTF-8 rather than
                // Latin-1.
                for (const auto &[testo, valore] : g.voci)
                    voci.append({QString::fromUtf8(testo), valore});
                return voci;
            }
    return voci;
}

} // namespace

QList<VoceIlluminazione> SistemiControlloIlluminazione()
{
    // The values don't fall steadily down the list (0.94 comes before 0.95), so the position of an
    // entry says nothing about its rank.
    return {{QStringLiteral("Accensione e spegnimento manuale"), 1.0},
            {QStringLiteral("Accensione e spegnimento manuale con segnale di spegnimento"), 0.94},
            {QStringLiteral("Accensione automatica/regolazione automatica"), 0.95},
            {QStringLiteral("Accensione e spegnimento automatico"), 0.9},
            {QStringLiteral("Accensione manuale, regolazione e spegnimento automatico"), 0.89},
            {QStringLiteral("Accensione manuale e spegnimento automatico"), 0.8}};
}

QList<VoceIlluminazione> TipiEdificioIlluminazione(const QString &categoria, const QString &tipoCalcolo)
{
    // Only "1" selects the whole building; an empty type falls to the rooms, which agrees with the
    // "2" that PreparaRigaIlluminazione writes. For "E2" the first table gives one entry, 0.2, and
    // the second gives six.
    return tipoCalcolo == QLatin1String("1") ? VociCategoria(kEdificio, categoria) : VociCategoria(kLocali, categoria);
}

// Central switching shuts the meeting room switch and the lists. A large area shuts the lists too,
// unless the room is a meeting room: with central off and area on, the lists are closed, and
// ticking the meeting room opens them again while it closes the area switch.
StatoOccupazioneIlluminazione RegolaOccupazioneIlluminazione(bool attivazioneCentrale, bool areaMaggiore30,
                                                             bool salaRiunioni)
{
    StatoOccupazioneIlluminazione s;
    s.salaRiunioni = !attivazioneCentrale;
    s.areaMaggiore = !salaRiunioni;
    s.liste = !attivazioneCentrale && !(areaMaggiore30 && !salaRiunioni);
    return s;
}

bool PreparaRigaIlluminazione(db::Table &t, qint64 vano)
{
    // A locate that succeeds has already moved the cursor; otherwise the appended row becomes the
    // current one, and the checks below work on it in both cases.
    const bool nuova = !t.locate(QStringLiteral("IDVANO"), vano);
    if (nuova) {
        t.append();
        t.field(QStringLiteral("IDVANO")).setInteger(vano);
        t.field(QStringLiteral("PENETRAZIONELUCE")).setString(QStringLiteral("Media"));
        t.post();
    }
    // These two defaults are checked on old rows as well as new ones, and each is posted by
    // itself, so a row already complete is never put in edit. A maintenance factor of zero counts
    // as not filled in and can't survive a new opening.
    if (t.field(QStringLiteral("TIPOCALCOLO")).asString().isEmpty()) {
        t.edit();
        t.field(QStringLiteral("TIPOCALCOLO")).setString(QStringLiteral("2"));
        t.post();
    }
    if (t.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble() == 0) {
        t.edit();
        t.field(QStringLiteral("FATTOREMANUTENZIONE")).setDouble(1);
        t.post();
    }
    return nuova;
}

QString CategoriaIlluminazione(db::Table &edificio, const QString &cartellaLavoro)
{
    if (edificio.field(QStringLiteral("TIPO")).asInteger() == 9)
        return edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
    // The parent is searched through a second table object, so the cursor of the caller stays on
    // its row.
    db::Table padri(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    padri.open();
    const auto categoria = padri.lookup(QStringLiteral("IDUNICO"), edificio.field(QStringLiteral("PADRE")).asInteger(),
                                        QStringLiteral("CATEGORIAZONA"));
    return categoria ? categoria->toString() : QString();
}
