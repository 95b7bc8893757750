// The registry files of the five regions on the sample house placed in each and completed as a
// certifier completes it, through the batch tool: each checked element holds the record's or
// the calculation's value to the file's decimals (a table lists each with its source), and no
// element holds a stand-in for "unknown" (-1, -2, a fixed factor, a 0 where a value exists).
// Then the refusals: each says why in the words of the windows and what the certifier does.

#include "../strumento_regionale_fixture.h"

#include "calc/routines/results/risultati_mensili.h"
#include "project/archives/estratti_csv.h"
#include "project/schema/archivi.h"

#include <QSet>

#include <cmath>

namespace {

using namespace strumento_regionale;

// One checked element: every element of that name in the file holds the text, which comes
// from the source named.
struct Atteso {
    QString elemento, testo;
    const char *fonte;
};

QList<xml::Element> Tutti(const xml::Element &e, const QString &nome)
{
    QList<xml::Element> trovati;
    for (const xml::Element &f : e.children()) {
        if (f.name() == nome)
            trovati << f;
        trovati << Tutti(f, nome);
    }
    return trovati;
}

// The table of a file: each element present, each occurrence the expected text, and the
// expected text itself no stand-in (so a value the record or the calculation holds is never 0).
void ControllaTabella(const xml::Element &radice, const QList<Atteso> &tabella)
{
    for (const Atteso &a : tabella) {
        SCOPED_TRACE(a.elemento.toStdString() + " (" + a.fonte + ")");
        // "padre/figlio" is the child of that name of every element so named
        const QStringList percorso = a.elemento.split(u'/');
        QList<xml::Element> trovati = Tutti(radice, percorso.first());
        for (qsizetype i = 1; i < percorso.size(); ++i) {
            QList<xml::Element> figli;
            for (const xml::Element &e : trovati)
                figli << e.children(percorso[i]);
            trovati = figli;
        }
        ASSERT_FALSE(trovati.isEmpty());
        bool ok = false;
        const double valore = a.testo.toDouble(&ok);
        EXPECT_FALSE(a.testo.isEmpty() || (ok && (valore == 0 || valore == -1 || valore == -2))) << a.testo.toStdString();
        for (const xml::Element &e : trovati)
            EXPECT_EQ(e.text().toStdString(), a.testo.toStdString());
    }
}

// The elements that no file may hold when the project gives none: left out, not stood in for.
void Assenti(const xml::Element &radice, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi)
        EXPECT_TRUE(Tutti(radice, QLatin1String(nome)).isEmpty()) << nome;
}

QString F(double v, int decimali) { return QString::number(v, 'f', decimali); }

// The factors of grid electricity in the carrier table the suite's archives ship.
struct FattoriRete {
    double rinnovabile = 0, nonRinnovabile = 0;
};
FattoriRete FattoriArchivio(const QString &archivi)
{
    db::Table t(db::Database::openFolder(schema::PercorsoArchivi(archivi)), QStringLiteral("COMBUSTIBILI"));
    t.open();
    FattoriRete f;
    for (t.first(); !t.eof(); t.next())
        if (t.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"))) {
            f.rinnovabile = t.field(QStringLiteral("FP_REN")).asDouble();
            f.nonRinnovabile = t.field(QStringLiteral("FP_NREN")).asDouble();
        }
    return f;
}

