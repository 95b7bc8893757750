#include "upgrades/chain/aggiorna_pratica.h"

#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/contesto_catena.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "project/document/pratica.h"
#include "project/document/versioni.h"

namespace {

const QString kDocumento = QStringLiteral("il documento");

// Fields that earlier documents declared narrower than the values they take: decimals of a
// decimal field, characters of a text field.
struct AmpiezzaCampo {
    const char *tabella, *campo;
    db::FieldType tipo;
    int ampiezza;
};
constexpr AmpiezzaCampo kAmpiezze[] = {
    {"TERRENO", "AREAAPERTURE", db::FieldType::BCD, 4},  // openings per metre of perimeter: 0.003 m²/m is usual
    {"TAVOLE", "ESTENSIONE", db::FieldType::String, 4},  // the extension of a plan's background: "JPEG"
    {"QUADROSICEE", "BOSCOEQUIVALENTE", db::FieldType::BCD, 5},  // hectares of woodland: 0.02842 ha is usual
    // the efficiencies, which the SICEE file carries with four decimals
    {"QUADROSICEE", "ETAGN", db::FieldType::BCD, 4},
    {"QUADROSICEE", "ETARG", db::FieldType::BCD, 4},
    {"QUADROSICEE", "ETAE", db::FieldType::BCD, 4},
    {"QUADROSICEE", "ETAD", db::FieldType::BCD, 4},
    {"QUADROSICEE", "ETAG", db::FieldType::BCD, 4},
    {"QUADROSICEE", "ETAG_LIM_NAZIOANLE", db::FieldType::BCD, 4},
    // the summer solar area over the useful area, as the calculation gives it and the files
    // write it: 0.0254 is usual, and 2 decimals made it 0.03, the 2015 limit
    {"QUALIFICAZIONE", "ASOLASUP", db::FieldType::BCD, 4},
    {"QUADROSACE", "ASOLASUP", db::FieldType::BCD, 4},
    // a composite wall's length as the drawing measures it, beside the area worked out from it
    {"ELEMENTI", "LUNGHEZZAPARETECOMPLESSA", db::FieldType::BCD, 4},
    {"ELEMENTINON_RISC", "LUNGHEZZAPARETECOMPLESSA", db::FieldType::BCD, 4},
    {"QUADROSACE", "DESTINAZIONEUSO", db::FieldType::String, 10},  // the use "E1 (1.2)"
    {"QUADROSACE", "INDIRIZZO", db::FieldType::String, 150},       // the building's address from the project
};

// Widens those fields, keeping every stored value (a value already rounded stays as it is).
void AllargaCampi(const QString &cartellaLavoro)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    for (const AmpiezzaCampo &a : kAmpiezze) {
        const QString tabella = QLatin1String(a.tabella);
        if (!database->tableExists(tabella))
            continue;
        std::vector<db::FieldDef> campi = database->fieldDefs(tabella);
        bool cambiato = false;
        for (db::FieldDef &f : campi)
            if (f.name.compare(QLatin1String(a.campo), Qt::CaseInsensitive) == 0 && f.type == a.tipo
                && f.size < a.ampiezza) {
                f.size = a.ampiezza;
                cambiato = true;
            }
        if (cambiato)
            database->restructure(tabella, campi);
    }
}

} // namespace

EsitoPratica AggiornaCartellaPratica(const QString &cartellaLavoro)
{
    const QString corrente = QLatin1String(VersioneCorrente);
    QString versione, passo;
    try {
        const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
        ContestoCatena contesto;
        db::Database::Transaction transazione(*database);
        versione = LeggiVersionePratica(cartellaLavoro);
        const bool precedente = VersionePrecedente(versione, corrente);
        if (precedente) {
            const auto passi = PassiDaEseguire(PassiPratica(), versione, !database->tableExists(QStringLiteral("QUALIFICAZIONE")));
            if (const PassoPratica *mancante = PassoMancante(passi))
                return EsitoPratica::errore(MotivoPassoMancante(kDocumento, versione, mancante->versione));
            for (const PassoPratica *p : passi)
                if (p->esegui) {
                    passo = QLatin1String(p->versione);
                    p->esegui(cartellaLavoro);
                }
            passo.clear();
        }
        AllargaCampi(cartellaLavoro);
        contesto.eseguiAllaFine();
        if (precedente)
            ScriviVersionePratica(cartellaLavoro);
        contesto.conferma(transazione);
        contesto.eseguiRinviate();
        return {};
    } catch (const std::exception &e) {
        return EsitoPratica::errore(MotivoFallimento(kDocumento, versione, passo, e));
    }
}

EsitoPratica AggiornaTutto(Pratica &pratica) { return AggiornaCartellaPratica(pratica.cArchivioPath); }
