#pragma once
// A new project for the tests of the compositions: its tables open, a templates and a print
// folder of its own, the result tables of a "last calculation" made empty in MEMORY for the
// tests to fill, and the composition document, opener and date of the test.

#include "templates_fixture.h"

#include "documents/templates/componi_documento.h"
#include "documents/templates/controllo_tx.h"
#include "documents/templates/stampa_documenti_form.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/richtext/document.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/memoria.h"
#include "support/progetto_modello.h"
#include "support/qt_applicazione.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

class ComponiDocumentoTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("documents_templates_tests"); }

    void SetUp() override
    {
        precedenti = os::programSettings();
        os::ProgramSettings s;
        s.TempPath = dir.filePath(QStringLiteral("temp"));
        s.SystemPath2015 = dir.filePath(QStringLiteral("archivi"));
        s.TestiPath = dir.filePath(QStringLiteral("testi"));
        s.StampePath = dir.filePath(QStringLiteral("stampe"));
        s.TipoWP = 2;
        for (const QString &c : {s.TempPath, s.TestiPath, s.StampePath})
            QDir().mkpath(c);
        CopiaDatabaseProva(schema::PercorsoArchivi(ProgettoModelloProva().archivi), schema::PercorsoArchivi(s.SystemPath2015));
        CopiaDatabaseProva(ProgettoModelloProva().archivi, s.SystemPath2015);  // CHIAVE and AUTOUPDATE
        const QString cartella = dir.filePath(QStringLiteral("temp/1"));
        CopiaDatabaseProva(ProgettoModelloProva().progetto, cartella);
        os::setProgramSettings(s);
        static int progressivo = 0;
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaComposizione%1").arg(++progressivo));
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        for (db::Table *t : {&pratica->DBISAMTableVERIFICHEMENSILI, &pratica->DBISAMTableVERIFICHEMENSILIRFC}) {
            schema::CreaMemoriaRisultatiMensili(t->tableName());
            t->open();
        }
        schema::CreaMemoriaVerificheLegge(pratica->DBISAMTableVERIFICHELEGGE.tableName());
        pratica->DBISAMTableVERIFICHELEGGE.open();
        opzioni.TX = &TX;
        opzioni.oggi = QDate(2024, 5, 15);
        opzioni.apri = [this](const QString &file, int tipo) { aperti.emplace_back(file, tipo); };
    }

    void TearDown() override
    {
        forma.reset();
        pratica->Rilascia();  // the result tables go with it
        os::setProgramSettings(precedenti);
    }

    db::DatabasePtr Lavoro() { return db::Database::openFolder(pratica->cArchivioPath); }
    qint64 Aggiungi(const char *tabella, ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QLatin1String(tabella), valori); }
    qint64 AggiungiMemoria(const QString &tabella, ValoriProva valori)
    {
        return AggiungiRigaProva(db::Database::memory(), tabella, valori);
    }
    static void Imposta(db::Table &t, ValoriProva valori)
    {
        t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    void ImpostaDati(ValoriProva valori)
    {
        pratica->DBISAMTableDATI.first();
        Imposta(pratica->DBISAMTableDATI, valori);
    }
    // The building row (the first EDIFICIO row of a new project).
    void ImpostaEdificio(ValoriProva valori)
    {
        db::Table e(Lavoro(), QStringLiteral("EDIFICIO"));
        e.open();
        e.first();
        Imposta(e, valori);
    }
    qint64 Edificio()
    {
        db::Table e(Lavoro(), QStringLiteral("EDIFICIO"));
        e.open();
        e.first();
        return e.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // A row of the project tree (a zone TIPO 1, a plant 10), with its IDUNICO back; the other
    // fields as given.
    qint64 Voce(int tipo, const char *nome, int ordine, ValoriProva altri = {})
    {
        const qint64 id = Aggiungi("EDIFICIO", {{"TIPO", tipo}, {"PADRE", Edificio()}, {"ORDINE", ordine},
                                                {"DESCRIZIONEBREVE", QString::fromUtf8(nome)}});
        if (altri.size() > 0) {
            db::Table e(Lavoro(), QStringLiteral("EDIFICIO"));
            e.open();
            e.locate(QStringLiteral("IDUNICO"), id);
            Imposta(e, altri);
        }
        return id;
    }
    qint64 Zona(const char *nome, int ordine, ValoriProva altri = {}) { return Voce(1, nome, ordine, altri); }
    // Removes rows of a project table (the new project's plant, say): a fixed SQL text.
    void Elimina(const char *sql) { db::Query(Lavoro(), QString::fromUtf8(sql)).exec(); }
    // A row of the heating (or cooling) monthly results of the whole system.
    void Risultato(db::Table &tabella, qint64 nodo, int ordine, int indice, const char *tipo, const char *descrizione,
                   double totale, const char *unita = "kWh", qint64 impianto = -1)
    {
        AggiungiRigaProva(tabella, {{"IDUNICOEDIFICIO", nodo}, {"ORDINE", ordine}, {"INDICE", indice},
                                    {"IDIMPIANTO", impianto}, {"TIPOCALCOLO", QString::fromUtf8(tipo)},
                                    {"DESCRIZIONE", QString::fromUtf8(descrizione)},
                                    {"UNITAMISURA", QLatin1String(unita)}, {"TOTALE", totale}});
    }
    void Verifica(int ordine, const char *tipo, const char *descrizione, double calcolato, double limite,
                  const char *unita, const char *esito)
    {
        AggiungiRigaProva(pratica->DBISAMTableVERIFICHELEGGE,
                          {{"ORDINE", ordine}, {"TIPOCALCOLO", QString::fromUtf8(tipo)},
                           {"DESCRIZIONE", QString::fromUtf8(descrizione)}, {"CALCOLATO", calcolato},
                           {"LIMITE", limite}, {"UNITA", QString::fromUtf8(unita)},
                           {"ESITO", QString::fromUtf8(esito)}, {"VISIBILE", true}});
    }

    // A template of the templates folder holding the paragraphs (a VEL document).
    QString Modello(const QString &nome, const QString &testo)
    {
        richtext::Document d;
        d.setSelText(testo);
        RecordPagina r;
        const QString file = QDir(os::programSettings().TestiPath).filePath(nome);
        EXPECT_TRUE(SalvaDocumentoTX(file, 0, {}, d, false, r));
        return file;
    }
    QString Componi(const QString &modello, db::Table *propria = nullptr)
    {
        return ComponiDocumento(*pratica, modello, propria, opzioni);
    }
    // The text that the template's paragraphs compose into, the document saved.
    QString Composto(const QString &testo, db::Table *propria = nullptr)
    {
        const QString file = Componi(Modello(QStringLiteral("Prova.vel"), testo), propria);
        EXPECT_FALSE(file.isEmpty());
        return TX.plainText();
    }

    // The variables of the project as a composition fills them (the form stays until the end).
    TStampaDocumentiForm &Variabili(const QString &modello = QStringLiteral("Relazione.vel"))
    {
        forma.reset();
        forma = std::make_unique<TStampaDocumentiForm>(*pratica, TX);
        forma->cTestoBase = modello;
        forma->dOggi = opzioni.oggi;
        CreaTabellaVariabili(*forma);
        CompilaVariabiliPratica(*forma);
        return *forma;
    }
    QString Testo(const char *nome)
    {
        if (!forma)
            Variabili();
        const auto t = TestoVariabile(*forma, QString::fromUtf8(nome));
        EXPECT_TRUE(t.has_value()) << nome;
        return t ? t->testo() : QString();
    }

    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    std::unique_ptr<Pratica> pratica;
    richtext::Document TX;
    OpzioniComposizione opzioni;
    std::vector<std::pair<QString, int>> aperti;
    std::unique_ptr<TStampaDocumentiForm> forma;
    RecordedMessages messaggi;
};