// The sample's thermal bridges put into composite walls, as a certifier does in the room's page:
// each room's outer wall facing a bridge's way becomes the main structure of a wall that holds
// the bridge. Gives the bridges' lengths by their key.
void PontiInPareteComposta(Pratica &p, QHash<qint64, double> &lunghezze)
{
    db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    struct Ponte {
        qint64 id, vano;
        QString verso;
    };
    std::vector<Ponte> ponti;
    for (elementi.first(); !elementi.eof(); elementi.next())
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6) {
            ponti.push_back({elementi.field(QStringLiteral("IDUNICO")).asInteger(), elementi.field(QStringLiteral("IDVANO")).asInteger(),
                             elementi.field(QStringLiteral("ORIENTAMENTO")).asString()});
            lunghezze.insert(ponti.back().id, elementi.field(QStringLiteral("LUNGHEZZAPONTE")).asDouble());
        }
    QHash<qint64, qint64> pareti;  // wall element -> its composite wall
    for (const Ponte &ponte : ponti) {
        qint64 parete = 0;
        for (elementi.first(); !elementi.eof() && parete == 0; elementi.next())
            if (elementi.field(QStringLiteral("TIPO")).asInteger() == 3
                && elementi.field(QStringLiteral("IDVANO")).asInteger() == ponte.vano
                && elementi.field(QStringLiteral("ORIENTAMENTO")).asString() == ponte.verso)
                parete = elementi.field(QStringLiteral("IDUNICO")).asInteger();
        EXPECT_GT(parete, 0) << "bridge " << ponte.id;
        if (!pareti.contains(parete)) {
            const qint64 numero = pareti.size() + 1;
            pareti.insert(parete, numero);
            ASSERT_TRUE(elementi.locate(QStringLiteral("IDUNICO"), parete));
            Imposta(elementi, {{"IDPARETE", numero}, {"ISMAINSTRU", true},
                               {"ALTEZZAPARETECOMPLESSA", elementi.field(QStringLiteral("ALTEZZA")).asDouble()}});
        }
        ASSERT_TRUE(elementi.locate(QStringLiteral("IDUNICO"), ponte.id));
        Imposta(elementi, {{"IDPARETE", pareti.value(parete)}});
    }
}

// The sample's thermal bridges whose linear transmittance is not above 0, which the SACE file
// cannot carry, left out of a copy as the refusal advises.
void SenzaPontiNonPositivi(Pratica &p)
{
    db::Table elementi(db::Database::openFolder(p.cArchivioPath), QStringLiteral("ELEMENTI"));
    elementi.open();
    db::Table ponti(db::Database::openFolder(p.cArchivioPath), QStringLiteral("PONTITERMICI"));
    ponti.open();
    for (elementi.first(); !elementi.eof();) {
        const bool ponte = elementi.field(QStringLiteral("TIPO")).asInteger() == 6;
        const auto psi = ponti.lookup(QStringLiteral("CODICE"), QVariant(elementi.field(QStringLiteral("CODICESTRUTTURA")).asString()),
                                      QStringLiteral("TRASMITTANZALINEICA"));
        if (ponte && psi && psi->toDouble() <= 0)
            elementi.remove();
        else
            elementi.next();
    }
}

class FileRegionali : public StrumentoRegionale {
protected:
    static void SetUpTestSuite()
    {
        StrumentoRegionale::SetUpTestSuite();
        // the code lists spelt as the Region's files spell them
        InstallaCodificheSACE("sace_lookup_fixture.xml");
    }

