// The export window over a synchronised plan of three rooms (two of them the parts of a combined
// room): the floor and ceiling check of "Avanti >", the structure and height checks of "Fine",
// the structure buttons, the multiple assignment, the description shared by a combined room,
// "Esci" writing nothing into the project, the export and its completion; and the dialog of the
// multiple assignment.

#include "pianta_vani.h"
#include "pratica_planimetria.h"

#include <gtest/gtest.h>

#include "cad/base/messaggi.h"
#include "cad/building/controlli_esportazione.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "platform/ui/db_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using namespace cad;

struct FinestraEsportazione : ::testing::Test {
    prova::PraticaPlanimetria pratica;
    prova::PiantaVani p;
    RisposteRegistrate risposte;
    UsaMessaggi legame{risposte};
    ServiziEsportazione servizi;
    QStringList chiamate;
    std::map<int, QString> scelte;  // the picker's answer by kind
    std::unique_ptr<TFinEsportaQVN> w;

    void SetUp() override
    {
        prova::PiantaTreVani(p);
        const EsitoSincronizzazione esito = SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno());
        ASSERT_TRUE(esito.Riuscita);
        servizi.Cartelle = {pratica.lavoro, pratica.radice};
        servizi.MostraVano = [this](int id) { chiamate << QStringLiteral("vano %1").arg(id); };
        servizi.Salva = [this] {
            chiamate << QStringLiteral("salva");
            return true;
        };
        servizi.Trasmetti = [this] { chiamate << QStringLiteral("trasmetti"); };
        servizi.ChiudiDisegno = [this] { chiamate << QStringLiteral("chiudi"); };
        servizi.ModalitaModifica = [this] { chiamate << QStringLiteral("modifica"); };
        SelezionaStrutturaProva = [this](int tipo) { return scelte[tipo]; };
        w = std::make_unique<TFinEsportaQVN>(servizi, pratica.tavola, pratica.zona);
        w->FormShow();
    }
    void TearDown() override
    {
        w.reset();
        SelezionaStrutturaProva = nullptr;
        ApriAssegnamentoMultiploProva = nullptr;
    }
    QStringList testi() const
    {
        QStringList t;
        for (const Messaggio &m : risposte.mostrati)
            t << m.testo;
        return t;
    }
    std::map<QString, QStringList> progetto() const
    {
        std::map<QString, QStringList> f;
        for (const char *t : {"EDIFICIO", "ELEMENTI", "ILLUMINAZIONE"})
            f[QLatin1String(t)] = pratica.fotografia(QLatin1String(t));
        return f;
    }
    // Every slot of the dialog's page given by the assignment, "~" for the others.
    void assegna(std::map<int, QString> valori)
    {
        ApriAssegnamentoMultiploProva = [valori](int, QStringList &slot) {
            for (QString &s : slot)
                s = QStringLiteral("~");
            for (const auto &[k, v] : valori)
                slot[k] = v;
            return true;
        };
        w->SpeedButtonASSEGNAMENTOMULTIPLOClick();
    }
    bool vaiA(int tipo)
    {
        db::Table &t = w->DBISAMTablePLANIMETRIE;
        return t.locate(QStringLiteral("TIPO"), QString::number(tipo));
    }
};

