#include "upgrades/archive_steps/passi_archivi_502.h"

#include "upgrades/chain/contesto_catena.h"
#include "upgrades/archive_steps/passi_archivi_301.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "archives/envelope/structures/strutture_archivio.h"
#include "common/calculation_progress.h"
#include "common/messages.h"
#include "common/physics/strati.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/items/codici.h"

#include <QList>

namespace {

const QString kMateriali = QStringLiteral("MATERIALI");
const QString kSoggetti = QStringLiteral("SOGGETTI");
const QString kDescrizioneEstesa = QStringLiteral("DESCRIZIONEESTESA");
const QString kDescrizioneBreve = QStringLiteral("DESCRIZIONEBREVE");
const QString kCaption = QStringLiteral("Aggiornamento in corso");
const QString kAttendere = QStringLiteral("Attendere prego");

void AvviaProgresso(ProgressoCalcolo &progresso, int passi)
{
    progresso.impostaLavoro(kCaption);
    progresso.impostaPasso(kAttendere, passi, 0);
}

// The extended descriptions of the materials of the folders of each category get the
// category's phrase in place of the first of the two older ones they hold.
void RiformulaCategorie(const db::DatabasePtr &archivi, ProgressoCalcolo &progresso)
{
    const struct {
        const char *categoria, *frase;
    } categorie[] = {
        {"PARETI NON PROTETTE", "valori di calcolo per pareti non protette"},
        {"PARETI DI SCANTINATI", "valori di calcolo per pareti di scantinati"},
        {"SOTTOFONDI NON AERATI", "valori di calcolo per sottofondi non aerati"},
    };
    const QString vecchie[] = {QStringLiteral("valori di calcolo per pareti interne o esterne protette"),
                               QStringLiteral("valori di calcolo per pareti interne o protette")};
    db::Table materiali(archivi, kMateriali);
    materiali.open();
    for (const auto &c : categorie) {
        QList<qint64> cartelle;
        for (materiali.first(); !materiali.eof(); materiali.next())
            if (materiali.field(QStringLiteral("TIPO")).asInteger() == 0 &&
                materiali.field(kDescrizioneBreve).asString().startsWith(QLatin1String(c.categoria)))
                cartelle << materiali.field(QStringLiteral("IDUNICO")).asInteger();
        AvviaProgresso(progresso, int(cartelle.size()));
        int passo = 0;
        for (const qint64 cartella : cartelle) {
            progresso.impostaPasso(kAttendere, int(cartelle.size()), ++passo);
            ScriviOgniRiga(archivi->folder(), kMateriali, QStringLiteral("PADRE=%1").arg(cartella), [&](db::Table &m) {
                QString testo = m.field(kDescrizioneEstesa).asString();
                for (const QString &vecchia : vecchie) {
                    const qsizetype dove = testo.indexOf(vecchia);
                    if (dove >= 0) {
                        m.field(kDescrizioneEstesa).setString(testo.replace(dove, vecchia.size(), QLatin1String(c.frase)));
                        return;
                    }
                }
                m.cancel();
            });
        }
    }
}

// One row of the air layers: an existing material by its code, or a new one.
struct StratoAria {
    const char *codice;  // empty: a new material
    const char *estesa, *breve;
    double conduttivita;  // 0: left as it is
    bool ordina = false;       // ORDINE = the running order, which then grows
    bool padreSuo = false;     // the running parent becomes its PADRE
    bool ordineDopo = false;   // the running order becomes its ORDINE + 1
};

const StratoAria kStratiAria[] = {
    {"MAT.009", "Strato di aria verticale, spessore dell'intercapedine 1 cm", "Strato di aria verticale, spessore 1 cm", 0},
    {"MAT.010", "Strato di aria verticale, spessore dell'intercapedine 2,5 cm", "Strato di aria verticale, spessore 2,5 cm", 0.1389},
    {"MAT.011", "Strato di aria verticale, spessore dell'intercapedine 10 cm", "Strato di aria verticale, spessore 10 cm", 0.5556,
     false, true, true},
    {"", "Strato di aria verticale, spessore dell'intercapedine 1,5 cm", "Strato di aria verticale, spessore 1,5 cm", 0.0882},
    {"", "Strato di aria verticale, spessore dell'intercapedine 5 cm", "Strato di aria verticale, spessore 5 cm", 0.2778},
    {"", "Strato di aria verticale, spessore dell'intercapedine 30 cm", "Strato di aria verticale, spessore 30 cm", 1.6667},
    {"MAT.012", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 1 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 1 cm", 0.0667, true},
    {"MAT.013", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 2,5 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 2,5 cm", 0.1563, true, true},
    {"", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 1,5 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 1,5 cm", 0.0938},
    {"", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 5 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 5 cm", 0.3125},
    {"", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 10 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 10 cm", 0.625},
    {"", "Strato di aria orizzontale, con flusso di calore ascendente, spessore 30 cm",
     "Strato di aria orizzontale, flusso ascendente, spessore 30 cm", 1.875},
    {"MAT.014", "Strato di aria orizzontale, con flusso di calore discendente, spessore 1 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 1 cm", 0.0667, true},
    {"MAT.015", "Strato di aria orizzontale, con flusso di calore discendente, spessore 2,5 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 2,5 cm", 0.1316, true, true},
    {"", "Strato di aria orizzontale, con flusso di calore discendente, spessore 1,5 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 1,5 cm", 0.0882},
    {"", "Strato di aria orizzontale, con flusso di calore discendente, spessore 5 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 5 cm", 0.2381},
    {"", "Strato di aria orizzontale, con flusso di calore discendente, spessore 10 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 10 cm", 0.4545},
    {"", "Strato di aria orizzontale, con flusso di calore discendente, spessore 30 cm",
     "Strato di aria orizzontale, flusso discendente, spessore 30 cm", 1.3043},
};

void StratiAria(const db::DatabasePtr &archivi)
{
    db::Table materiali(archivi, kMateriali);
    materiali.open();
    qint64 ordine = 1, padre = 0;
    for (const StratoAria &s : kStratiAria) {
        const bool nuovo = *s.codice == '\0';
        if (nuovo) {
            const QString codice = ProssimoCodiceLibero(materiali, QStringLiteral("MAT."));
            materiali.append();
            ImpostaMaterialeAria(materiali, padre, ordine++);
            materiali.field(QStringLiteral("CODICE")).setString(codice);
        } else {
            if (!materiali.locate(QStringLiteral("CODICE"), QLatin1String(s.codice)))
                continue;
            materiali.edit();
        }
        materiali.field(kDescrizioneEstesa).setString(QLatin1String(s.estesa));
        materiali.field(kDescrizioneBreve).setString(QLatin1String(s.breve));
        if (s.conduttivita > 0) {
            materiali.field(QStringLiteral("CONDUTTIVITAINDICATIVA")).setDouble(s.conduttivita);
            materiali.field(QStringLiteral("CONDUTTIVITAUTILE")).setDouble(s.conduttivita);
        }
        if (s.ordina)
            materiali.field(QStringLiteral("ORDINE")).setInteger(ordine++);
        if (s.padreSuo)
            padre = materiali.field(QStringLiteral("PADRE")).asInteger();
        if (s.ordineDopo)
            ordine = materiali.field(QStringLiteral("ORDINE")).asInteger() + 1;
        materiali.post();
    }
}

// The conductivities of AGG502C, which stays in place; the layers that use each code are
// refreshed from the material and their structures recalculated, each once.
void ConduttivitaDaAggiornamento(const db::DatabasePtr &archivi, ProgressoCalcolo &progresso)
{
    const QString aggiornamento = QStringLiteral("AGG502C");
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table righe(DatabaseAggiornamenti(), aggiornamento);
    righe.open();
    db::Table materiali(archivi, kMateriali);
    materiali.open();
    const char *const conduttivita[] = {"CONDUTTIVITAINDICATIVA", "MAGGIORAZIONE", "CONDUTTIVITAUTILE"};
    struct Famiglia {
        db::Table strati, strutture;
        QList<qint64> daRicalcolare;
    };
    Famiglia famiglie[] = {{db::Table(archivi, QStringLiteral("STRATISTRUTTUREV")), db::Table(archivi, QStringLiteral("STRUTTUREV")), {}},
                           {db::Table(archivi, QStringLiteral("STRATISTRUTTUREH")), db::Table(archivi, QStringLiteral("STRUTTUREH")), {}}};
    for (Famiglia &f : famiglie) {
        f.strati.open();
        f.strutture.open();
    }
    const int passi = righe.recordCount();
    AvviaProgresso(progresso, passi);
    int passo = 0;
    for (righe.first(); !righe.eof(); righe.next()) {
        progresso.impostaPasso(kAttendere, passi, ++passo);
        const QString codice = righe.field(QStringLiteral("CODICE")).asString();
        if (righe.field(QStringLiteral("CONDUTTIVITAINDICATIVA")).asDouble() > 0 &&
            righe.field(QStringLiteral("CONDUTTIVITAUTILE")).asDouble() > 0 &&
            materiali.locate(QStringLiteral("CODICE"), codice)) {
            materiali.edit();
            for (const char *campo : conduttivita)
                materiali.field(QLatin1String(campo)).setValue(righe.field(QLatin1String(campo)).value());
            materiali.post();
        }
        for (Famiglia &f : famiglie)
            for (f.strati.first(); !f.strati.eof(); f.strati.next()) {
                if (f.strati.field(QStringLiteral("CODICESTRATO")).asString() != codice)
                    continue;
                AggiornaStratoDaMateriale(f.strati, materiali, codice);
                if (f.strati.editing())
                    f.strati.post();
                const qint64 struttura = f.strati.field(QStringLiteral("IDUNICOSTRUTTURA")).asInteger();
                if (!f.daRicalcolare.contains(struttura))
                    f.daRicalcolare << struttura;
            }
    }
    // The current calculation reads fields that later steps add: it runs once the chain has
    // brought the structures to the current layout.
    for (const Famiglia &f : famiglie)
        EseguiAllaFineDellaCatena([archivi, tabella = f.strutture.tableName(), chiavi = f.daRicalcolare] {
            db::Table strutture(archivi, tabella);
            strutture.open();
            for (const qint64 chiave : chiavi)
                if (strutture.locate(QStringLiteral("IDUNICO"), chiave))
                    RicalcolaStrutturaArchivio(strutture);
        });
}

// Resizes the subjects' text field when it still has the older size.
void AllargaSeMisura(const QString &campo, int prima, int dopo)
{
    const QString archivi = CartellaArchiviCondivisi();
    if (CampoRichiesto(archivi, kSoggetti, campo).size == prima)
        RidimensionaCampi(archivi, kSoggetti, ElencoCampi{}.aggiungi(campo, QStringLiteral("ftString"), dopo));
}

} // namespace

void ImpostaMaterialeAria(db::Table &materiali, qint64 padre, qint64 ordine)
{
    materiali.field(QStringLiteral("TIPO")).setInteger(1);
    materiali.field(QStringLiteral("MASSAVOLUMICA")).setDouble(1.3);
    materiali.field(QStringLiteral("PERMEABILITA1")).setDouble(193);
    materiali.field(QStringLiteral("RESISTENZAVAPORE")).setDouble(1);
    materiali.field(QStringLiteral("TIPOFORMULACONDENSA")).setInteger(0);
    materiali.field(QStringLiteral("PATTERN")).setInteger(22);
    materiali.field(QStringLiteral("CALORESPECIFICO")).setDouble(1008);
    materiali.field(QStringLiteral("SELEZIONATO")).setValue(0);
    materiali.field(QStringLiteral("PADRE")).setInteger(padre);
    materiali.field(QStringLiteral("ORDINE")).setInteger(ordine);
}

void AggiornaArchiviVersione502c()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kMateriali, QStringLiteral("VERSIONEARCHIVI")))
        return;
    AggiungiCampiMancanti(cartella, kMateriali, Campi({{{"VERSIONEARCHIVI"}, "ftString", 10}}));
    MostraMessaggio(QStringLiteral("Attenzione. E' necessario procedere all'aggiornamento degli archivi. Premere OK per proseguire"));
    const CursoreAttesa attesa;
    SessioneProgressBar sessione(false);
    const db::DatabasePtr archivi = DatabaseArchiviCondivisi();
    RiformulaCategorie(archivi, sessione.finestra());
    StratiAria(archivi);
    ConduttivitaDaAggiornamento(archivi, sessione.finestra());
}

void AggiornaArchiviVersione502i() { RegioneSeAssente("ABRUZZO", {"AQ", "CH", "PE", "TE"}); }

void AggiornaArchiviVersione502n()
{
    AllargaSeMisura(QStringLiteral("TEL"), 30, 60);
    AllargaSeMisura(QStringLiteral("TEL1"), 30, 60);
}

void AggiornaArchiviVersione502q()
{
    AggiungiCampiMancanti(CartellaArchiviCondivisi(), kSoggetti, Campi({{{"INFOAGGIUNTIVE"}, "ftMemo"}}));
    AllargaSeMisura(QStringLiteral("TECNICOORDINE"), 30, 50);
}