    // The national file's tool, as the certificate window's "Esporta XML" (the region's format,
    // or the one given).
    static Esecuzione EsportaNazionale(const QString &documento, const QString &file, const QStringList &formato = {})
    {
        return Esegui(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"), QStringList{documento, file, archivi_} + formato);
    }
};

TEST_F(FileRegionali, LiguriaCelesteCarriesTheRecordsAndTheCalculationsValues)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Genova-completa.QVN");
    QHash<qint64, double> ponti;
    QMap<QString, QSet<qint64>> spessori;  // material code -> the thicknesses of its layers (mm)
    double esponente = 0;
    const Calcolo c = Copia(copia, "Genova", [&](Pratica &p) {
        PontiInPareteComposta(p, ponti);
        CompletaLiguria(p);
        esponente = p.DBISAMTableGENERATORE.field(QStringLiteral("CURVATERMINALIEROGAZIONE")).asDouble();
        CompletaAttestato(p);
        for (const char *tabella : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"}) {
            db::Table strati(db::Database::openFolder(p.cArchivioPath), QLatin1String(tabella));
            strati.open();
            for (strati.first(); !strati.eof(); strati.next())
                spessori[strati.field(QStringLiteral("CODICESTRATO")).asString()]
                    << strati.field(QStringLiteral("SPESSORE")).asInteger();
        }
    });
    const QString file = File("genova-completa.xml");
    const Esecuzione e = Esporta(copia, file, "liguria");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    const FattoriRete rete = FattoriArchivio(archivi_);
    ASSERT_GT(rete.nonRinnovabile, 0);
    ASSERT_GT(esponente, 0);
    ControllaTabella(d.root(), {
        {"fp_ren_energia_elettrica_da_rete", F(rete.rinnovabile, 3), "the carrier table's grid electricity"},
        {"fp_noren_energia_elettrica_da_rete", F(rete.nonRinnovabile, 3), "the carrier table's grid electricity"},
        {"interventi_migliorativi_scelti/descrizione", QStringLiteral("REN1 - Isolamento a cappotto delle pareti"), "the certificate's recommendation"},
        {"interventi_migliorativi_scelti/energia_primaria_globale", QStringLiteral("18.00"), "the recommendation's reachable EPgl,nren"},
        {"interventi_migliorativi_scelti/tempo_ritorno", QStringLiteral("8"), "the recommendation's payback"},
        {"delta_temperatura_nominale", QStringLiteral("42.50"), "the boiler's 70/55 °C over a 20 °C room"},
        {"temperatura_mandata", QStringLiteral("70.00"), "the boiler's design flow"},
        {"delta_temperatura_mandata_ritorno", QStringLiteral("15.00"), "the boiler's flow less return"},
        {"esponente_curva_terminali", F(esponente, 2), "the boiler's emitter exponent"},
        {"anno_costruzione", QStringLiteral("1"), "the period of the certificate's year 1975, \"Prima del 1976\""},
    });
    // the interventions' description is its first child, the zone's the room's: one of each
    EXPECT_EQ(Tutti(d.root(), QStringLiteral("interventi_migliorativi_scelti")).size(), 1);
    // no cogenerator, no factor of its exported electricity; the project holds no user
    // sub-category of the bridges
    Assenti(d.root(), {"fp_energia_elettrica_esportata_cogenerazione", "sub_categoria_utente"});
    EXPECT_EQ(Segnaposto(d.root(), {QStringLiteral("2.174")}), QStringList());

    // the rooms' floor areas are the calculation's
    QSet<QString> ambienti;
    double superficie = 0;
    for (const xml::Element &a : Tutti(d.root(), QStringLiteral("ambiente"))) {
        ambienti << a.child(QStringLiteral("ID")).text();
        if (a.child(QStringLiteral("ID")).text() != a.child(QStringLiteral("IDZona")).text())
            superficie += a.child(QStringLiteral("superficie_utile_netta")).text().toDouble();
    }
    EXPECT_NEAR(superficie, c.indici.superficieUtile, 0.05);
    // every surface faces the outside by an exposure, or a room of the file
    for (const xml::Element &s : Tutti(d.root(), QStringLiteral("superficie_scambiante"))) {
        const QString confinante = s.child(QStringLiteral("IDambiente_confinante")).text();
        if (confinante == QLatin1String("0"))
            EXPECT_NE(s.child(QStringLiteral("IDesposizione")).text(), QStringLiteral("0")) << s.child(QStringLiteral("ID")).text().toStdString();
        else
            EXPECT_TRUE(ambienti.contains(confinante)) << confinante.toStdString();
    }
    // each bridge on the main surface of its composite wall, with its own length
    QSet<QString> superfici;
    for (const xml::Element &s : Tutti(d.root(), QStringLiteral("superficie_scambiante")))
        superfici << s.child(QStringLiteral("ID")).text();
    const QList<xml::Element> elenco = d.findFirst(QStringLiteral("elenco_ponti_termici")).children();
    ASSERT_EQ(elenco.size(), ponti.size());
    for (const xml::Element &p : elenco) {
        EXPECT_TRUE(superfici.contains(p.child(QStringLiteral("IDsuperficie_scambiante")).text()));
        const qint64 id = p.child(QStringLiteral("ID_DatiPonte_termico")).text().toLongLong();
        EXPECT_EQ(p.child(QStringLiteral("lunghezza")).text(), F(ponti.value(id), 2)) << id;
    }
    // a homogeneous material has the thickness of its layers, each layer its material's
    QHash<QString, xml::Element> materiali;
    for (const xml::Element &m : d.findFirst(QStringLiteral("dati_materiali")).children()) {
        materiali.insert(m.child(QStringLiteral("ID")).text(), m);
        const QString codice = m.child(QStringLiteral("codice")).text();
        if (m.child(QStringLiteral("tipo")).text() == QLatin1String("0"))
            EXPECT_TRUE(spessori.value(codice).contains(m.child(QStringLiteral("spessore")).text().toLongLong()))
                << codice.toStdString() << " " << m.child(QStringLiteral("spessore")).text().toStdString();
    }
    for (const xml::Element &s : d.findFirst(QStringLiteral("dati_stratigrafie")).children()) {
        const xml::Element m = materiali.value(s.child(QStringLiteral("IDMateriale")).text());
        ASSERT_FALSE(m.isNull());
        if (m.child(QStringLiteral("tipo")).text() == QLatin1String("0"))
            EXPECT_EQ(s.child(QStringLiteral("spessore")).text(), F(m.child(QStringLiteral("spessore")).text().toDouble() / 10, 2));
    }
}