TEST_F(FinestraEsportazione, AvantiChiedeISolaiFineLeStruttureEPoiEsporta)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Esportazione elementi in Quovara Certificazione Energetica"));
    EXPECT_EQ(w->Pagina(), 1);
    EXPECT_EQ(w->DBISAMTablePLANIMETRIE.recordCount(), 3);  // the living room and the two parts
    EXPECT_TRUE(w->BtOK->isEnabled());
    EXPECT_FALSE(w->BtIndietro->isVisibleTo(w.get()));
    EXPECT_TRUE(chiamate.contains(QStringLiteral("vano %1").arg(w->DBISAMTablePLANIMETRIE.field(QStringLiteral("IDENTITA")).asInteger())));

    w->BtOKClick();
    EXPECT_EQ(testi(), QStringList{QString::fromUtf8(kMessaggioSolaiMancanti)});
    EXPECT_EQ(w->Pagina(), 1);

    // Slabs for every room at once; the living room on the ground then needs no floor.
    assegna({{1, QStringLiteral("ARC.SOL.501")}, {2, QStringLiteral("-1")}, {3, QStringLiteral("ARC.SOL.501")}, {4, QStringLiteral("-1")}});
    ASSERT_TRUE(w->DBISAMTablePLANIMETRIE.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Soggiorno")));
    w->ComboConfineInf->setCurrentIndex(w->ComboConfineInf->findData(confine::SuTerreno));
    emit w->ComboConfineInf->activated(w->ComboConfineInf->currentIndex());
    w->PulsanteStruttura(QStringLiteral("SOLAIOINF"), false);  // a cancelled picker stores nothing
    w->BtOKClick();
    ASSERT_EQ(w->Pagina(), 2);
    EXPECT_EQ(w->BtOK->text(), QStringLiteral("Fine"));
    EXPECT_TRUE(w->BtIndietro->isVisibleTo(w.get()));
    EXPECT_EQ(w->DBISAMTablePLANIMETRIE.recordCount(), int(pratica.righe().size()) - 2);  // the parts are hidden

    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith(QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli "
                                                      "elementi abbiano una struttura associata\n\n- Muro esterno, ")));
    EXPECT_EQ(w->Pagina(), 2);

    assegna({{0, QStringLiteral("ARC.STR.501")}, {2, QStringLiteral("ARC.STR.501")}, {3, QStringLiteral("ARC.STR.504")},
             {4, QStringLiteral("ARC.INF.501")},
             {5, QStringLiteral("ARC.STR.502")}, {6, QStringLiteral("ARC.STR.503")}, {8, QStringLiteral("0")}});
    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].endsWith(QStringLiteral(" (altezza cassonetto)\n"))) << testi()[0].toStdString();
    assegna({{8, QStringLiteral("0.30")}});
    risposte.mostrati.clear();
    const auto prima = progetto();
    w->BtOKClick();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(w->Esportato);
    EXPECT_TRUE(w->Terreno);
    EXPECT_NE(progetto(), prima);
    EXPECT_EQ(pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola).size(), 2u);

    chiamate.clear();
    CompletaEsportazione(servizi, w->Terreno);
    EXPECT_EQ(chiamate, (QStringList{QStringLiteral("vano 0"), QStringLiteral("salva"), QStringLiteral("trasmetti"), QStringLiteral("chiudi")}));
    EXPECT_EQ(testi(), (QStringList{MessaggioVaniSuTerreno(QStringLiteral("Quovara Certificazione Energetica")),
                                    QStringLiteral("Esportazione completata con successo!")}));
    EXPECT_FALSE(db::Database::memory()->tableExists(QLatin1String(kTabellaPlanimetrieTemp)));
}

TEST_F(FinestraEsportazione, TheRefusalNamesTheKindsWithoutStructureAndOpensTheirPicker)
{
    assegna({{1, QStringLiteral("ARC.SOL.501")}, {3, QStringLiteral("ARC.SOL.501")}});
    w->BtOKClick();
    ASSERT_EQ(w->Pagina(), 2);
    std::vector<int> chieste;
    SelezionaStrutturaProva = [&](int tipo) {
        chieste.push_back(tipo);
        return scelte[tipo];
    };
    scelte[tipo_scelta::Muri] = QStringLiteral("ARC.STR.501\tMuro");
    scelte[tipo_scelta::Porte] = QStringLiteral("ARC.STR.504\tPorta");
    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains(QStringLiteral("\nElementi senza struttura: muri esterni, "))) << testi()[0].toStdString();
    EXPECT_EQ(w->Pagina(), 2);
    ASSERT_FALSE(chieste.empty());
    EXPECT_EQ(chieste.front(), tipo_scelta::Muri);
    // Every kind whose picker answered has its structure; a cancelled one stops there.
    std::vector<int> restano = TipiSenzaStruttura(pratica.righe());
    for (int tipo : restano)
        EXPECT_TRUE(tipo == tipo_riga::Finestra || tipo == tipo_riga::Porta) << tipo;
    EXPECT_EQ(std::count(chieste.begin(), chieste.end(), tipo_scelta::Infissi), restano.empty() ? 0 : 1);
    scelte[tipo_scelta::Infissi] = QStringLiteral("ARC.INF.501\tFinestra");
    w->BtOKClick();
    EXPECT_TRUE(TipiSenzaStruttura(pratica.righe()).empty());
}

