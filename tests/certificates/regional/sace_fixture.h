#pragma once
// A new project in Bologna for the tests of the Emilia-Romagna (SACE) record: the general data of
// a calculated project, the project's QUADROSACE record and the result tables of a "last
// calculation" opened through the SACE context, which the tests fill row by row.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "support/progetto_certificato_prova.h"

class SaceTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto.reset();  // the 2015 certificate's own is not needed here
        ImpostaDati({{"COMUNE", QStringLiteral("BOLOGNA")}, {"SIGLA", QStringLiteral("BO")},
                     {"REGIONE", QStringLiteral("EMILIA ROMAGNA")}, {"UBICAZIONE", QStringLiteral("Via Irnerio 4\r\n2° piano")},
                     {"VOLUMELORDO", 600.0}, {"SUPERFICIEINVOLUCRO", 330.0}, {"TIPOVALUTAZIONE", 2},
                     {"TIPOINTERVENTO", QString()}, {"LATITUDINEGRADI", 44}, {"LATITUDINEPRIMI", 29}});
        sace = std::make_unique<ContestoSACE>(*pratica);
        sace->RiepilogaBilancio = [] {};
        sace->ApriRecord();
        sace->ApriTabelleRisultati();
    }
    void TearDown() override
    {
        sace.reset();
        CertificatoTest::TearDown();
    }

    db::Table &H() { return sace->DBISAMTableVERIFICHEMENSILITEMP; }
    db::Table &C() { return sace->DBISAMTableVERIFICHEMENSILIRFCTEMP; }
    db::Table &L() { return sace->DBISAMTableVERIFICHEMENSILIILLTEMP; }
    db::Table &T() { return sace->DBISAMTableVERIFICHEMENSILITRATEMP; }
    db::Field CampoSACE(const char *nome) { return sace->Campo(QLatin1String(nome)); }
    void ImpostaSACE(ValoriProva valori) { progetto_certificato_prova::Imposta(sace->Record, valori); }
    void VerificaSACE(const char *tipo, double calcolato)
    {
        AggiungiRigaProva(sace->DBISAMTableVERIFICHELEGGETEMP, {{"TIPOCALCOLO", QLatin1String(tipo)}, {"CALCOLATO", calcolato}});
    }
    qint64 ZonaSACE(ValoriProva valori) { return ZonaProva(valori, ++ordineZone); }
    qint64 GeneratoreSACE(ValoriProva valori) { return AggiungiRigaProva(Lavoro(), QStringLiteral("GENERATORE"), valori); }
    void RaccomandazioneSACE(ValoriProva valori) { AggiungiRigaProva(Lavoro(), QStringLiteral("RACCOMANDAZIONI"), valori); }

    std::unique_ptr<ContestoSACE> sace;
    int ordineZone = 100;
};
