// The sample house built again from "Nuovo" through the project window as a certifier builds it,
// the sample's document read as the data to type: the general data, the parameters and the
// climate on their pages (no station serves the site: the monthly rows typed, never the
// whole-month means), the sample's structures, windows and bridges as the certifier's own items of
// the shared archives, the zone on its page, the three rooms through the new-room dialog (the roof
// picked from the archive, the floor over the crawl space through the ground exchange dialog),
// every wall, window, door and bridge through "Nuovo Elemento" and its pickers, sized on its page,
// the plant and the boiler through their commands and pages. It calculates as the sample does
// (README): QH,nd 5,044.32 kWh, QW,nd 1,431.05 kWh, EPgl,nren 103.62 kWh/m², class D; the rooms',
// the elements' and the zone's rows are those of the sample calculated alone, so that a difference
// shows where it enters. With "Media ricalcolata ..." ticked April's heated half is the hand
// calculation's and the figures those of the sample with the box ticked.

#include "../shell_fixture.h"
#include "../controlli_digitati.h"
#include "aprile_zona_d.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/results/classi_energetiche.h"
#include "common/months.h"
#include "platform/db/database.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/items/strutture_elementi.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/modifica_elementi_form.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "shell/dialogs/selezione_strutture.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "support/dialogo_modale.h"
#include "support/righe_prova.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <map>

namespace {

const char *const kVani[] = {"Soggiorno e cucina", "Camera da letto", "Bagno"};

class CasaEsempioFinestreTest : public NuovoDocumentoTest {
protected:
    void SetUp() override
    {
        NuovoDocumentoTest::SetUp();
        ASSERT_TRUE(ApriPratica(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), false, cartellaEsempio));
        esempio = db::Database::openFolder(cartellaEsempio);
    }
    void TearDown() override
    {
        if (riferimento)
            riferimento->Rilascia();
        riferimento.reset();
        esempio.reset();
        QDir(cartellaEsempio).removeRecursively();
        NuovoDocumentoTest::TearDown();
    }

    // A value of the sample's row (the first, or the one where `dove` has `valore`).
    QVariant Esempio(const char *tabella, const char *campo, const char *dove = nullptr, const QVariant &valore = {})
    {
        db::Table t(esempio, QLatin1String(tabella));
        t.open();
        if (dove)
            EXPECT_TRUE(t.locate(QLatin1String(dove), valore)) << tabella << " " << dove;
        return t.field(QLatin1String(campo)).value();
    }
    QString Testo(const char *tabella, const char *campo, const char *dove = nullptr, const QVariant &valore = {})
    {
        return Esempio(tabella, campo, dove, valore).toString();
    }
    QString Numero(const char *tabella, const char *campo, const char *dove = nullptr, const QVariant &valore = {})
    {
        return NumeroDigitato(Esempio(tabella, campo, dove, valore).toDouble());
    }
    qint64 VanoEsempio(const QString &nome) { return Esempio("EDIFICIO", "IDUNICO", "DESCRIZIONEBREVE", nome).toLongLong(); }
    QVariant Zona(const char *campo) { return Esempio("EDIFICIO", campo, "TIPO", 1); }
    QString NomeZona() { return Zona("DESCRIZIONEBREVE").toString(); }
    QString NomeImpianto() { return Testo("EDIFICIO", "DESCRIZIONEBREVE", "TIPO", 10); }

    // The item of the project tree with that kind and description, clicked.
    qint64 VaiA(int tipo, const QString &descrizione)
    {
        db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
        EXPECT_TRUE(albero.locate(QStringLiteral("TIPO;DESCRIZIONEBREVE"), {tipo, descrizione})) << descrizione.toStdString();
        const qint64 id = albero.field(QStringLiteral("IDUNICO")).asInteger();
        f->cxDBTreeListSTRUCT->focusKey(id);
        QCoreApplication::processEvents();
        return id;
    }
    void Scrivi(QWidget *pagina, const char *campo, const QString &testo)
    {
        DigitaETab(ControlloDelCampo<ui::DbLineEdit>(pagina, campo), testo);
    }

    // --- the site ---

    // The general data page: the municipality as a user types it, its province, the application
    // date, the work's description and the kind of works.
    void DatiGenerali()
    {
        f->MostraPagina(f->TabSheetDATIOPERA);
        QWidget *p = f->TabSheetDATIOPERA;
        Scrivi(p, "COMUNE", QStringLiteral("Firenze"));
        Scrivi(p, "SIGLA", QStringLiteral("FI"));
        DigitaETab(ControlloDelCampo<ui::DbDateEdit>(p, "DATAAPPLICAZIONE"),
                   Esempio("DATI", "DATAAPPLICAZIONE").toDate().toString(QStringLiteral("dd/MM/yyyy")));
        for (const char *c : {"OGGETTOOPERA", "UBICAZIONE"})
            DigitaETab(ControlloDelCampo<ui::DbMemo>(p, c), Testo("DATI", c));
        ScegliValore(f->cxDBImageComboBoxTIPOINTERVENTO, Esempio("DATI", "TIPOINTERVENTO"));
    }

