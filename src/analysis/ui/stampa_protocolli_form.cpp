/*
 * Sets up each scoring window by handing the base class a protocol description and the routine
 * that gathers its data, then shows it modally from the stack.
 */
#include "analysis/ui/stampa_protocolli_form.h"

#include "analysis/protocols/preleva_dati_protocollo.h"
#include "analysis/protocols/protocollo.h"

// The leading :: picks the free function; inside the class the bare name would find the member
// PrelevaDatiITACA instead.
TStampaProtocolloITACAForm::TStampaProtocolloITACAForm(Pratica &pratica, QWidget *parent)
    : FinestraProtocollo(pratica, ProtocolloITACA(), &::PrelevaDatiITACA, parent)
{
    setObjectName(QStringLiteral("StampaProtocolloITACAForm"));
}

TStampaProtocolloVEAITACAForm::TStampaProtocolloVEAITACAForm(Pratica &pratica, QWidget *parent)
    : FinestraProtocollo(pratica, ProtocolloVEAITACA(), &::PrelevaDatiVEAITACA, parent)
{
    setObjectName(QStringLiteral("StampaProtocolloVEAITACAForm"));
}

void ApriStampaProtocolloITACA(Pratica &pratica, QWidget *parent)
{
    TStampaProtocolloITACAForm f(pratica, parent);
    f.exec();
}

void ApriStampaProtocolloVEAITACA(Pratica &pratica, QWidget *parent)
{
    TStampaProtocolloVEAITACAForm f(pratica, parent);
    f.exec();
}
