#pragma once
// The two scoring windows: "Prospetto riassuntivo Protocollo ITACA " on the project's ITACA
// record and the VEA ITACA 2011 energy module of Friuli Venezia Giulia on its VEAITACA record.

#include "analysis/ui/finestra_protocollo.h"

class TStampaProtocolloITACAForm : public FinestraProtocollo {
    Q_OBJECT
public:
    explicit TStampaProtocolloITACAForm(Pratica &pratica, QWidget *parent = nullptr);

    db::Table &DBISAMTableITACA = DBISAMTable;
    void PrelevaDatiITACA(bool sovrascrivi) { PrelevaDati(sovrascrivi); }
    void AgganciaEventiITACA(bool aggancia) { AgganciaEventi(aggancia); }
};

class TStampaProtocolloVEAITACAForm : public FinestraProtocollo {
    Q_OBJECT
public:
    explicit TStampaProtocolloVEAITACAForm(Pratica &pratica, QWidget *parent = nullptr);

    db::Table &DBISAMTableVEAITACA = DBISAMTable;
    void PrelevaDatiVEAITACA(bool sovrascrivi) { PrelevaDati(sovrascrivi); }
    void AgganciaEventiVEAITACA(bool aggancia) { AgganciaEventi(aggancia); }
    void AggiornaUnitaVEAITACA() { AggiornaUnita(); }
};

// Each window shown modally on the project, then freed.
void ApriStampaProtocolloITACA(Pratica &pratica, QWidget *parent = nullptr);
void ApriStampaProtocolloVEAITACA(Pratica &pratica, QWidget *parent = nullptr);