TEST_F(FileRegionali, EmiliaRomagnaSaceFindsEveryCodeInTheRegionsListsAndGivesItsUnits)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Bologna-completa.QVN");
    double qc = 0, etaD = 0, portataNaturale = 0;
    const Calcolo c = Copia(copia, "Bologna", [&](Pratica &p) {
        SenzaPontiNonPositivi(p);
        CompletaSACE(p);
    });
    {
        // the calculation's cooling need of the building and its plant's distribution efficiency,
        // read again from the copy as calculated
        DocumentoProva doc(copia, Sorgenti(), QStringLiteral("PraticaSACEVerifica"));
        Pratica &p = *doc.pratica;
        Calcola(p);
        db::Table rfc(db::Database::memory(),
                      schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICARFC), p.NomeComponente()));
        rfc.open();
        Mensili mesi{};
        qc = LeggiRigaRisultatiMensili(rfc, QString(), 11, mesi, kRisultatoProgetto, true, false, kImpiantoNessuno);
        // the plant's distribution month by month: what leaves it over what leaves it and its
        // losses, averaged over the months it works
        db::Table collegamenti(db::Database::openFolder(p.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
        collegamenti.open();
        collegamenti.first();
        ASSERT_FALSE(collegamenti.eof());
        const qint64 impianto = collegamenti.field(QStringLiteral("IDIMPIANTO")).asInteger();
        db::Table h(db::Database::memory(), schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICA), p.NomeComponente()));
        h.open();
        Mensili uscita{}, perdite{};
        LeggiRigaRisultatiMensili(h, QString(), 15, uscita, -2, false, true, impianto);
        LeggiRigaRisultatiMensili(h, QString(), 16, perdite, -2, false, true, impianto);
        int attivi = 0;
        for (size_t m = 0; m < 12; ++m)
            if (uscita[m] > 0) {
                etaD += uscita[m] / (uscita[m] + perdite[m]);
                ++attivi;
            }
        ASSERT_GT(attivi, 0);
        etaD /= attivi;
        // the natural ventilation flow of the heated zone, taken as a whole (UNI/TS 11300-1,
        // residential: n · V of the rooms' net volume)
        db::Table edificio(db::Database::openFolder(p.cArchivioPath), QStringLiteral("EDIFICIO"));
        edificio.open();
        ASSERT_TRUE(edificio.locate(QStringLiteral("TIPO"), 1));
        ASSERT_FALSE(edificio.field(QStringLiteral("VENTILAZIONEPERVANO")).asBool());
        const qint64 zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        const double ricambi = edificio.field(QStringLiteral("TASSORICAMBIOARIA")).asDouble();
        double volume = 0;
        for (edificio.first(); !edificio.eof(); edificio.next())
            if (edificio.field(QStringLiteral("TIPO")).asInteger() == 2 && edificio.field(QStringLiteral("PADRE")).asInteger() == zona)
                volume += edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble()
                          * edificio.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
        ASSERT_GT(ricambi * volume, 0);
        // m³/h as found over the rooms' area by height, not through the four decimals of the
        // stored m³/s (0.5 × 251.829 = 125.91, not 0.0350 × 3600 = 126.00)
        portataNaturale = ricambi * volume;
    }
    const QString file = File("bologna-completa.xml");
    const Esecuzione e = Esporta(copia, file, "emilia-romagna");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    const xml::Element certificato = d.root().child(QStringLiteral("Certificato"));
    const IndiciCalcolo &i = c.indici;
    ASSERT_GT(i.superficieUtile, 0);
    const double su = i.superficieUtile;
    // the reference of the winter quality class is the file's own EPH,nd limit
    const double ephnd = certificato.child(QStringLiteral("FabbisognoEnergiaInvernale")).text().toDouble();
    const double limite = certificato.child(QStringLiteral("EPHndlimite")).text().toDouble();
    ASSERT_GT(limite, 0);
    const QString invernale = ephnd <= limite ? QStringLiteral("6") : ephnd <= 1.7 * limite ? QStringLiteral("7") : QStringLiteral("8");
    QList<Atteso> tabella = {
        // every need per square metre of useful area (kWh/m²), as the winter one, EPH,nd
        {"FabbisognoEnergiaInvernale", F(i.QHnd / su, 2), "the calculation's QH,nd over the useful area"},
        {"FabbisognoEnergiaAcs", F(i.QWnd / su, 2), "the calculation's QW,nd over the useful area"},
        {"Eptot", F(i.EPglNren, 2), "the calculation's EPgl,nren"},
        {"Eptotrinn", F(i.EPglRen, 2), "the calculation's EPgl,ren"},
        {"SuperficieUtile", F(su, 2), "the calculation's useful area"},
        {"Anno", QStringLiteral("2016"), "the year of the date of issue typed"},
        // the codes of the Region's lists as the test's lists spell them
        {"IDCodiceCatastale", QStringLiteral("A944"), "\"CodiciCatastali\": BOLOGNA"},
        {"IDVettoreEnergeticoGenerale", QStringLiteral("2"), "\"VettoreEnergetico\": Energia elettrica da rete"},
        {"IDSoftwareDiCalcolo", QStringLiteral("8"), "\"SoftwareDiCalcolo\": the program's active entry"},
        {"IDClassePrestazionaleInvernale", invernale, "\"ClassePrestazionale\": EPH,nd against its limit"},
        {"ValidazioneSoftware", QStringLiteral("CTI-0001"), "\"SoftwareDiCalcolo\": its certificate before 15/03/2016"},
        {"IDCaratteristicheEdilizie", QStringLiteral("2"), "\"CaratteristicheEdilizie\": Muratura portante"},
        {"IDChiusureBasamento", QStringLiteral("2"), "\"ChiusureBasamento\": Solaio in laterocemento"},
    };
    // a summer need the building has is written, per square metre as well
    if (qc > 0)
        tabella << Atteso{QStringLiteral("FabbisognoEnergiaEstiva"), F(qc / su, 2), "the calculation's QC,nd over the useful area"};
    ControllaTabella(certificato, tabella);
    EXPECT_NEAR(certificato.child(QStringLiteral("FabbisognoEnergiaEstiva")).text().toDouble(), qc / su, 5e-3);
    // every code element of the regional part found in the lists
    QStringList vuoti;
    std::function<void(const xml::Element &)> codici = [&](const xml::Element &e) {
        for (const xml::Element &f : e.children()) {
            if (f.name().startsWith(QLatin1String("ID")) && f.children().isEmpty() && f.text().trimmed().isEmpty())
                vuoti << f.name();
            codici(f);
        }
    };
    codici(certificato);
    EXPECT_EQ(vuoti, QStringList());
    // the plant systems' services, their estiva class among the list's
    const QList<xml::Element> sistemi = certificato.children(QStringLiteral("SistemaEdificioImpianto"));
    ASSERT_GE(sistemi.size(), 2);
    EXPECT_EQ(sistemi[0].child(QStringLiteral("IDTipoServizio")).text(), QStringLiteral("1"));
    EXPECT_EQ(sistemi[1].child(QStringLiteral("IDTipoServizio")).text(), QStringLiteral("3"));
    EXPECT_TRUE(QStringList({"6", "7", "8"}).contains(certificato.child(QStringLiteral("IDClassePrestazionaleEstiva")).text()));
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
    // the national part's zone: the distribution efficiency the calculation used (per cent)
    const QList<xml::Element> zone = Tutti(d.root(), QStringLiteral("zonaH"));
    ASSERT_FALSE(zone.isEmpty());
    ASSERT_GT(etaD, 0);
    // (the calculation keeps its monthly per-cent rows to two decimals)
    for (const xml::Element &z : zone)
        EXPECT_NEAR(z.child(QStringLiteral("ETAd")).text().toDouble(), 100 * etaD, 0.011);

    // the national part and the complete national file of the same house: the building's own
    // municipality, Bologna (037006 in the archive's extract), and the natural flow the
    // calculation took, close to the rooms' own flows the files list
    const QString nazionale = File("bologna-nazionale.xml");
    const Esecuzione n = EsportaNazionale(copia, nazionale, {QStringLiteral("--formato"), QStringLiteral("3"), QStringLiteral("--completo")});
    ASSERT_EQ(n.codice, 0) << n.uscita.toStdString();
    const xml::Document fileNazionale = xml::Document::load(nazionale);
    for (const xml::Document *f : {&d, &fileNazionale}) {
        const xml::Element datiCalcolo = f->root().findFirst(QStringLiteral("datiCalcolo"));
        ASSERT_FALSE(datiCalcolo.isNull());
        EXPECT_EQ(datiCalcolo.findFirst(QStringLiteral("datiGenerali")).child(QStringLiteral("codiceISTAT")).text(),
                  QStringLiteral("037006"));
        EXPECT_EQ(datiCalcolo.findFirst(QStringLiteral("risultatiGenerali")).child(QStringLiteral("ricambiAria")).text(),
                  F(portataNaturale, 2));
        double locali = 0;
        for (const xml::Element &v : Tutti(datiCalcolo, QStringLiteral("ventilazione")))
            locali += v.child(QStringLiteral("portataAria")).text().toDouble();
        EXPECT_NEAR(locali, portataNaturale, 0.2);
    }
}

