/*
 * Binds the context to the QUADROSACE table and opens its five cursors on the results of the
 * project's last calculation.
 */
#include "certificates/regional/emilia_romagna/contesto_sace.h"

#include "certificates/documents/contesto_certificato.h"
#include "project/schema/memoria.h"

ContestoSACE::ContestoSACE(Pratica &pratica, qint64 zona)
    : ContestoRegionale(pratica, zona, QStringLiteral("QUADROSACE"))
{
}

void ContestoSACE::ApriTabelleRisultati()
{
    // The five cursors belong to Proprietario like the record, so the inherited ChiudiTabelle
    // closes them too, and this method must run again before they are read after that.
    ApriRisultatoUltimoCalcolo(fPraticaForm, DBISAMTableVERIFICHEMENSILITEMP, schema::prefisso::VERIFICA);
    ApriRisultatoUltimoCalcolo(fPraticaForm, DBISAMTableVERIFICHEMENSILIRFCTEMP, schema::prefisso::VERIFICARFC);
    ApriRisultatoUltimoCalcolo(fPraticaForm, DBISAMTableVERIFICHEMENSILIILLTEMP, schema::prefisso::VERIFICAILL);
    ApriRisultatoUltimoCalcolo(fPraticaForm, DBISAMTableVERIFICHEMENSILITRATEMP, schema::prefisso::VERIFICATRA);
    ApriRisultatoUltimoCalcolo(fPraticaForm, DBISAMTableVERIFICHELEGGETEMP, schema::prefisso::VERIFICALEGGE);
}