TEST_F(FinestraEsportazione, EsciNonScriveNullaNelProgettoMaTieneLeModifiche)
{
    const auto prima = progetto();
    db::Table &t = w->DBISAMTablePLANIMETRIE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Soggiorno")));
    t.edit();
    t.field(QStringLiteral("ALTEZZA")).setDouble(3.1);  // left pending: leaving posts it
    w->BtEsciClick();
    EXPECT_EQ(progetto(), prima);
    EXPECT_EQ(chiamate.back(), QStringLiteral("modifica"));
    bool trovato = false;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDENTIFICATIVOVANO == QLatin1String("Soggiorno")) {
            trovato = true;
            EXPECT_DOUBLE_EQ(r.ALTEZZA, 3.1);
        }
    EXPECT_TRUE(trovato);
}

TEST_F(FinestraEsportazione, LaDescrizioneDiUnaParteValePerIlVanoUnitoESoloInQuestaTavola)
{
    // A row of another plan that happens to carry the same combined identity.
    int unito = 0;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDVANOPADRE > 0)
            unito = r.IDVANOPADRE;
    ASSERT_GT(unito, 0);
    RigaPlanimetria altra;
    altra.IDTAVOLA = pratica.tavola + 1;
    altra.IDENTITA = unito;
    altra.TIPO = tipo_riga::Vano;
    altra.DESCRIZIONE = QStringLiteral("Altra tavola");
    db::Table tabella(pratica.db, QStringLiteral("PLANIMETRIE"));
    tabella.open();
    AggiungiRigaPlanimetria(tabella, altra);

    db::Table &t = w->DBISAMTablePLANIMETRIE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Cucina (parte 2)")));
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona cottura"));
    t.post();
    int rinominati = 0;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDENTITA == unito || r.IDVANOPADRE == unito) {
            ++rinominati;
            EXPECT_EQ(r.DESCRIZIONE, QStringLiteral("Zona cottura"));
        }
    EXPECT_EQ(rinominati, 3);
    EXPECT_EQ(LeggiRighePlanimetria(*pratica.db, QStringLiteral("PLANIMETRIE"), pratica.tavola + 1).at(0).DESCRIZIONE,
              QStringLiteral("Altra tavola"));
    EXPECT_EQ(t.field(QStringLiteral("IDENTIFICATIVOVANO")).asString(), QStringLiteral("Cucina (parte 2)"));
}

TEST_F(FinestraEsportazione, PulsantiDellaFinestraParapettoCassonettoEPonteTermico)
{
    w->DBISAMTablePLANIMETRIE.setFiltered(false);
    ASSERT_TRUE(vaiA(tipo_riga::Finestra));
    const auto riga = [this] { return LeggiRigaPlanimetria(w->DBISAMTablePLANIMETRIE); };
    scelte[tipo_scelta::Infissi] = QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto>ALTEZZA_PARAPETTO_INIZIO0.90"
                                                  "ALTEZZA_PARAPETTO_FINE[PRA.STR.011°Cassonetto]ALTEZZA_CASSONETTO_INIZIO0.25"
                                                  "ALTEZZA_CASSONETTO_FINE^PRA.PTR.001§");
    w->PulsanteStruttura(QStringLiteral("STRUTTURA"), false);
    EXPECT_EQ(riga().STRUTTURA, QStringLiteral("PRA.INF.001"));
    EXPECT_EQ(riga().STRUTTURAPARA, QStringLiteral("PRA.STR.010"));
    EXPECT_DOUBLE_EQ(riga().ALTEZZAPARA, 0.9);
    EXPECT_EQ(riga().STRUTTURACASSO, QStringLiteral("PRA.STR.011"));
    EXPECT_DOUBLE_EQ(riga().ALTEZZACASSO, 0.25);
    EXPECT_EQ(riga().STRUTTURAPT, QStringLiteral("PRA.PTR.001"));
    // A window without parts leaves the earlier ones.
    scelte[tipo_scelta::Infissi] = QStringLiteral("ARC.INF.501\tFinestra in PVC doppio vetro");
    w->PulsanteStruttura(QStringLiteral("STRUTTURA"), false);
    EXPECT_EQ(riga().STRUTTURA, QStringLiteral("ARC.INF.501"));
    EXPECT_EQ(riga().STRUTTURAPARA, QStringLiteral("PRA.STR.010"));
    EXPECT_EQ(riga().STRUTTURAPT, QStringLiteral("PRA.PTR.001"));
    // The clear buttons; a cancelled picker changes nothing.
    w->PulsanteStruttura(QStringLiteral("STRUTTURAPARA"), true);
    EXPECT_TRUE(riga().STRUTTURAPARA.isEmpty());
    EXPECT_DOUBLE_EQ(riga().ALTEZZAPARA, 0);
    w->PulsanteStruttura(QStringLiteral("STRUTTURAPT"), true);
    EXPECT_TRUE(riga().STRUTTURAPT.isEmpty());
    const RigaPlanimetria prima = riga();
    w->PulsanteStruttura(QStringLiteral("STRUTTURACASSO"), false);
    EXPECT_EQ(riga().STRUTTURACASSO, prima.STRUTTURACASSO);
    EXPECT_EQ(TFinEsportaQVN::PaginaProprieta(tipo_riga::Finestra), 5);
}