TEST_F(FileRegionali, PiemonteSiceeCarriesTheCalculationsIndices)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Torino-completa.QVN");
    const Calcolo c = Copia(copia, "Torino", CompletaSICEE);
    const QString file = File("torino-completa.xml");
    const Esecuzione e = Esporta(copia, file, "piemonte");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi-Pie")));
    const double etag = c.verifiche.value(QStringLiteral("etaG")) / 100;
    ASSERT_GT(etag, 0);
    const double qh = c.verifiche.value(QStringLiteral("EPi-Pie"));
    ControllaTabella(d.root(), {
        {"superficieUtile", F(c.indici.superficieUtile, 4), "the calculation's useful area"},
        {"fabbisognoEnergiaUtileIdeale", F(qh, 4), "the Piemonte check of the heating need"},
        {"rendimentoMedioGlobaleImpiantoTermicoEtag", F(etag, 4), "the check's global efficiency"},
        {"annoCostruzione", QStringLiteral("1975"), "the year typed"},
        {"codiceImpianto", QStringLiteral("TO-123"), "the plant's code typed"},
        {"tipoImpianto", QStringLiteral("1"), "\"Autonomo\""},
    });
    EXPECT_NEAR(Numero(d, "indicePrestazioneEnergRiscaldamentoEpi"), qh / etag, 5e-3);
    // the mean transmittances are the calculation's, never the 0 the sheet once stood in with
    EXPECT_GT(Numero(d, "trasmittanzaSupOpache"), 0);
    EXPECT_GT(Numero(d, "trasmittanzaSupTrasparenti"), 0);
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
}

