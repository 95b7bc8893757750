#include "documents/datasheets/common/schede_multiple.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/routines/windows/elemento_infisso.h"
#include "calc/routines/envelope/struttura_da_strati.h"
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "common/messages.h"
#include "common/physics/condizioni_glaser.h"
#include "common/physics/elementi_progetto.h"
#include "common/tree_walks.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "documents/templates/cursore_attesa.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/output_file.h"
#include "platform/pdf/merge.h"
#include "platform/pdf/outline.h"
#include "project/document/avanzamento.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QFile>

#include <set>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");

bool Vuota(db::Table &t) { return !t.active() || t.isEmpty(); }

// Step 1: the transmittance checks the sheets read, by the regime of the application date.
void AggiornaVerificheTrasmittanze(Pratica &p)
{
    db::Table &dati = p.DBISAMTableDATI;
    if (Vuota(dati))
        return;
    QString regione;
    const int regime = DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate());
    if (regime == 192) {
        VerificaTrasmittanzeLimite(p, 1, false);
        VerificaTrasmittanzeLimite(p, 3, false);
        return;
    }
    const bool piemonte = regione.toUpper() == QLatin1String("PIEMONTE");
    for (int modo : {1, 2, 3})
        VerificaTrasmittanzeLimite(p, modo, piemonte);
}

// Whether the complete checks hold a transmittance check worth its sheet.
bool VerificheTrasmittanzePresenti(Pratica &p)
{
    db::Table &v = p.DBISAMTableVERIFICHELEGGE;
    if (Vuota(v))
        return false;
    const db::Bookmark qui = v.bookmark();
    bool presenti = false;
    for (v.first(); !v.eof() && !presenti; v.next()) {
        const auto si = [&v](const char *campo) { return v.fieldIndex(QLatin1String(campo)) >= 0 && v.field(QLatin1String(campo)).asBool(); };
        presenti = (si("VERIFICAULIM30") && !Vuota(p.DBISAMTableTRASMITTANZALIMITE30))
                   || (si("VERIFICAULIMDIVISORI") && !Vuota(p.DBISAMTableTRASMITTANZADIVISORI))
                   || (si("VERIFICAULIM") && (!Vuota(p.DBISAMTableTRASMITTANZALIMITE) || !Vuota(p.DBISAMTableTRASMITTANZAMEDIA)));
    }
    v.gotoBookmark(qui);
    return presenti;
}

