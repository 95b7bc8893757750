#include "documents/datasheets/common/schede_pennalo_form.h"

#include "documents/datasheets/common/archivio_elemento.h"
#include "documents/datasheets/common/contenuto_scheda.h"
#include "documents/datasheets/project_elements/sistema_edificio_impianto.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "documents/datasheets/common/tempo_reale_sospeso.h"
#include "documents/templates/controllo_tx.h"
#include "documents/templates/cursore_attesa.h"
#include "documents/templates/stampa_documenti_form.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "project/document/visualizza_stampa.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"

#include <QDir>

namespace {

constexpr int kMarginePagina = 1120;  // twips, on every side

// The document's name in the print folder by print kind; empty for a kind that has none.
QString NomeDocumentoComposto(int tipoStampa)
{
    switch (tipoStampa) {
    case ComposizioneVerificheComplete: return QStringLiteral("VERIFICHE COMPLETE");
    case ComposizioneSistemaEdificioImpianto: return QStringLiteral("SCHEDA GENERATORE");
    case ComposizioneZona: return QStringLiteral("SCHEDA ZONA");
    case ComposizioneElemento: return QStringLiteral("SCHEDA ELEMENTO");
    case ComposizioneVano: return QStringLiteral("SCHEDA VANO");
    default: return {};
    }
}

} // namespace

TStSchedePennaloForm::TStSchedePennaloForm(richtext::Document *documento)
    : proprio_(documento ? nullptr : std::make_unique<richtext::Document>()), TX(documento ? *documento : *proprio_)
{
}

TStSchedePennaloForm::~TStSchedePennaloForm()
{
    db::restoreOnExit([&] {
        for (db::Table *t : {&DBISAMTableSTRUTTURE, &DBISAMTableSTRATISTRUTTURE, &DBISAMTableINFISSI, &DBISAMTablePONTITERMICI,
                             &DBISAMTableEDIFICIO, &DBISAMTableELEMENTI, &DBISAMTable1, &DBISAMTable2, &DBISAMTable3,
                             &DBISAMTable4, &DBISAMTable5, &DBISAMTable6, &DBISAMTableCONDENSEANNUALI,
                             &DBISAMTableVERIFICHEMENSILI, &DBISAMTableGENERATORE, &DBISAMTableVERIFICHELEGGE,
                             &DBISAMTableVERIFICHEMENSILIRFC, &DBISAMTableVERIFICHEMENSILIILL, &DBISAMTableVERIFICHEMENSILITRA})
            t->close();
    });
}

void TStSchedePennaloForm::EseguiComponiSchede()
{
    const QString nome = NomeDocumentoComposto(nTipoStampa);
    if (nome.isEmpty())
        return;
    const CursoreAttesa clessidra;
    TX.clear();
    PreparaControlliTX(TX, nTipoStampa == ComposizioneElemento);
    richtext::PageSetup pagina = TX.page();
    pagina.left = pagina.right = pagina.top = pagina.bottom = kMarginePagina;
    TX.setPage(pagina);
    nAreaStampa = pagina.width - pagina.right - pagina.left;
    TX.setSelStart(0);

    ComponiSchedePerTipo();

    const QString file = NomeDocumentoUnivoco(CartellaStampe() + QLatin1Char('/') + nome,
                                              EstensioneDocumentoComposto(os::programSettings().TipoWP), true, false);
    RecordPagina record;
    if (!SalvaDocumentoTX(file, 0, {}, TX, false, record))
        return;  // reported by the save; there is nothing to open
    VisualizzaStampa(file);
    cResult = file;
}

void TStSchedePennaloForm::ComponiSchedePerTipo()
{
    CalcoliRealTimeSospesi sospesi(fPraticaForm);
    if (fPraticaForm)
        db::withWriteBack(fPraticaForm->DBISAMTableDATI, [this] { ComponiSchede(); }, [&] { sospesi.Riprendi(); });
    else
        ComponiSchede();
}

void TStSchedePennaloForm::ComponiSchede()
{
    switch (nTipoStampa) {
    case ComposizioneVerificheComplete: ComponiVerificheComplete(); break;
    case ComposizioneSistemaEdificioImpianto:
        ComponiCaratteristicheImpianto(kEdificioIntero);
        InserisciInterruzionePagina();
        ComponiCaratteristicheGeneratore(nIDUnico);
        break;
    case ComposizioneZona: ComponiCaratteristicheZona(nIDUnico); break;
    case ComposizioneElemento:
        switch (nTipo) {
        case 3:
        case 4: ComponiCaratteristicheTermiche(nIDUnico, nTipo, false); break;
        case 5: ComponiCaratteristicheInfisso(nIDUnico); break;
        case 6: ComponiCaratteristichePonteTermico(nIDUnico); break;
        default: break;
        }
        break;
    case ComposizioneVano: ComponiCaratteristicheVano(nIDUnico); break;
    default: break;
    }
}

std::optional<db::Field> TStSchedePennaloForm::PosizionaStrutturaElemento(db::Table &elemento, const QString &campo)
{
    return CampoArchivioDiElemento(DBISAMTableSTRUTTURE, elemento, campo);
}

QString TStSchedePennaloForm::FormattaCampoNumerico(const db::Field &campo, bool zeroVuoto, bool togliZeri)
{
    return TestoCampoFormattato(campo, zeroVuoto, togliZeri);
}

QString TStSchedePennaloForm::DescrizioneBreveVano(qint64 chiave, const QString &testo) const
{
    db::Table edificio(db::Database::openFolder(cDatabaseName), QStringLiteral("EDIFICIO"));
    edificio.open();
    const auto nome = edificio.lookup(QStringLiteral("IDUNICO"), chiave, QStringLiteral("DESCRIZIONEBREVE"));
    return nome ? nome->toString() : testo;
}

QString ComponiSchedeElemento(int nTipo, int nTipoStampa, qint64 nIDUnico, Pratica *pratica, FinestraProgetto *finestra,
                              bool lStampaIgrometrica, bool lStrutturaHSuperiore, bool lElementoInterno,
                              int nApplicazioneElemento, richtext::Document *documento)
{
    const auto form = std::make_unique<TStSchedePennaloForm>(documento);
    form->nTipo = nTipo;
    form->nTipoStampa = nTipoStampa;
    form->nIDUnico = nIDUnico;
    form->fPraticaForm = pratica;
    form->fFinestra = finestra;
    form->lStampaIgrometrica = lStampaIgrometrica;
    form->lStrutturaHSuperiore = lStrutturaHSuperiore;
    form->lElementoInterno = lElementoInterno;
    form->nApplicazioneElemento = nApplicazioneElemento;
    form->cDatabaseName = CartellaDatiScheda(pratica);
    form->EseguiComponiSchede();
    return form->cResult;
}