TEST_F(FileRegionali, VenetoCarriesTheCalculationsIndices)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Venezia-completa.QVN");
    const Calcolo c = Copia(copia, "Venezia", CompletaVeneto);
    const QString file = File("venezia-completa.xml");
    const Esecuzione e = Esporta(copia, file, "veneto");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    const xml::Document d = xml::Document::load(file);
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    ControllaTabella(d.root(), {
        {"superficie_utile", F(c.indici.superficieUtile, 2), "the calculation's useful area"},
        {"anno_costruzione", QStringLiteral("1975"), "the year typed"},
        {"numero_appartamenti", QStringLiteral("1"), "the number typed"},
        {"data_emissione", QStringLiteral("2014-06-30"), "the date typed"},
    });
    EXPECT_EQ(d.findFirst(QStringLiteral("riscaldamento")).child(QStringLiteral("indice_e_primaria")).text(),
              F(c.verifiche.value(QStringLiteral("EPi")), 2));
    EXPECT_EQ(Segnaposto(d.root()), QStringList());
}

TEST_F(FileRegionali, AbruzzoCarriesTheCalculationsIndices)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    const QString copia = File("Pescara-completa.QVN");
    const Calcolo c = Copia(copia, "Pescara", CompletaAbruzzo);
    const QString file = File("pescara-completa.csv");
    const Esecuzione e = Esporta(copia, file, "abruzzo");
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray riga = f.readAll();
    ASSERT_TRUE(riga.endsWith(",\r\n"));
    QStringList campi = CampiCSV(QString::fromLatin1(riga.chopped(2)));
    campi.removeLast();  // after the comma that closes the last field
    ASSERT_EQ(campi.size(), 133) << riga.toStdString();
    ASSERT_TRUE(c.verifiche.contains(QStringLiteral("EPi")));
    const QString epi = F(c.verifiche.value(QStringLiteral("EPi")), 2);
    // by position: the record typed and the calculation's indices
    struct Campo {
        int campo;
        QString testo;
        const char *fonte;
    };
    QList<Campo> tabella = {
        {6, QStringLiteral("12"), "the sheet typed"},
        {7, QStringLiteral("345"), "the parcel typed"},
        {8, QStringLiteral("7"), "the sub-unit typed"},
        {17, QStringLiteral("2"), "the reason typed"},
        {28, QStringLiteral("75.00"), "the achievable performance typed"},
        {30, epi, "the heating index of the checks"},
        {34, QStringLiteral("Isolamento a cappotto delle pareti"), "the measure typed"},
        {35, QStringLiteral("75.00"), "its performance"},
        {36, QStringLiteral("C"), "its class"},
        {37, QStringLiteral("8"), "its payback"},
        {54, QStringLiteral("75.00"), "the achievable performance typed"},
        {55, QStringLiteral("8"), "its payback"},
        {59, epi, "the heating index of the checks"},
        {69, QStringLiteral("1975"), "the year typed"},
        {70, QStringLiteral("1"), "the dwellings typed"},
        {72, F(c.indici.superficieUtile, 2), "the calculation's useful area"},
        {128, QStringLiteral("2"), "the source of the data typed"},
    };
    // the four slots without a measure: nothing, not a payback of 0 years
    for (int campo = 38; campo <= 53; ++campo)
        tabella << Campo{campo, QString(), "an empty slot"};
    for (const Campo &t : tabella)
        EXPECT_EQ(campi[t.campo - 1].toStdString(), t.testo.toStdString()) << "field " << t.campo << " (" << t.fonte << ")";
    for (const QString &campo : campi)
        EXPECT_FALSE(campo == QLatin1String("-1") || campo == QLatin1String("-2")) << campi.join(u',').toStdString();
}