    void Parametri()
    {
        f->MostraPagina(f->TabSheetPARAMETRI);
        QWidget *p = f->TabSheetPARAMETRI;
        for (const char *c : {"PROTEZIONEVENTO", "PERMEABILITAALVENTO", "NUMEROPIANI", "TIPOVALUTAZIONECM"})
            ScegliValore(ControlloDelCampo<ui::DbComboBox>(p, c), Esempio("DATI", c));
        for (const char *c : {"PIUFACCEALVENTO", "RESIDENZIALEMONOFAMILIARE", "SUPERFICIESOLOESTERNO", "UNICAZONAAPPORTIINTERNI"})
            Spunta(ControlloDelCampo<ui::DbCheckBox>(p, c), Esempio("DATI", c).toBool());
        // the automatic S/V, as the sample has it, after the window's advice against it
        messaggi.answer(Button::Yes);
        Spunta(ControlloDelCampo<ui::DbCheckBox>(p, "SV_AUTOMATICO"), true);
    }

    // The climate page after "Modifica dati": the design values and the monthly rows as the
    // certifier types them where no station serves the site; neither the whole-month means nor
    // the pressures, which follow.
    void Clima(bool mezziMesi)
    {
        f->MostraPagina(f->TabSheetDATICLIMATICI);
        QWidget *p = f->TabSheetDATICLIMATICI;
        f->Consentimodificadeivalori1Click();
        Spunta(ControlloDelCampo<ui::DbCheckBox>(p, "T_MEZZIMESI_CALCOLATE"), mezziMesi);
        for (const char *c : {"TEMPERATURA", "TEMPERATURAMAXESTIVA", "UMIDITARELATIVA", "VELOCITAVENTO", "RIFLETTANZACIRCOSTANTE"})
            Scrivi(p, c, Numero("DATI", c));
        for (const RigaClimaMensile &r : kRigheClimaMensili)
            if (QLatin1String(r.prefisso) != QLatin1String("PRESSIONE"))
                for (const char *m : MesiAbbreviati) {
                    const QByteArray campo = QByteArray(r.prefisso) + m;
                    Scrivi(p, campo.constData(), Numero("DATI", campo.constData()));
                }
    }

    // --- the envelope's components ---