TEST_F(FinestraEsportazione, UnaTavolaSenzaVaniNonVaAvanti)
{
    TFinEsportaQVN vuota(servizi, pratica.tavola + 5, pratica.zona);
    vuota.FormShow();
    EXPECT_FALSE(vuota.BtOK->isEnabled());
    const auto prima = progetto();
    vuota.BtEsciClick();
    EXPECT_EQ(progetto(), prima);
}

TEST_F(FinestraEsportazione, UnDisegnoSenzaSimboloDiOrientamentoEAvvisato)
{
    EXPECT_TRUE(testi().isEmpty());
    servizi.SenzaNord = true;
    TFinEsportaQVN senzaNord(servizi, pratica.tavola, pratica.zona);
    senzaNord.FormShow();
    EXPECT_EQ(testi(), QStringList{MessaggioSenzaNord()});
}

TEST(DialogoAssegnamentoMultiplo, SpunteECampi)
{
    RisposteRegistrate risposte;
    UsaMessaggi legame{risposte};
    QStringList valori = {QStringLiteral("2.70"), QStringLiteral("ARC.SOL.501"), QStringLiteral("-1"), QString(), QStringLiteral("-3")};
    TAssegnamentoMultiploForm f({});
    f.nTipo = tipo_riga::Vano;
    f.sListaValori = &valori;
    f.cbiConfiniSup = {{-1, QStringLiteral("Esterno")}, {-2, QStringLiteral("Interno alla zona")}};
    f.cbiConfiniInf = {{-1, QStringLiteral("Esterno")}, {-2, QStringLiteral("Interno alla zona")}, {-3, QStringLiteral("Su terreno")}};
    f.FormShow();
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.cxCheckBox[std::size_t(k)]->isChecked()) << k;  // filling ticks nothing
    EXPECT_EQ(f.cxImageComboBoxCONFINEINF->currentText(), QStringLiteral("Su terreno"));
    EXPECT_EQ(f.cxImageComboBoxCONFINESUP->findText(QStringLiteral("Su terreno")), -1);

    f.cxSpinEditALTEZZA1->setValue(3.2);
    EXPECT_TRUE(f.cxCheckBox[1]->isChecked());
    risposte.accoda(Risposta::Annulla);
    f.BtOKClick();
    EXPECT_FALSE(f.lResult);  // the confirmation cancelled: the dialog stays
    ASSERT_EQ(risposte.mostrati.size(), 1u);
    EXPECT_EQ(risposte.mostrati[0].testo, QString::fromUtf8(kDomandaAssegnamento));
    risposte.accoda(Risposta::Ok);
    f.BtOKClick();
    EXPECT_TRUE(f.lResult);
    EXPECT_EQ(valori, (QStringList{QStringLiteral("3.20"), QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~")}));

    // Nothing ticked: true at once, every slot "~", no question.
    QStringList elementi(10, QStringLiteral("X"));
    TAssegnamentoMultiploForm g({});
    g.nTipo = 0;
    g.sListaValori = &elementi;
    g.FormShow();
    g.BtOKClick();
    EXPECT_TRUE(g.lResult);
    EXPECT_EQ(elementi, QStringList(10, QStringLiteral("~")));
    EXPECT_EQ(risposte.mostrati.size(), 2u);
}

}  // namespace