// The refusals a certifier meets on the sample: each names the reason in the words of the
// windows and the way out.
TEST_F(FileRegionali, EachRefusalSaysWhyAndWhatToDo)
{
    if (!QFileInfo::exists(Esempio()))
        GTEST_SKIP() << "no sample project";
    // the sample as it comes is a project of the 2015 rules
    const QString genova = File("Genova-rifiuti.QVN");
    Copia(genova, "Genova", [](Pratica &p) {
        CompletaLiguria(p);
        // the certifier's number typed with letters in it
        CompletaAttestato(p, {{"INFOAGGIUNTIVE", QStringLiteral("GE-1234")}, {"CODICECERTIFICATO", QStringLiteral("07202400017")}});
    });
    const QString firenze = File("Firenze-attestato.QVN");
    Copia(firenze, "Firenze", [](Pratica &p) {
        CompletaAttestato(p);
    });
    const QString regole2015 = QStringLiteral("è per gli attestati secondo il D.M. 26/06/2009");
    const QString rimedio2015 = QStringLiteral("Per questo progetto stampare l'APE 2015 ed esportarne il file XML con il pulsante "
                                               "\"Esporta XML\" della finestra \"Stampa Attestato\"");
    const struct {
        const char *caso;
        std::function<Esecuzione()> esegui;
        QStringList attesi;     // the reason and the remedy, as the certifier reads them
        QStringList esclusi;    // what a certifier cannot read: the table's own names
    } casi[] = {
        {"SICEE, a project of the 2015 rules",
         [&] { return Esporta(Esempio(), File("r.xml"), "piemonte"); },
         {QStringLiteral("Il formato SICEE della Regione Piemonte ") + regole2015, QStringLiteral("\"Data di applicazione\""),
          QStringLiteral("formato 5.00"), rimedio2015},
         {QStringLiteral("ANNOCOSTRUZIONE"), QStringLiteral("QH_LIM_TO"), QStringLiteral("ETAG_LIM_NAZIOANLE")}},
        {"VE.NET, a project of the 2015 rules",
         [&] { return Esporta(Esempio(), File("r.xml"), "veneto"); },
         {QStringLiteral("Il formato VE.NET della Regione Veneto ") + regole2015, rimedio2015},
         {QStringLiteral("FOGLIO"), QStringLiteral("TIPOIMPIANTO")}},
        {"Abruzzo, a project of the 2015 rules",
         [&] { return Esporta(Esempio(), File("r.csv"), "abruzzo"); },
         {QStringLiteral("Il file CSV della Regione Abruzzo ") + regole2015, rimedio2015},
         {QStringLiteral("Subalterno catastale: \"\" non è un numero intero")}},
        {"national format 3 complete, a bridge whose ψ is negative",
         [&] { return EsportaNazionale(firenze, File("r.xml"), {QStringLiteral("--formato"), QStringLiteral("3"), QStringLiteral("--completo")}); },
         {QStringLiteral("il ponte termico n. "), QStringLiteral("ψ = -0,104 W/mK"),
          QStringLiteral("lo schema del file XML dell'APE accetta per un ponte termico solo una trasmittanza lineica "
                         "maggiore di zero"),
          QStringLiteral("eliminare il ponte termico dal vano"), QStringLiteral("riferita alle dimensioni interne")},
         {}},
        {"CELESTE, bridges outside a composite wall",
         [&] { return Esporta(genova, File("r.xml"), "liguria"); },
         {QStringLiteral("Il ponte termico \"Perimetro porta finestra\" del vano \"Soggiorno e cucina\" non è inserito in una "
                         "parete composta"),
          QStringLiteral("nella parete \"Parete esterna sud\""), QStringLiteral("\"Definisci nuova parete\""),
          QStringLiteral("finestra \"Definizione parete composta\"")},
         {QStringLiteral("Per una corretta esportazione i ponti termici vanno inseriti all'interno della parete composta")}},
        {"Liguria's national file, a certifier's number that is not a number",
         [&] { return EsportaNazionale(genova, File("r.xml")); },
         {QStringLiteral("nel campo \"Informazioni aggiuntive\" il numero del certificatore, che la Regione Liguria vuole di "
                         "sole cifre: \"GE-1234\" non è un numero")},
         {QStringLiteral("B-il numero del certificatore nel campo")}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(File("r.xml"));
        QFile::remove(File("r.csv"));
        const Esecuzione e = c.esegui();
        EXPECT_EQ(e.codice, 1) << e.uscita.toStdString();
        for (const QString &atteso : c.attesi)
            EXPECT_TRUE(e.uscita.contains(atteso)) << atteso.toStdString() << "\n" << e.uscita.toStdString();
        for (const QString &escluso : c.esclusi)
            EXPECT_FALSE(e.uscita.contains(escluso)) << escluso.toStdString() << "\n" << e.uscita.toStdString();
        EXPECT_FALSE(QFileInfo::exists(File("r.xml")) || QFileInfo::exists(File("r.csv")));
    }
}

} // namespace