// The work table of the conditions under which a structure is used, made empty.
void CreaZoneTemperature(const db::DatabasePtr &cartella)
{
    using db::FieldType;
    std::vector<db::FieldDef> campi{{QStringLiteral("CODICESTRUTTURA"), FieldType::String, 15, {}},
                                    {QStringLiteral("IDUNICOELEMENTO"), FieldType::Integer, 0, {}},
                                    {QStringLiteral("TEMPERATURAESTERNA"), FieldType::BCD, 2, {}},
                                    {QStringLiteral("TEMPERATURAINTERNA"), FieldType::BCD, 2, {}}};
    for (const char *mese : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
        for (const char *prefisso : {"GLASER_TEMP_", "GLASER_UMIDITA_", "GLASER_TEMPEXT_", "GLASER_UMIDITAEXT_"})
            campi.push_back({QLatin1String(prefisso) + QLatin1String(mese), FieldType::BCD, 2, {}});
    for (const auto &[nome, tipo, dimensione] :
         {std::tuple{"STRUTTURAINTERNA", FieldType::Boolean, 0}, std::tuple{"TIPOELEMENTO", FieldType::Integer, 0},
          std::tuple{"SOLAIOSUPERIORE", FieldType::Boolean, 0}, std::tuple{"UTILIZZOELEMENTO", FieldType::Integer, 0},
          std::tuple{"NOMEFILE", FieldType::Memo, 0}, std::tuple{"LARGHEZZAINFISSO", FieldType::BCD, 2},
          std::tuple{"ALTEZZAINFISSO", FieldType::BCD, 2}})
        campi.push_back({QLatin1String(nome), tipo, dimensione, {}});
    cartella->dropTableIfExists(QStringLiteral("ZONETEMPERATURE"));
    cartella->createTable(QStringLiteral("ZONETEMPERATURE"), campi,
                          {{QString(), QStringLiteral("CODICESTRUTTURA;IDUNICOELEMENTO"), true, true, false}});
}

class Lotto {
public:
    Lotto(Pratica &p, int tipo) : p_(p), tipo_(tipo), cartella_(db::Database::openFolder(p.cArchivioPath)) {}
    ~Lotto()
    {
        for (const QString &f : file_)
            QFile::remove(f);
        statusProgressBar().hideBar();
    }
    Lotto(const Lotto &) = delete;
    Lotto &operator=(const Lotto &) = delete;

    QString Esegui(const CalcoloSchedeMultiple &calcolo);

private:
    void Aggiungi(const QString &file)
    {
        if (!file.isEmpty())
            file_ << file;
    }
    void Avanza()
    {
        ++posizione_;
        statusProgressBar().setPosition(massimo_ > 0 ? std::min(100, posizione_ * 100 / massimo_) : 100);
    }
    int RigheStrutture();
    void SchedeVoci(const QStringList &chiavi, qsizetype inizio);
    void SchedeElementi();
    void SchedeTerreno();
    QString Unisci();

    Pratica &p_;
    int tipo_;
    db::DatabasePtr cartella_;
    QStringList file_;
    int posizione_ = 0, massimo_ = 0;
};

int Lotto::RigheStrutture()
{
    int n = 0;
    for (const char *nome : {"STRUTTUREV", "STRUTTUREH", "INFISSI", "PONTITERMICI"})
        if (cartella_->tableExists(QLatin1String(nome))) {
            db::Table t(cartella_, QLatin1String(nome));
            t.open();
            n += int(t.recordCount());
        }
    return n;
}

QString Lotto::Esegui(const CalcoloSchedeMultiple &calcolo)
{
    const CursoreAttesa clessidra;
    AggiornaVerificheTrasmittanze(p_);
    db::Table edificio(cartella_, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    QStringList chiavi;
    qsizetype inizio = 0;
    const bool omettiCondensa = !Vuota(p_.DBISAMTableDATI) && p_.DBISAMTableDATI.fieldIndex(QStringLiteral("OMETTICONDENSAVIDEO")) >= 0
                                && p_.DBISAMTableDATI.field(QStringLiteral("OMETTICONDENSAVIDEO")).asBool();
    switch (tipo_) {
    case SchedeVerificheComplete:
        if (calcolo && !calcolo(omettiCondensa))
            return {};
        ElencaDiscendenti(edificio, 1, chiavi);
        massimo_ = int(chiavi.size()) + RigheStrutture();
        break;
    case SchedeSistemaEdificioImpianto:
        if (calcolo && !calcolo(false))
            return {};
        chiavi << QStringLiteral("1");
        massimo_ = 1;
        break;
    case SchedeZoneVani:
        if (calcolo && !calcolo(false))
            return {};
        ElencaDiscendenti(edificio, 1, chiavi);
        inizio = 1;  // the building has its own batch
        massimo_ = int(chiavi.size()) - 1;
        break;
    case SchedeElementiDisperdenti: massimo_ = RigheStrutture(); break;
    case SchedeVerificaTrasmittanze:
        if (calcolo && !calcolo(false))
            return {};
        break;
    default: return {};
    }
    statusProgressBar().showBar();

    if (tipo_ <= SchedeZoneVani)
        SchedeVoci(chiavi, inizio);
    if (tipo_ == SchedeVerificheComplete && VerificheTrasmittanzePresenti(p_))
        Aggiungi(ApriStampaScheda(SchedaVerificaTrasmittanze, 0, &p_, false, false));
    if (tipo_ == SchedeVerificaTrasmittanze)
        Aggiungi(ApriStampaScheda(SchedaVerificaTrasmittanze, 0, &p_, false, false, true, false, false, -1, true));
    if (tipo_ == SchedeVerificheComplete || tipo_ == SchedeElementiDisperdenti) {
        SchedeElementi();
        SchedeTerreno();
    }
    return Unisci();
}

void Lotto::SchedeVoci(const QStringList &chiavi, qsizetype inizio)
{
    db::Table edificio(cartella_, QStringLiteral("EDIFICIO"));
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    for (qsizetype i = inizio; i < chiavi.size(); ++i) {
        if (edificio.findKey({chiavi[i].toLongLong()})) {
            const int tipo = int(edificio.field(QStringLiteral("TIPO")).asInteger());
            if (tipo != SchedaZonaNonServita)
                Aggiungi(ApriStampaScheda(tipo, edificio.field(kIdUnico).asInteger(), &p_, false, false));
        }
        Avanza();
    }
}

void Lotto::SchedeElementi()
{
    // the project window's tree follows nothing while the rows are visited
    db::Table &albero = p_.DBISAMTableEDIFICIO;
    const auto dopoScorrimento = std::exchange(albero.afterScroll, {});
    struct Riattacca {
        db::Table &t;
        std::function<void(db::Table &)> f;
        ~Riattacca() { db::restoreOnExit([&] { t.afterScroll = std::move(f); }); }
    } riattacca{albero, dopoScorrimento};

    db::Table elementi(cartella_, QStringLiteral("ELEMENTI"));
    elementi.setIndexFieldNames(kIdUnico);
    elementi.open();
    db::Table edificio(cartella_, QStringLiteral("EDIFICIO"));
    edificio.open();
    QStringList codiciSolai, usiSolai;
    ElencaSolaiUsati(codiciSolai, usiSolai, elementi);
    db::Table &dati = p_.DBISAMTableDATI;
    const double he = Vuota(dati) ? 25.0 : dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble();
    const ArchiviCalcolo archivi = ArchiviCalcoloPratica(p_);
    ContestoElementi contesto;
    contesto.archivi = &archivi;
    contesto.orientamento = p_.DBISAMTableORIENTAMENTO.active() ? &p_.DBISAMTableORIENTAMENTO : nullptr;

    const struct {
        const char *tabella;
        int tipo;
    } tabelle[] = {{"STRUTTUREV", SchedaStrutturaVerticale}, {"STRUTTUREH", SchedaStrutturaOrizzontale},
                   {"INFISSI", SchedaInfisso}, {"PONTITERMICI", SchedaPonteTermico}};
    for (const auto &t : tabelle) {
        if (!cartella_->tableExists(QLatin1String(t.tabella)))
            continue;
        db::Table strutture(cartella_, QLatin1String(t.tabella));
        strutture.open();
        const bool opaca = t.tipo == SchedaStrutturaVerticale || t.tipo == SchedaStrutturaOrizzontale;
        for (strutture.first(); !strutture.eof(); strutture.next()) {
            Avanza();
            if (opaca && !strutture.field(QStringLiteral("STRUTTURACALCOLATA")).asBool())
                continue;
            CreaZoneTemperature(cartella_);
            db::Table lavoro(cartella_, QStringLiteral("ZONETEMPERATURE"));
            lavoro.open();
            RaccogliCondizioniGlaser(p_.cArchivioPath, lavoro, strutture.field(QStringLiteral("CODICE")).asString(), codiciSolai,
                                     usiSolai);
            for (lavoro.first(); !lavoro.eof(); lavoro.next()) {
                const int uso = int(lavoro.field(QStringLiteral("UTILIZZOELEMENTO")).asInteger());
                if (uso == 2 || uso == 12)
                    continue;
                const qint64 elemento = lavoro.field(QStringLiteral("IDUNICOELEMENTO")).asInteger();
                const int tipo = int(lavoro.field(QStringLiteral("TIPOELEMENTO")).asInteger());
                if (!elementi.locate(kIdUnico, elemento))
                    continue;
                if (opaca)
                    CalcolaStrutturaDaStrati(strutture, &elementi, &edificio, he, Vuota(dati) ? nullptr : &dati, nullptr, nullptr);
                else if (t.tipo == SchedaInfisso)
                    CalcolaElementoInfisso(strutture, &elementi, edificio, he, dati.field(QStringLiteral("TEMPERATURA")).asDouble(),
                                           int(dati.field(QStringLiteral("LATITUDINEGRADI")).asInteger()),
                                           int(dati.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()), &dati, contesto,
                                           QString(), 0.0);
                for (db::Table *r : {&elementi, &strutture})
                    if (r->editing())
                        r->post();
                const bool igrometrica = opaca && !lavoro.field(QStringLiteral("STRUTTURAINTERNA")).asBool();
                Aggiungi(ApriStampaScheda(tipo, elemento, &p_, igrometrica, false, false,
                                          lavoro.field(QStringLiteral("SOLAIOSUPERIORE")).asBool(), false, uso));
            }
        }
    }
    if (p_.DBISAMTableELEMENTI.active())
        p_.DBISAMTableELEMENTI.refresh();
}

void Lotto::SchedeTerreno()
{
    if (!cartella_->tableExists(QStringLiteral("TERRENO")))
        return;
    db::Table terreno(cartella_, QStringLiteral("TERRENO"));
    terreno.open();
    std::set<QString> pareti, solai;
    for (terreno.first(); !terreno.eof(); terreno.next()) {
        Aggiungi(ApriStampaScheda(SchedaTerreno, terreno.field(kIdUnico).asInteger(), &p_, false, false));
        for (const auto &[campo, codici] : {std::pair{"CODICEPARETE", &pareti}, std::pair{"CODICESOLAIO", &solai}})
            if (terreno.fieldIndex(QLatin1String(campo)) >= 0 && !terreno.field(QLatin1String(campo)).asString().isEmpty())
                codici->insert(terreno.field(QLatin1String(campo)).asString());
    }
    // The ground's structures that no element of the project uses come from the shared archives.
    db::Table elementi(cartella_, QStringLiteral("ELEMENTI"));
    elementi.open();
    const auto usata = [&elementi](const QString &codice) { return elementi.locate(QStringLiteral("CODICESTRUTTURA"), codice); };
    const db::DatabasePtr archivi = db::Database::openFolder(CartellaDatiScheda(nullptr));
    for (const auto &[codici, tabella, tipo] : {std::tuple{&pareti, "STRUTTUREV", int(SchedaStrutturaVerticale)},
                                                std::tuple{&solai, "STRUTTUREH", int(SchedaStrutturaOrizzontale)}}) {
        if (!archivi->tableExists(QLatin1String(tabella)))
            continue;
        db::Table archivio(archivi, QLatin1String(tabella));
        archivio.open();
        for (const QString &codice : *codici)
            if (!usata(codice) && archivio.locate(QStringLiteral("CODICE"), codice))
                Aggiungi(ApriStampaScheda(tipo, archivio.field(kIdUnico).asInteger(), nullptr, false, false));
    }
}

QString Lotto::Unisci()
{
    if (file_.isEmpty()) {
        MostraMessaggio(QStringLiteral("Nessuna scheda da stampare: il documento non contiene voci di questo tipo"));
        return {};
    }
    const QString uscita = NomeDocumentoUnivoco(CartellaStampe() + QLatin1Char('/') + TitoloSchedeMultiple(tipo_),
                                                QStringLiteral("PDF"), true, false);
    if (file_.size() == 1) {
        try {
            os::copyWholeFile(file_.front(), uscita);
        } catch (const os::WriteError &e) {
            throw pdf::Error(e.message());
        }
    } else {
        pdf::MergeFiles(file_, uscita, TitoloSchedeMultiple(tipo_));
    }
    statusProgressBar().hideBar();
    VisualizzaStampa(uscita);
    return uscita;
}

} // namespace

QString TitoloSchedeMultiple(int tipo)
{
    switch (tipo) {
    case SchedeVerificheComplete: return QStringLiteral("Verifiche complete");
    case SchedeSistemaEdificioImpianto: return QStringLiteral("Scheda generatore");
    case SchedeZoneVani: return QStringLiteral("Schede zone e relativi vani");
    case SchedeElementiDisperdenti: return QStringLiteral("Schede elementi disperdenti");
    case SchedeVerificaTrasmittanze: return QStringLiteral("Verifica trasmittanze");
    default: return QString();
    }
}

QString StampaSchedeMultiple(Pratica &pratica, int tipo, const CalcoloSchedeMultiple &calcolo)
{
    Lotto lotto(pratica, tipo);
    return lotto.Esegui(calcolo);
}
