// The tables each sheet kind reads, opened and positioned before the report runs.

#include "documents/datasheets/common/stampa_scheda_form.h"

#include "documents/datasheets/project_elements/tabelle_risultati.h"

#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <stdexcept>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kCodice = QStringLiteral("CODICE");
const QString kCodiceStruttura = QStringLiteral("CODICESTRUTTURA");

} // namespace

void TStampaSchedaForm::ApriTabella(db::Table &tabella, const QString &nome)
{
    tabella.close();
    tabella.setDatabaseName(cDatabaseName);
    tabella.setTableName(nome);
    tabella.open();
}

// ELEMENTI on the item, when the folder has it (a project); false for the archives.
bool TStampaSchedaForm::ApriElemento()
{
    if (!db::Database::folderHasTable(cDatabaseName, QStringLiteral("ELEMENTI")))
        return false;
    ApriTabella(DBISAMTableELEMENTI, QStringLiteral("ELEMENTI"));
    DBISAMTableELEMENTI.locate(kIdUnico, nIDUnico);
    return true;
}

void TStampaSchedaForm::ImpostaTabelle()
{
    switch (nTipo) {
    case SchedaSistemaEdificioImpianto: {
        if (!fPraticaForm)
            throw std::runtime_error("La scheda del sistema edificio-impianto richiede una pratica aperta");
        LegaRisultatiSistema(*fPraticaForm, {DBISAMTableVERIFICHELEGGE, DBISAMTableVERIFICHEMENSILI, DBISAMTableVERIFICHEMENSILIRFC,
                                             DBISAMTableVERIFICHEMENSILIILL, DBISAMTableVERIFICHEMENSILITRA});
        ApriTabella(DBISAMTableGENERATORE, QStringLiteral("GENERATORE"));
        cSottoTitolo.clear();
        break;
    }
    case SchedaZona:
    case SchedaVano:
        ApriTabella(DBISAMTableGENERATORE, QStringLiteral("GENERATORE"));
        ApriTabella(DBISAMTableELEMENTI, QStringLiteral("ELEMENTI"));
        DBISAMTableELEMENTI.setRange({nIDUnico}, {nIDUnico});  // the room's elements: IDVANO leads the index
        ApriTabella(DBISAMTableEDIFICIO, QStringLiteral("EDIFICIO"));
        DBISAMTableEDIFICIO.locate(kIdUnico, nIDUnico);
        cSottoTitolo = nTipo == SchedaZona ? QStringLiteral("Caratteristiche della zona") : QStringLiteral("Caratteristiche del vano");
        break;
    case SchedaStrutturaVerticale:
    case SchedaStrutturaOrizzontale: {
        const bool verticale = nTipo == SchedaStrutturaVerticale;
        const bool elemento = ApriElemento();
        ApriTabella(DBISAMTableSTRUTTURE, verticale ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH"));
        if (elemento)
            DBISAMTableSTRUTTURE.locate(kCodice, DBISAMTableELEMENTI.field(kCodiceStruttura).value());
        else
            DBISAMTableSTRUTTURE.locate(kIdUnico, nIDUnico);
        if (lStampaIgrometrica)
            lStampaIgrometrica = DBISAMTableSTRUTTURE.field(QStringLiteral("TIPOLOGIA")).asString().toUpper() != QLatin1String("PORTA")
                                 && !lElementoInterno;
        ApriTabella(DBISAMTableSTRATISTRUTTURE, verticale ? QStringLiteral("STRATISTRUTTUREV") : QStringLiteral("STRATISTRUTTUREH"));
        const QVariant struttura = DBISAMTableSTRUTTURE.field(kIdUnico).value();
        DBISAMTableSTRATISTRUTTURE.setRange({struttura}, {struttura});
        if (elemento) {
            DBISAMTableEDIFICIO.setIndexName(QStringLiteral("CodIndex"));
            ApriTabella(DBISAMTableEDIFICIO, QStringLiteral("EDIFICIO"));
        }
        cSottoTitolo = QStringLiteral("Caratteristiche termiche della struttura");
        break;
    }
    case SchedaInfisso:
        ImpostaInfisso(ApriElemento());
        break;
    case SchedaPonteTermico: {
        const bool elemento = ApriElemento();
        ApriTabella(DBISAMTablePONTITERMICI, QStringLiteral("PONTITERMICI"));
        if (elemento)
            DBISAMTablePONTITERMICI.locate(kCodice, DBISAMTableELEMENTI.field(kCodiceStruttura).value());
        else
            DBISAMTablePONTITERMICI.locate(kIdUnico, nIDUnico);
        cSottoTitolo = QStringLiteral("Caratteristiche del ponte termico");
        break;
    }
    case SchedaVerificaTrasmittanze:
        cSottoTitolo = QStringLiteral("Verifica trasmittanza limite");
        break;
    case SchedaTerreno:
        ApriTabella(DBISAMTableTERRENO, QStringLiteral("TERRENO"));
        DBISAMTableTERRENO.locate(kIdUnico, nIDUnico);
        cSottoTitolo = QStringLiteral("Caratteristiche scambio termico verso il terreno");
        break;
    default: break;
    }
}

void TStampaSchedaForm::ImpostaInfisso(bool elementoAperto)
{
    ApriTabella(DBISAMTableINFISSI, QStringLiteral("INFISSI"));
    if (elementoAperto)
        DBISAMTableINFISSI.locate(kCodice, DBISAMTableELEMENTI.field(kCodiceStruttura).value());
    else
        DBISAMTableINFISSI.locate(kIdUnico, nIDUnico);
    const bool calcolato = DBISAMTableINFISSI.field(QStringLiteral("INFISSOCALCOLATO")).asBool();
    cSottoTitolo = calcolato ? QStringLiteral("Caratteristiche dell'infisso")
                             : QStringLiteral("Caratteristiche dell'infisso (dati forniti dal produttore)");
    if (db::Database::folderHasTable(cDatabaseName, QStringLiteral("EDIFICIO"))) {
        DBISAMTableEDIFICIO.setIndexName(QStringLiteral("CodIndex"));
        ApriTabella(DBISAMTableEDIFICIO, QStringLiteral("EDIFICIO"));
    }
    if (fPraticaForm && calcolato && elementoAperto && !DBISAMTableELEMENTI.isEmpty()
        && DBISAMTableELEMENTI.field(kIdUnico).asInteger() == nIDUnico && !DBISAMTableINFISSI.isEmpty()
        && DBISAMTableINFISSI.field(kCodice).asString() == DBISAMTableELEMENTI.field(kCodiceStruttura).asString())
        RicalcolaInfissoInMemoria();
}

// The window of the element computed for this print on copies in MEMORY, which the sheet then
// reads: the project's own rows stay as they are.
void TStampaSchedaForm::RicalcolaInfissoInMemoria()
{
    infissoInMemoria_.Ricalcola(*fPraticaForm, DBISAMTableINFISSI, DBISAMTableELEMENTI, DBISAMTableEDIFICIO);
}
