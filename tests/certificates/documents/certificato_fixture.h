#pragma once
// A new project with its certificate context open, for the tests of the 2015 certificates:
// the result tables of a "last calculation" are made empty and filled row by row by the tests,
// as are the energy balance and the fuel summary (the context does not rebuild them here).
// The templates are those of the sources.

#include "certificates/documents/contesto_certificato.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/schema/archivi.h"
#include "support/progetto_modello.h"
#include "support/qt_applicazione.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class CertificatoTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests"); }

    void SetUp() override
    {
        precedenti = os::programSettings();
        os::ProgramSettings s;
        s.TempPath = dir.filePath(QStringLiteral("temp"));
        s.SystemPath2015 = dir.filePath(QStringLiteral("archivi"));
        s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
        QDir().mkpath(s.TempPath);
        CopiaDatabaseProva(schema::PercorsoArchivi(ProgettoModelloProva().archivi), schema::PercorsoArchivi(s.SystemPath2015));
        const QString cartella = dir.filePath(QStringLiteral("temp/1"));
        CopiaDatabaseProva(ProgettoModelloProva().progetto, cartella);
        os::setProgramSettings(s);
        static int progressivo = 0;
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaCertificato%1").arg(++progressivo));
        pratica->cArchivioPath = cartella;
        pratica->ApriTabelleArchivio();
        pratica->ApriTutto();
        for (const char *prefisso : {schema::prefisso::BILANCIOENERGETICO, schema::prefisso::RIEPILOGOCOMBUSTIBILI})
            if (const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica->NomeComponente());
                !db::Database::memory()->tableExists(nome)) {
                schema::CreaTabellaRisultati(QLatin1String(prefisso), pratica->NomeComponente());
                pratica->Proprietario.ownMemoryTable(nome);
            }
        contesto = std::make_unique<ContestoCertificato>(*pratica, kStampaAPE);
        contesto->RiepilogaBilancio = [] {};
        contesto->ApriTabelle();
    }

    void TearDown() override
    {
        contesto.reset();
        pratica->Rilascia();  // the result tables go with it
        os::setProgramSettings(precedenti);
    }

    // The installation's number of the software's conformity certificate.
    static void ImpostaNumeroCertificatoSoftware(const QString &numero)
    {
        os::ProgramSettings s = os::programSettings();
        s.NumeroCertificatoSoftware = numero;
        os::setProgramSettings(s);
    }
    db::DatabasePtr Lavoro() { return db::Database::openFolder(pratica->cArchivioPath); }
    db::Table &Record() { return contesto->DBISAMTableQUALIFICAZIONE; }
    db::Field Campo(const char *nome) { return contesto->Campo(QLatin1String(nome)); }
    void Imposta(ValoriProva valori)
    {
        db::Table &q = Record();
        q.edit();
        for (const auto &[campo, v] : valori)
            q.field(QLatin1String(campo)).setValue(v);
        q.post();
    }
    // The certificate record as the work folder holds it, without the context (appended when
    // there is none).
    void ImpostaRecordLavoro(ValoriProva valori)
    {
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        if (q.isEmpty())
            q.append();
        else
            q.edit();
        for (const auto &[campo, v] : valori)
            q.field(QLatin1String(campo)).setValue(v);
        q.post();
    }
    void ImpostaDati(ValoriProva valori)
    {
        db::Table &d = pratica->DBISAMTableDATI;
        d.first();
        d.edit();
        for (const auto &[campo, v] : valori)
            d.field(QLatin1String(campo)).setValue(v);
        d.post();
    }
    // A row of a monthly result table for the item, plant -1: its TOTALE and the reference
    // building's TOTALE_2021.
    void Risultato(db::Table &tabella, qint64 elemento, int codice, double totale, double riferimento = 0,
                   const char *unita = "kWh")
    {
        AggiungiRigaProva(tabella, {{"IDUNICOEDIFICIO", elemento}, {"ORDINE", codice}, {"IDIMPIANTO", -1},
                                    {"UNITAMISURA", QLatin1String(unita)}, {"TOTALE", totale},
                                    {"TOTALE_2021", riferimento}});
    }
    void Verifica(const char *tipo, double calcolato)
    {
        AggiungiRigaProva(contesto->DBISAMTableVERIFICHELEGGETEMP,
                          {{"TIPOCALCOLO", QLatin1String(tipo)}, {"CALCOLATO", calcolato}});
    }
    // A heated zone below the building (EDIFICIO TIPO 1, ORDINE as given) with the values; its
    // net floor area is added to the building's, as the calculation leaves it.
    qint64 ZonaProva(ValoriProva valori, int ordine = 1)
    {
        db::Table t(Lavoro(), QStringLiteral("EDIFICIO"));
        t.open();
        const qint64 id = AggiungiRigaProva(t, {{"PADRE", 1}, {"ORDINE", ordine}, {"TIPO", 1}});
        t.locate(QStringLiteral("IDUNICO"), id);
        t.edit();
        double superficie = 0;
        for (const auto &[campo, v] : valori) {
            t.field(QLatin1String(campo)).setValue(v);
            if (QLatin1String(campo) == QLatin1String("SUPERFICIENETTA"))
                superficie = v.toDouble();
        }
        t.post();
        // the building's floor area is the sum of its zones', as the calculation leaves it
        t.locate(QStringLiteral("IDUNICO"), 1);
        t.edit();
        t.field(QStringLiteral("SUPERFICIENETTA")).setDouble(t.field(QStringLiteral("SUPERFICIENETTA")).asDouble() + superficie);
        t.post();
        return id;
    }
    qint64 AggiungiZona(ValoriProva valori) { return ZonaProva(valori, 1); }
    void AggiungiGeneratore(ValoriProva valori) { AggiungiRigaProva(Lavoro(), QStringLiteral("GENERATORE"), valori); }
    qint64 Riga(const QString &tabella, ValoriProva valori)
    {
        return AggiungiRigaProva(db::Database::memory(), tabella, valori);
    }

    QTemporaryDir dir;
    os::ProgramSettings precedenti;
    std::unique_ptr<Pratica> pratica;
    std::unique_ptr<ContestoCertificato> contesto;
};