    // The sample's structures (with their layers and the layers' own materials and blocks), windows
    // and bridges as a certifier's own items of the shared archives, in a category of their own:
    // the archives ship none. Each bridge holds its linear transmittance ψ, which is what the
    // bridges window takes of a bridge of one's own, where the sample's pieces write the
    // two-dimensional coefficient with the terms of the structures it joins.
    void ArchivioCertificatore()
    {
        const db::DatabasePtr archivio = db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi")));
        const auto voci = [&](const char *nome, const std::function<bool(db::Table &)> &scelta,
                              const std::function<void(db::Table &da, db::Table &a)> &ritocco = {}) {
            db::Table da(esempio, QLatin1String(nome)), a(archivio, QLatin1String(nome));
            da.open();
            a.open();
            const qint64 categoria = AggiungiRigaProva(a, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Casa di esempio"}});
            std::map<qint64, qint64> chiavi;
            for (da.first(); !da.eof(); da.next())
                if (da.field(QStringLiteral("TIPO")).asInteger() == 1 && scelta(da))
                    chiavi[da.field(QStringLiteral("IDUNICO")).asInteger()] = CopiaRecordArchivioInProgetto(da, a, [&](db::Table &r) {
                        r.field(QStringLiteral("PADRE")).setInteger(categoria);
                        if (ritocco)
                            ritocco(da, r);
                    });
            return chiavi;
        };
        const auto tutte = [](db::Table &) { return true; };
        for (const char *nome : {"STRUTTUREV", "STRUTTUREH"}) {
            const std::map<qint64, qint64> chiavi = voci(nome, tutte);
            db::Table da(esempio, QStringLiteral("STRATI") + QLatin1String(nome)),
                a(archivio, QStringLiteral("STRATI") + QLatin1String(nome));
            da.open();
            a.open();
            for (da.first(); !da.eof(); da.next())
                CopiaRecordArchivioInProgetto(da, a, [&](db::Table &r) {
                    r.field(QStringLiteral("IDUNICOSTRUTTURA"))
                        .setInteger(chiavi.at(da.field(QStringLiteral("IDUNICOSTRUTTURA")).asInteger()));
                });
        }
        voci("INFISSI", tutte);
        voci("PONTITERMICI", tutte, [](db::Table &da, db::Table &r) {
            r.field(QStringLiteral("COEFFICIENTELINEICO")).setValue(da.field(QStringLiteral("TRASMITTANZALINEICA")).value());
            for (const char *c : {"MISURAINTERNA1", "MISURAINTERNA2", "TRASMITTANZAU1", "TRASMITTANZAU2"})
                r.field(QLatin1String(c)).clear();
            r.field(QStringLiteral("PTDISISTEMA")).setBool(false);
        });
        for (const char *nome : {"MATERIALI", "MURATURE", "SOLAI"}) {
            db::Table gruppi(esempio, QLatin1String(nome));
            gruppi.open();
            ASSERT_TRUE(gruppi.locate(QStringLiteral("DESCRIZIONEBREVE;TIPO"), {QStringLiteral("Casa di esempio"), 0})) << nome;
            const qint64 gruppo = gruppi.field(QStringLiteral("IDUNICO")).asInteger();
            voci(nome, [gruppo](db::Table &t) { return t.field(QStringLiteral("PADRE")).asInteger() == gruppo; });
        }
    }

    // --- the building ---

    // The building and its zone on their pages: category, temperature, height, and on the
    // parameters tab the kind of internal gains and the construction of the heat capacity.
    void EdificioEZona()
    {
        VaiA(0, QStringLiteral("Edificio"));
        Scrivi(f->TabSheetEDIFICIO, "DESCRIZIONEBREVE", Testo("EDIFICIO", "DESCRIZIONEBREVE", "TIPO", 0));
        VaiA(1, QStringLiteral("Nuova zona"));
        QWidget *z = f->TabSheetZONA;
        Scrivi(z, "DESCRIZIONEBREVE", NomeZona());
        for (const char *c : {"CATEGORIAZONA", "TIPOLOGIAAPPORTI", "INTONACI", "PAVIMENTI", "ISOLAMENTO", "PARETIESTERNE"})
            ScegliValore(ControlloDelCampo<ui::DbComboBox>(z, c), Zona(c));
        for (const char *c : {"TEMPERATURAINTERNA", "ALTEZZAMEDIA"})
            Scrivi(z, c, NumeroDigitato(Zona(c).toDouble()));
    }

    // A room through the new-room dialog: its area and height, the roof from the structures of
    // the archives, the floor over the crawl space through the ground exchange dialog (made with
    // the first room, chosen again for the others).
    void NuovoVano(const QString &nome)
    {
        const qint64 vano = VanoEsempio(nome);
        db::Table copertura(esempio, QStringLiteral("ELEMENTI"));
        copertura.open();
        ASSERT_TRUE(copertura.locate(QStringLiteral("IDVANO;TIPO"), {vano, 4}));
        const QString codiceCopertura = copertura.field(QStringLiteral("CODICESTRUTTURA")).asString();
        const QVariant tipoCopertura = copertura.field(QStringLiteral("TIPOSOLAIO")).value();
        db::Table terreno(esempio, QStringLiteral("TERRENO"));
        terreno.open();
        ASSERT_TRUE(terreno.locate(QStringLiteral("IDUNICO"), Esempio("EDIFICIO", "IDUNICOTERRENO", "IDUNICO", vano)));
        const auto pavimento = [&terreno](const char *campo) { return terreno.field(QLatin1String(campo)).value(); };

        VaiA(1, NomeZona());
        bool visto = false;
        QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) {
            EXPECT_EQ(v.nTipoSelezionato, 2);
            v.ButtonOK->click();
        });
        QuandoAppare<TNuovoVanoForm>([&](TNuovoVanoForm &v) {
            visto = true;
            DigitaETab(v.cxDBTextEditDESCRIZIONE, nome);
            DigitaETab(v.cxDBButtonEditSUPERFICIE, Numero("EDIFICIO", "SUPERFICIENETTA", "IDUNICO", vano));
            DigitaETab(v.cxDBTextEditALTEZZA, Numero("EDIFICIO", "ALTEZZAMEDIA", "IDUNICO", vano));
            ScegliValore(v.cxDBComboTIPOSOLAIOSUP, tipoCopertura);
            QuandoAppare<TSelezionaStrutturePareteForm>([&](TSelezionaStrutturePareteForm &p) {
                Spunta(p.cxCheckBoxSTRUTTUREFROMARCHIVIO, true);
                ASSERT_TRUE(p.Scegli(codiceCopertura));
                p.ButtonOKClick();
            });
            v.SolaioButtonClick(true);
            ScegliTesto(v.cxDBComboTIPOSOLAIOINF, QStringLiteral("Solaio su terreno"));
            QuandoAppare<TScambioTerrenoForm>([&](TScambioTerrenoForm &t) {
                db::Table &righe = t.DBISAMTableTERRENO;
                if (righe.locate(QStringLiteral("DESCRIZIONE"), pavimento("DESCRIZIONE"))) {
                    t.cxDBTreeListSTRUTTURA->focusKey(righe.field(QStringLiteral("IDUNICO")).asInteger());
                } else {
                    t.Appendi1->trigger();
                    DigitaETab(t.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEditDESCRIZIONE")),
                               pavimento("DESCRIZIONE").toString());
                    const int tipo = pavimento("TIPO").toInt();
                    ScegliValore(t.cxDBImageComboBoxTIPO, tipo);
                    for (const char *c : {"AREA", "PERIMETRO", "SPESSOREPARETI", "CONDUTTIVITATERRENO", "RESISTENZAVERSOTERRENO",
                                          "TRASMITTANZAPARETIINTERCAP", "VELOCITAVENTO", "COEFFICIENTEVENTO",
                                          "ALTEZZAPAVIMENTO", "AREAAPERTURE"})
                        DigitaETab(t.Edit(tipo, QLatin1String(c)), NumeroDigitato(pavimento(c).toDouble()));
                    // the suspended floor's U from its structure in the archives
                    const QString solaio = pavimento("CODICESOLAIO").toString();
                    QuandoAppare<TTabellaStruttureForm>([solaio](TTabellaStruttureForm &s) {
                        ASSERT_TRUE(s.DBISAMTableSTRUTTURE.locate(QStringLiteral("CODICE"), solaio));
                        s.cxDBTreeListSTRUTTURE->expandAll();
                        s.cxDBTreeListSTRUTTURE->focusKey(s.DBISAMTableSTRUTTURE.field(QStringLiteral("IDUNICO")).asInteger());
                        s.ButtonAPPENDI->click();
                    });
                    t.ScegliDaArchivio(QStringLiteral("TRASMITTANZAPAVIMENTO"));
                }
                t.ButtonOK->click();
            });
            v.SolaioButtonClick(false);
            v.ButtonOK->click();
        });
        f->Trafficator(5);
        EXPECT_TRUE(visto);
        EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
    }

    // The element of the room's grid, clicked: its page shows below the grid.
    void ScegliElemento(qint64 id)
    {
        db::Table &e = f->pratica.DBISAMTableELEMENTI;
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), id));
        f->cxGridELEMENTI->selectRow(e.recNo() - 1, false);
        QCoreApplication::processEvents();
        ASSERT_EQ(e.field(QStringLiteral("IDUNICO")).asInteger(), id);
    }
    // The element the current room got last.
    qint64 UltimoElemento()
    {
        db::Table e(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
        e.open();
        const qint64 vano = f->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
        qint64 ultimo = 0;
        for (e.first(); !e.eof(); e.next())
            if (e.field(QStringLiteral("IDVANO")).asInteger() == vano)
                ultimo = std::max(ultimo, e.field(QStringLiteral("IDUNICO")).asInteger());
        return ultimo;
    }
    // The menu item that opens the archive window `Dialogo` on the room: the item of that code
    // ticked and appended, the new element clicked, its page (by number) shown.
    template <class Dialogo>
    void ElementoDaArchivio(QMenu *menu, const QString &voce, const QString &codice, db::Table Dialogo::*tabella,
                            ui::DbTreeList *Dialogo::*albero, int pagina)
    {
        QuandoAppare<Dialogo>([&](Dialogo &d) {
            db::Table &t = d.*tabella;
            ASSERT_TRUE(t.locate(QStringLiteral("CODICE"), codice)) << codice.toStdString();
            (d.*albero)->expandAll();
            (d.*albero)->focusKey(t.field(QStringLiteral("IDUNICO")).asInteger());
            (d.*albero)->setFocus();
            QTest::keyClick(d.*albero, Qt::Key_Space);
            d.ButtonAPPENDI->click();
        });
        VoceDelMenu(menu, voce)->trigger();
        ScegliElemento(UltimoElemento());
        ASSERT_EQ(f->PageControlELEMENTI->currentIndex(), pagina);
    }

    // The sample room's elements in their order, each through the window's commands: walls and
    // windows from the tree's "Nuovo Elemento", the bridges from the certifier's own of the grid's
    // "Nuovo elemento", the roof that the new-room dialog made; each sized on its page and named
    // in the grid.
    void ElementiVano(const QString &nome)
    {
        const qint64 vano = VaiA(2, nome);
        ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
        db::Table e(esempio, QStringLiteral("ELEMENTI"));
        e.open();
        struct Elemento {
            int tipo;
            QString codice, descrizione, orientamento;
            double dimensione, altezza, lunghezza;
        };
        std::vector<Elemento> elementi;
        const auto numero = [&e](const char *c) { return e.field(QLatin1String(c)).asDouble(); };
        for (e.first(); !e.eof(); e.next())
            if (e.field(QStringLiteral("IDVANO")).asInteger() == VanoEsempio(nome))
                elementi.push_back({int(e.field(QStringLiteral("TIPO")).asInteger()), e.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                    e.field(QStringLiteral("DESCRIZIONE")).asString(), e.field(QStringLiteral("ORIENTAMENTO")).asString(),
                                    numero("DIMENSIONE"), numero("ALTEZZA"), numero("LUNGHEZZAPONTE")});
        for (const Elemento &x : elementi) {
            SCOPED_TRACE(x.descrizione.toStdString());
            switch (x.tipo) {
            case 3:
            case 5: {
                const bool parete = x.tipo == 3;
                if (parete)
                    ElementoDaArchivio(f->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Struttura verticale"), x.codice,
                                       &TTabellaStruttureForm::DBISAMTableSTRUTTURE, &TTabellaStruttureForm::cxDBTreeListSTRUTTURE, 1);
                else
                    ElementoDaArchivio(f->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Infisso"), x.codice,
                                       &TTabellaInfissiForm::DBISAMTableINFISSI, &TTabellaInfissiForm::cxDBTreeListINFISSI, 2);
                DigitaETab(parete ? f->EditDimensioneParete : f->EditLarghezzaFinestra, NumeroDigitato(x.dimensione));
                DigitaETab(parete ? f->EditAltezzaParete : f->EditAltezzaFinestra, NumeroDigitato(x.altezza));
                ScegliTesto(parete ? f->ComboOrientamentoParete : f->ComboOrientamentoFinestra, x.orientamento);
                break;
            }
            case 6:
                f->PopupMenuELEMENTIPopup();
                ElementoDaArchivio(f->PopupMenuELEMENTI, QStringLiteral("Ponte termico da archivio personale ..."), x.codice,
                                   &TTabellaPontiTermiciForm::DBISAMTablePONTITERMICI,
                                   &TTabellaPontiTermiciForm::cxDBTreeListPONTITERMICI, 3);
                Scrivi(f->PageControlELEMENTI->widget(3), "LUNGHEZZAPONTE", NumeroDigitato(x.lunghezza));
                break;
            case 4: {
                db::Table mie(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
                mie.open();
                ASSERT_TRUE(mie.locate(QStringLiteral("IDVANO;TIPO"), {vano, 4}));
                ScegliElemento(mie.field(QStringLiteral("IDUNICO")).asInteger());
                ASSERT_EQ(f->PageControlELEMENTI->currentIndex(), 4);
                break;
            }
            default: FAIL() << x.tipo;
            }
            QAbstractItemModel *m = f->cxGridELEMENTI->model();
            ASSERT_TRUE(m->setData(m->index(f->pratica.DBISAMTableELEMENTI.recNo() - 1, 0), x.descrizione, Qt::EditRole));
        }
    }

    // "Modifica multipla elementi" of the elements grid, on the kind and scope of the menu: one
    // group ticked, its value typed or chosen.
    void ModificaMultipla(const QString &genere, const QString &ambito, unsigned gruppo, const char *campo, const QString &valore)
    {
        bool visto = false;
        QuandoAppare<TModificaElementiForm>([&](TModificaElementiForm &d) {
            visto = true;
            ASSERT_NE(d.Casella(gruppo), nullptr);
            d.Casella(gruppo)->click();
            for (ui::DbComboBox *c : d.findChildren<ui::DbComboBox *>())
                if (c->link().fieldName() == QLatin1String(campo))
                    ScegliTesto(c, valore);
            for (ui::DbLineEdit *e : d.findChildren<ui::DbLineEdit *>())
                if (e->link().fieldName() == QLatin1String(campo))
                    DigitaETab(e, valore);
            d.Conferma();
        });
        f->PopupMenuELEMENTIPopup();
        QMenu *multipla = VoceDelMenu(f->PopupMenuELEMENTI, QStringLiteral("Modifica multipla elementi"))->menu();
        ASSERT_NE(multipla, nullptr);
        VoceDelMenu(VoceDelMenu(multipla, genere)->menu(), ambito)->trigger();
        EXPECT_TRUE(visto) << genere.toStdString();
    }

    // What the element pages do not show, given as the window gives it, for many elements at once:
    // walls and roofs of a medium colour, the rooms' curtains.
    void ColoriETendaggi()
    {
        VaiA(2, QLatin1String(kVani[0]));
        for (const char *genere : {"Strutture verticali", "Strutture orizzontali"})
            ModificaMultipla(QLatin1String(genere), QStringLiteral("Edificio"), ModificaColore, "COEFFICIENTEASSORBIMENTOSOLARE",
                             QStringLiteral("Medio"));
        db::Table e(esempio, QStringLiteral("ELEMENTI"));
        e.open();
        for (const char *v : kVani) {
            const QString nome = QString::fromUtf8(v);
            double tende = 0;
            for (e.first(); !e.eof(); e.next())
                if (e.field(QStringLiteral("IDVANO")).asInteger() == VanoEsempio(nome))
                    tende = std::max(tende, e.field(QStringLiteral("FATTORETENDAGGI")).asDouble());
            if (tende > 0) {
                VaiA(2, nome);
                ModificaMultipla(QStringLiteral("Infissi"), QStringLiteral("Vano"), ModificaTendaggi, "FATTORETENDAGGI",
                                 NumeroDigitato(tende));
            }
        }
    }

    // --- the plant ---

    // The plant on its page; its distribution by the standard's tables: a one-storey house's own
    // plant with pipes in sight, insulation "B", gives the sample's 0.95 (the window has no box for
    // a bare efficiency).
    void Impianto()
    {
        VaiA(10, QStringLiteral("Impianto"));
        Scrivi(f->TabSheetIMPIANTO, "DESCRIZIONEBREVE", NomeImpianto());
        bool visto = false;
        QuandoAppare<TCalcolaEtaDForm>([&](TCalcolaEtaDForm &d) {
            visto = true;
            ScegliTesto(d.cxDBImageComboBoxTIPOIMPIANTO, QStringLiteral("Prospetto 21.2 - Impianti autonomi in edificio singolo a 1 piano"));
            ScegliTesto(d.cxDBImageComboBoxTIPODISTRIBUZIONE, QStringLiteral("Tubazioni correnti nel cantinato in vista"));
            ScegliValore(d.cxDBImageComboBoxISOLAMENTO, 2);
            DigitaETab(d.cxDBButtonEdit16, Numero("EDIFICIO", "ETAD_DELTATPROGETTO", "TIPO", 10));
            d.ButtonOK->click();
        });
        f->BtnDistribuzione->click();
        EXPECT_TRUE(visto);
    }

    // The boiler through "Nuovo Generatore" > "Personalizzato ..." and its page, in place of the
    // generator the new document came with.
    void Caldaia()
    {
        VaiA(11, QStringLiteral("Nuovo generatore"));
        messaggi.answer(Button::Ok);  // "Eliminare il generatore ...?"
        f->Trafficator(7);
        VaiA(10, NomeImpianto());
        QuandoAppare<TNuovoGeneratoreForm>([this](TNuovoGeneratoreForm &g) {
            g.cxComboBoxTIPOLOGIA->setCurrentText(Testo("GENERATORE", "TIPOGENERATORE"));
            DigitaETab(g.cxTextEditDESCRIZIONE, Testo("GENERATORE", "DESCRIZIONE"));
            g.cxCheckBoxRSC->setChecked(Esempio("GENERATORE", "SERVIZIO_RSC").toBool());
            g.cxCheckBoxACS->setChecked(Esempio("GENERATORE", "SERVIZIO_ACS").toBool());
            g.ButtonOK->click();
        });
        VoceDelMenu(f->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Personalizzato ..."))->trigger();
        ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
        QWidget *p = f->TabSheetGENERATORE;
        Scrivi(p, "COMBUSTIBILE", Testo("GENERATORE", "COMBUSTIBILE"));
        Scrivi(p, "POTENZANOMINALE", Numero("GENERATORE", "POTENZANOMINALE"));
        ScegliValore(ControlloDelCampo<ui::DbComboBox>(p, "METODO_ETAGN"), Esempio("GENERATORE", "METODO_ETAGN"));
        Scrivi(p, "ETAGN", NumeroDigitato(Esempio("GENERATORE", "ETAGN").toDouble() * 100));  // shown in per cent
        Spunta(ControlloDelCampo<ui::DbCheckBox>(p, "ACSETAGNPRODUTTORE"), Esempio("GENERATORE", "ACSETAGNPRODUTTORE").toBool());
        Scrivi(p, "ACSETAGN", NumeroDigitato(Esempio("GENERATORE", "ACSETAGN").toDouble() * 100));
    }

    // The zone's heating by its plant: terminals, their control, the design power typed (not left
    // to the calculation), the circuit pumps.
    void RiscaldamentoZona()
    {
        VaiA(1, NomeZona());
        const auto legame = [this](const char *campo) { return Esempio("IMPIANTIPERZONA", campo); };
        QWidget *z = f->TabSheetZONA;
        ScegliValore(ControlloDelCampo<ui::DbComboBox>(z, "TIPOEMISSIONE"), legame("TIPOEMISSIONE").toString());
        Spunta(ControlloDelCampo<ui::DbCheckBox>(z, "CALCOLOTERMINALI"), legame("CALCOLOTERMINALI").toBool());
        for (const char *c : {"ALTEZZALOCALI", "POTENZATERMICA_PRG", "ENERGIAEMISSIONE", "ENERGIAPOMPE"})
            Scrivi(z, c, NumeroDigitato(legame(c).toDouble()));
        ScegliValore(ControlloDelCampo<ui::DbComboBox>(z, "VELOCITAPOMPA"), legame("VELOCITAPOMPA"));
        Scrivi(z, "SISTEMAREGOLAZIONE", legame("SISTEMAREGOLAZIONE").toString());
    }

    void CostruisciCasa(bool mezziMesi)
    {
        DatiGenerali();
        Parametri();
        Clima(mezziMesi);
        ArchivioCertificatore();
        EdificioEZona();
        for (const char *v : kVani)
            NuovoVano(QString::fromUtf8(v));
        for (const char *v : kVani)
            ElementiVano(QString::fromUtf8(v));
        ColoriETendaggi();
        Impianto();
        Caldaia();
        RiscaldamentoZona();
        // the window said nothing went wrong on the way
        for (const RecordedMessage &m : messaggi.messages())
            EXPECT_NE(m.kind, RecordedMessage::Kind::Error) << m.text.toStdString();
    }

    void Calcola()
    {
        messaggi.clear();
        ASSERT_TRUE(f->cxBtnVerificaClick()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    }

    // The sample's document calculated alone, without a window, with the partial months or not.
    Pratica &EsempioCalcolato(bool mezziMesi)
    {
        riferimento = std::make_unique<Pratica>(QStringLiteral("PraticaEsempioRiferimento"));
        riferimento->cArchivioPath = cartellaEsempio;
        riferimento->ApriTabelleArchivio();
        riferimento->ApriTutto();
        db::Table &dati = riferimento->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).setBool(mezziMesi);
        dati.post();
        FinestraSenzaVideo finestra;
        EXPECT_TRUE(EseguiCalcoloPratica(*riferimento, finestra));
        return *riferimento;
    }

    // The rooms', their elements' and the zone's rows as calculated, the same as the sample's.
    void RigheComeEsempio(Pratica &esempioCalcolato)
    {
        const db::DatabasePtr nostra = db::Database::openFolder(f->pratica.cArchivioPath),
                              sua = db::Database::openFolder(esempioCalcolato.cArchivioPath);
        const auto riga = [](const db::DatabasePtr &d, const QString &dove, const QVariantList &valori) {
            auto t = std::make_unique<db::Table>(d, QStringLiteral("EDIFICIO"));
            t->open();
            EXPECT_TRUE(t->locate(dove, valori)) << dove.toStdString();
            return t;
        };
        const auto confronta = [](db::Table &a, db::Table &b, std::initializer_list<const char *> campi, const QString &dove) {
            for (const char *c : campi)
                EXPECT_NEAR(a.field(QLatin1String(c)).asDouble(), b.field(QLatin1String(c)).asDouble(), 0.005)
                    << dove.toStdString() << " " << c;
        };
        {
            const auto a = riga(nostra, QStringLiteral("TIPO"), {1}), b = riga(sua, QStringLiteral("TIPO"), {1});
            confronta(*a, *b, {"SUPERFICIENETTA", "VOLUMENETTO", "VOLUMELORDO", "SUPERFICIEINVOLUCRO", "DISPERSIONETRASMISSIONE",
                               "DISPERSIONEVENTILAZIONE", "DISPERSIONETERRENO", "CAPACITATERMICAZONA", "COEFFICIENTEH",
                               "APPORTIINTERNI", "AREAVETRATA"},
                      QStringLiteral("zona"));
        }
        for (const char *v : kVani) {
            const QString nome = QString::fromUtf8(v);
            const auto a = riga(nostra, QStringLiteral("TIPO;DESCRIZIONEBREVE"), {2, nome});
            const auto b = riga(sua, QStringLiteral("TIPO;DESCRIZIONEBREVE"), {2, nome});
            confronta(*a, *b, {"SUPERFICIENETTA", "VOLUMENETTO", "SUPERFICIEVERSOTERRENO", "DISPERSIONETRASMISSIONE",
                               "DISPERSIONETERRENO", "DISPERSIONETOTALE"},
                      nome);
            // the elements (the roof the new-room dialog made comes first here), each losing what
            // the sample's of the same name does
            const auto elementi = [](const db::DatabasePtr &d, qint64 vano) {
                db::Table e(d, QStringLiteral("ELEMENTI"));
                e.open();
                std::vector<std::pair<QString, double>> righe;
                for (e.first(); !e.eof(); e.next())
                    if (e.field(QStringLiteral("IDVANO")).asInteger() == vano)
                        righe.emplace_back(e.field(QStringLiteral("DESCRIZIONE")).asString(),
                                           e.field(QStringLiteral("DISPERSIONETOTALE")).asDouble());
                std::sort(righe.begin(), righe.end());
                return righe;
            };
            const auto nostri = elementi(nostra, a->field(QStringLiteral("IDUNICO")).asInteger());
            const auto suoi = elementi(sua, b->field(QStringLiteral("IDUNICO")).asInteger());
            ASSERT_EQ(nostri.size(), suoi.size()) << v;
            for (size_t i = 0; i < suoi.size(); ++i) {
                EXPECT_EQ(nostri[i].first, suoi[i].first) << v;
                EXPECT_NEAR(nostri[i].second, suoi[i].second, 0.005) << v << " " << suoi[i].first.toStdString();
            }
        }
    }

    QString cartellaEsempio;
    db::DatabasePtr esempio;
    std::unique_ptr<Pratica> riferimento;
};

TEST_F(CasaEsempioFinestreTest, TheSampleBuiltThroughTheWindowsGivesTheSamplesFigures)
{
    CostruisciCasa(false);
    Calcola();
    const IndiciCalcolo indici = LeggiIndiciCalcolo(f->pratica);
    EXPECT_NEAR(indici.QHnd, 5044.32, 0.01);
    EXPECT_NEAR(indici.QWnd, 1431.05, 0.01);
    EXPECT_NEAR(indici.EPglNren, 103.62, 0.005);
    EXPECT_NEAR(indici.EPglNrenRiferimento, 64.04, 0.005);
    EXPECT_EQ(CalcolaClasseEnergetica2015(indici.EPglNren, indici.EPglNrenRiferimento), QStringLiteral("D"));
    RigheComeEsempio(EsempioCalcolato(false));
}

TEST_F(CasaEsempioFinestreTest, WithThePartialMonthsTickedAprilsHeatedHalfIsTheHandCalculations)
{
    CostruisciCasa(true);
    db::Table &d = f->pratica.DBISAMTableDATI;
    const auto t = [&d](const char *campo) { return d.field(QLatin1String(campo)).asDouble(); };
    const double marzo = Esempio("DATI", "GLASER_TEMPEXT_MAR").toDouble(), aprile = Esempio("DATI", "GLASER_TEMPEXT_APR").toDouble();
    EXPECT_NEAR(t("GLASER_TEMPEXT_APR"), MediaAprileRiscaldatoZonaD(marzo, aprile), 0.005);
    EXPECT_DOUBLE_EQ(t("TEMPERATUREMESIINTERI_APR"), aprile);
    EXPECT_DOUBLE_EQ(t("GLASER_TEMPEXT_MM2"), aprile);

    Calcola();
    EXPECT_NEAR(t("GLASER_TEMPEXT_APR"), MediaAprileRiscaldatoZonaD(marzo, aprile), 0.005);
    const IndiciCalcolo indici = LeggiIndiciCalcolo(f->pratica);
    Pratica &campione = EsempioCalcolato(true);
    EXPECT_NEAR(campione.DBISAMTableDATI.field(QStringLiteral("GLASER_TEMPEXT_APR")).asDouble(),
                MediaAprileRiscaldatoZonaD(marzo, aprile), 0.005);
    const IndiciCalcolo suoi = LeggiIndiciCalcolo(campione);
    // each pass of the calculation takes the season's partial months from their whole-month
    // means (the season's end, April, from GLASER_TEMPEXT_MM2), whatever the page shows of them
    EXPECT_NEAR(indici.QHnd, 5044.32, 0.01);
    EXPECT_NEAR(indici.QHnd, suoi.QHnd, 0.01);
    EXPECT_NEAR(indici.QWnd, suoi.QWnd, 0.01);
    EXPECT_NEAR(indici.EPglNren, suoi.EPglNren, 0.005);
    EXPECT_EQ(CalcolaClasseEnergetica2015(indici.EPglNren, indici.EPglNrenRiferimento),
              CalcolaClasseEnergetica2015(suoi.EPglNren, suoi.EPglNrenRiferimento));
    RigheComeEsempio(campione);
}

} // namespace
