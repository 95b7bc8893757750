#include "certificates/regional/liguria/strutture_celeste.h"

#include "certificates/regional/liguria/campi_celeste.h"
#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/ricerche_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <memory>
#include <vector>
#include <optional>

namespace {

using namespace celeste;


// A number with the decimals of a field's declared size.
QString ConDecimaliDi(db::Table &t, const char *campo, double valore)
{
    const db::Field f = t.field(QLatin1String(campo));
    return FormattaNumeroCeleste(valore, f.type() == db::FieldType::BCD ? f.size() : 0);
}

// The transmittance-limit check rows of the last check in +30 % mode, as the Liguria window
// rebuilt them; none when the check has not run.
std::unique_ptr<db::Table> RigheVerifica(StatoCeleste &s)
{
    const QString nome = s.pratica.DBISAMTableTRASMITTANZALIMITE30.tableName();
    if (nome.isEmpty() || !db::Database::memory()->tableExists(nome))
        return nullptr;
    auto t = std::make_unique<db::Table>(db::Database::memory(), nome);
    t->open();
    return t;
}

bool ChiaveSolaio(const QString &chiave)
{
    for (const char *p : {"ID.", "IU.", "ED.", "EU."})
        if (chiave.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// The structure tables in which a key is looked for: the floors' keys in the horizontal ones
// first, every other key in the vertical ones first; the heated table before its twin.
QStringList TabelleChiave(const StatoCeleste &s, const QString &chiave)
{
    QStringList v, h;
    for (const QString &passo : s.Passi()) {
        v << QStringLiteral("STRUTTUREV") + passo;
        h << QStringLiteral("STRUTTUREH") + passo;
    }
    return ChiaveSolaio(chiave) ? h + v : v + h;
}

void ScriviCampiFissi(xml::Element so)
{
    for (const char *nome : {"parete_speciale", "shading_hem", "trasmsol_trascurabile", "shading_sc_h", "shading_sc_c",
                             "shading_v", "percentuale_vetrata", "qve_sw"})
        Aggiungi(so, nome, QStringLiteral("0"));
}

// The structure of the key from the first table that holds its code; false when none does.
bool ScriviStrutturaOpaca(StatoCeleste &s, db::Table *verifica, const QString &chiave, int p, xml::Element lista)
{
    QString codice = chiave, suffisso;
    for (const char *prefisso : {"IP.", "ID.", "IU.", "ED.", "EU."}) {
        if (chiave.startsWith(QLatin1String(prefisso))) {
            codice = chiave.mid(3);
            suffisso = chiave.at(1) == QLatin1Char('D')   ? QStringLiteral(" (inf.)")
                       : chiave.at(1) == QLatin1Char('U') ? QStringLiteral(" (sup.)")
                                                          : QString();
            break;
        }
    }
    for (const QString &tabella : TabelleChiave(s, chiave)) {
        db::Table strutture(s.progetto, tabella);
        if (tabella.startsWith(QLatin1String("STRUTTUREV"))) {
            strutture.setFilter(QStringLiteral("TIPOLOGIA=NULL OR TIPOLOGIA<>'Porta'"));
            strutture.setFiltered(true);
        }
        strutture.open();
        if (!strutture.locate(QStringLiteral("CODICE"), codice))
            continue;
        const QString descrizione = Testo(strutture, "DESCRIZIONEBREVE");
        xml::Element so = lista.appendChild(QStringLiteral("struttura_opaca"));
        Aggiungi(so, "ID", QString::number(p));
        Aggiungi(so, "descrizione", descrizione);
        Aggiungi(so, "tipo", CodiceTipoStruttura(chiave));
        Aggiungi(so, "trasmittanza_fissata",
                 strutture.field(QStringLiteral("STRUTTURACALCOLATA")).asBool() ? QStringLiteral("0") : QStringLiteral("1"));
        QString trasmittanza;
        if (verifica && verifica->locate(QStringLiteral("CODICE;DESCRIZIONE"), {codice, descrizione + suffisso}))
            trasmittanza = Dim(*verifica, "CALCOLATO");
        else
            trasmittanza = Dim(strutture, "TRASMITTANZA");
        Aggiungi(so, "trasmittanza", trasmittanza);
        Aggiungi(so, "epsilon", F2(0.9));
        const QString passo = tabella.mid(QStringLiteral("STRUTTUREV").size());
        Aggiungi(so, "assorbimento_solare", CodiceAssorbimentoStruttura(s.progetto, codice, QStringLiteral("ELEMENTI") + passo));
        Aggiungi(so, "riferimento_dati_trasmittanza", QString());
        ScriviCampiFissi(so);
        s.struttureScritte.push_back({Intero(strutture, "IDUNICO"), tabella, p});
        return true;
    }
    return false;
}

// A floor on the ground, by the key of its TERRENO row.
void ScriviStrutturaTerreno(StatoCeleste &s, const QString &chiave, int p, xml::Element lista)
{
    bool ok = false;
    const qint64 id = chiave.mid(3).toLongLong(&ok);
    if (!ok)
        return;
    db::Table terreno(s.progetto, QStringLiteral("TERRENO"));
    terreno.open();
    if (!terreno.locate(QStringLiteral("IDUNICO"), id))
        return;
    xml::Element so = lista.appendChild(QStringLiteral("struttura_opaca"));
    Aggiungi(so, "ID", QString::number(p));
    Aggiungi(so, "descrizione", Testo(terreno, "DESCRIZIONE"));
    Aggiungi(so, "tipo", QStringLiteral("5"));
    Aggiungi(so, "trasmittanza_fissata", QStringLiteral("1"));
    Aggiungi(so, "trasmittanza", Dim(terreno, "TRASMITTANZAGLOBALE"));
    Aggiungi(so, "epsilon", QStringLiteral("0.9"));
    Aggiungi(so, "assorbimento_solare", QStringLiteral("1"));
    Aggiungi(so, "riferimento_dati_trasmittanza", QString());
    ScriviCampiFissi(so);
}

void ScriviStratigrafie(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_stratigrafie"));
    int contatore = 0;
    for (const QString &passo : s.Passi()) {
        for (const char *verso : {"V", "H"}) {
            const QString tabella = QStringLiteral("STRUTTURE") + QLatin1String(verso) + passo;
            db::Table strati(s.progetto, QStringLiteral("STRATISTRUTTURE") + QLatin1String(verso) + passo);
            strati.open();
            for (const StatoCeleste::StrutturaScritta &st : s.struttureScritte) {
                if (st.tabella != tabella)
                    continue;
                strati.setRange({st.idUnico}, {st.idUnico});
                int posizione = 0;
                for (strati.first(); !strati.eof(); strati.next()) {
                    const QString codice = Testo(strati, "CODICESTRATO");
                    xml::Element e = lista.appendChild(QStringLiteral("strato"));
                    Aggiungi(e, "ID", QString::number(++contatore));
                    Aggiungi(e, "descrizione", DescrizioneMateriale(s.progetto, codice));
                    Aggiungi(e, "IDStruttura", QString::number(st.posizione));
                    // millimetres to centimetres
                    Aggiungi(e, "spessore", F2(double(Intero(strati, "SPESSORE")) / 10));
                    if (!s.codiciMateriali.contains(codice))
                        s.codiciMateriali.append(codice);
                    Aggiungi(e, "IDMateriale", QString::number(s.codiciMateriali.indexOf(codice) + 1));
                    Aggiungi(e, "posizione", QString::number(++posizione));
                    Aggiungi(e, "strato_attivo", QStringLiteral("0"));
                }
                strati.cancelRange();
            }
        }
    }
}

void ScriviMateriali(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_materiali"));
    for (const char *nome : {"MATERIALI", "MURATURE", "SOLAI"}) {
        const QString tabella = QLatin1String(nome);
        const bool materiale = tabella == QLatin1String("MATERIALI"), muratura = tabella == QLatin1String("MURATURE");
        db::Table t(s.progetto, tabella);
        t.open();
        for (qsizetype m = 0; m < s.codiciMateriali.size(); ++m) {
            const QString &codice = s.codiciMateriali[m];
            if (!t.locate(QStringLiteral("CODICE"), codice))
                continue;
            xml::Element e = lista.appendChild(QStringLiteral("materiale"));
            Aggiungi(e, "ID", QString::number(m + 1));
            Aggiungi(e, "descrizione", Testo(t, "DESCRIZIONEBREVE"));
            Aggiungi(e, "tipo", materiale ? QStringLiteral("0") : QStringLiteral("1"));
            Aggiungi(e, "codice", codice);
            if (materiale) {
                Aggiungi(e, "lambda", Dim(t, "CONDUTTIVITAUTILE"));
                Aggiungi(e, "spessore", QStringLiteral("0"));
                Aggiungi(e, "conduttanza", QStringLiteral("0"));
            } else {
                const double r12 = Numero(t, "RESISTENZAGIUNTO12MM");
                Aggiungi(e, "lambda", r12 > 0 ? F2(double(Intero(t, "SPESSORE")) / 1000 / r12) : QStringLiteral("0"));
                Aggiungi(e, "spessore", Dim(t, "SPESSORE"));
                const char *divisore = muratura ? "RESISTENZAGIUNTO5MM" : "RESISTENZAGIUNTO12MM";
                const double r = Numero(t, divisore);
                Aggiungi(e, "conduttanza", r > 0 ? ConDecimaliDi(t, divisore, 1 / r) : QStringLiteral("0"));
            }
            const double calore = Numero(t, "CALORESPECIFICO");
            if (!(calore > 0))
                s.errori.append(QStringLiteral("- Calore specifico del materiale %1 (%2) non specificato")
                                    .arg(codice, Testo(t, "DESCRIZIONEBREVE")));
            Aggiungi(e, "calore_specifico", calore > 0 ? FormattaNumeroCeleste(calore / 1000, 3) : QString());
            Aggiungi(e, "densita", Dim(t, "MASSAVOLUMICA"));
            Aggiungi(e, "permeabilita_vapore", Dim(t, "RESISTENZAVAPORE"));
        }
    }
}

// The elements of a window type after its size: `epsilon` and the two transmittances are the
// pass's own.
void ScriviTipoInfisso(StatoCeleste &s, db::Table &infisso, const QString &epsilon, const QString &vetro,
                       const QString &serramento, const QString &tabellaElementi, xml::Element st)
{
    const QString codice = Testo(infisso, "CODICE");
    Aggiungi(st, "epsilon", epsilon);
    const double superficie = Numero(infisso, "SUPERFICIEINFISSO");
    Aggiungi(st, "percentuale_vetrata",
             superficie > 0
                 ? F2((Numero(infisso, "SUPERFICIEVETRO") + Numero(infisso, "SUPERFICIEVETROEXT")) / superficie * 100)
                 : QStringLiteral("100"));
    Aggiungi(st, "vetro", CodiceVetroCeleste(s.Archivi(), infisso));
    Aggiungi(st, "fattore_shading_vetro", Dim(infisso, "TRASMISSIONESOLAREVETRO"));
    Aggiungi(st, "fattore_shading_schermo_rimovibile", FattoreTendaggiStruttura(s.progetto, codice, tabellaElementi));
    Aggiungi(st, "calcolo_analitico_trasmittanza",
             Intero(infisso, "TIPOCALCOLOVETRO") == 1 && Intero(infisso, "TIPOCALCOLOTELAIO") == 1 ? QStringLiteral("1")
                                                                                                   : QStringLiteral("0"));
    Aggiungi(st, "riferimento_dati_trasmittanza", QString());
    Aggiungi(st, "descrizione_vetro", QString());
    Aggiungi(st, "trasmittanza_vetro", vetro);
    Aggiungi(st, "descrizione_telaio", QString());
    Aggiungi(st, "trasmittanza_telaio", Dim(infisso, "COEFTRASMITTANZATELAIO"));
    Aggiungi(st, "perimetro_vetro", Dim(infisso, "PERIMETROVETRO"));
    Aggiungi(st, "descrizione_distanziatore", QString());
    Aggiungi(st, "trasmittanza_lineica_distanziatore", Dim(infisso, "TRASMITTANZADISTANZIAVETRO"));
    Aggiungi(st, "trasmittanza_serramento", serramento);
    Aggiungi(st, "resistenza_termica_chiusure_oscuranti", Dim(infisso, "RESISTENZAAGGIUNTIVATAPP"));
    for (const char *nome : {"trasmittanza_cassonetto", "altezza_cassonetto", "aggeto_dx_distanza", "aggeto_dx_profondita",
                             "aggeto_sx_distanza", "aggeto_sx_profondita", "aggeto_hor_distanza", "aggeto_hor_profondita",
                             "ID_DatiPonte_termico", "ID_DatiSottofinestra", "altezza_sottofinestra"})
        Aggiungi(st, nome, QStringLiteral("0"));
}

// The head of a window of one type and size; nothing when its key was written or no surface
// uses it.
std::optional<xml::Element> TestaInfisso(StatoCeleste &s, QStringList &scritte, const QString &codice,
                                         const QString &descrizione, double larghezza, double altezza,
                                         const QString &testoAltezza, const QString &testoLarghezza, xml::Element lista)
{
    const QString misura = F2(larghezza) + QLatin1Char('x') + F2(altezza);
    const QString chiave = codice + misura;
    const qsizetype posizione = s.chiaviStrutture.indexOf(chiave);
    if (scritte.contains(chiave) || posizione < 0)
        return std::nullopt;
    scritte.append(chiave);
    xml::Element st = lista.appendChild(QStringLiteral("struttura_trasparente"));
    Aggiungi(st, "ID", QString::number(posizione + 1));
    Aggiungi(st, "descrizione", descrizione + QStringLiteral(" (") + misura + QLatin1Char(')'));
    Aggiungi(st, "altezza", testoAltezza);
    Aggiungi(st, "larghezza", testoLarghezza);
    return st;
}

// The windows of the elements of one pass whose type and size is not written yet, with the
// transmittances of their window type.
void ScriviInfissiElementi(StatoCeleste &s, QStringList &scritte, const QString &passo, xml::Element lista)
{
    db::Table elementi(s.progetto, QStringLiteral("ELEMENTI") + passo);
    elementi.setFilter(QStringLiteral("TIPO=5"));
    elementi.setFiltered(true);
    elementi.open();
    db::Table infissi(s.progetto, QStringLiteral("INFISSI") + passo);
    infissi.open();
    for (elementi.first(); !elementi.eof(); elementi.next()) {
        const QString codice = Testo(elementi, "CODICESTRUTTURA");
        const auto st = TestaInfisso(s, scritte, codice, Testo(elementi, "DESCRIZIONE"), Numero(elementi, "DIMENSIONE"),
                                     Numero(elementi, "ALTEZZA"), Dim(elementi, "ALTEZZA"), Dim(elementi, "DIMENSIONE"),
                                     lista);
        if (st && infissi.locate(QStringLiteral("CODICE"), codice))
            ScriviTipoInfisso(s, infissi, Dim(elementi, "EMISSIVITARADIAZIONIVETRI"), Dim(infissi, "COEFTRASMITTANZAVETRO"),
                              Dim(infissi, "CONDUTTIVITATERMICA"), QStringLiteral("ELEMENTI") + passo, *st);
    }
}

void ScriviStruttureTrasparenti(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_strutture_trasparenti"));
    QStringList scritte;
    if (const std::unique_ptr<db::Table> verifica = RigheVerifica(s)) {
        db::Table infissi(s.progetto, QStringLiteral("INFISSI"));
        infissi.open();
        db::Table &v = *verifica;
        for (v.first(); !v.eof(); v.next()) {
            if (Intero(v, "TIPO") != 5)
                continue;
            const QString codice = Testo(v, "CODICE");
            const auto st = TestaInfisso(s, scritte, codice, Testo(v, "DESCRIZIONE"), Numero(v, "LARGHEZZAINFISSO"),
                                         Numero(v, "ALTEZZAINFISSO"), Dim(v, "ALTEZZAINFISSO"), Dim(v, "LARGHEZZAINFISSO"),
                                         lista);
            if (st && infissi.locate(QStringLiteral("CODICE"), codice))
                ScriviTipoInfisso(s, infissi, Dim(infissi, "EMISSIVITARADIAZIONIVETRI"),
                                  ConDecimaliDi(v, "CALCOLATO", Numero(v, "CALCOLATOVETRO")), Dim(v, "CALCOLATO"),
                                  QStringLiteral("ELEMENTI"), *st);
        }
    }
    // the heated windows the check left out (excluded from it, or inside the building), then the
    // cellars' ones: every window a surface refers to is described
    for (const QString &passo : s.Passi())
        ScriviInfissiElementi(s, scritte, passo, lista);
}

void ScriviPorte(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_porte"));
    db::Table porte(s.progetto, QStringLiteral("STRUTTUREV"));
    porte.setFilter(QStringLiteral("TIPOLOGIA='Porta'"));
    porte.setFiltered(true);
    porte.open();
    // the heated zones' elements, then the unheated zones' ones: a door used only in an unheated
    // zone is described as well
    std::vector<std::unique_ptr<db::Table>> tabelle;
    for (const QString &passo : s.Passi()) {
        tabelle.push_back(std::make_unique<db::Table>(s.progetto, QStringLiteral("ELEMENTI") + passo));
        tabelle.back()->open();
    }
    QStringList scritte;
    for (porte.first(); !porte.eof(); porte.next()) {
        const QString codice = Testo(porte, "CODICE");
        const qsizetype posizione = s.chiaviStrutture.indexOf(codice);
        if (posizione < 0 || scritte.contains(codice))
            continue;
        // one door per structure, with the size of its first element
        db::Table *trovata = nullptr;
        for (const std::unique_ptr<db::Table> &t : tabelle)
            if (t->locate(QStringLiteral("CODICESTRUTTURA"), codice)) {
                trovata = t.get();
                break;
            }
        if (!trovata)
            continue;
        db::Table &elementi = *trovata;
        scritte.append(codice);
        xml::Element p = lista.appendChild(QStringLiteral("porta"));
        Aggiungi(p, "ID", QString::number(posizione + 1));
        Aggiungi(p, "descrizione", Testo(porte, "DESCRIZIONEBREVE"));
        Aggiungi(p, "altezza", F2(Numero(elementi, "ALTEZZA")));
        Aggiungi(p, "larghezza", F2(Numero(elementi, "DIMENSIONE")));
        Aggiungi(p, "trasmittanza", F2(Numero(porte, "TRASMITTANZA")));
        Aggiungi(p, "assorbimento_solare", CodiceAssorbimentoSolare(Numero(elementi, "COEFFICIENTEASSORBIMENTOSOLARE")));
        Aggiungi(p, "ID_DatiPonte_termico", QStringLiteral("0"));
    }
}

void ScriviDatiPontiTermici(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_ponti_termici"));
    db::Table ponti(s.progetto, QStringLiteral("ELEMENTI"));
    ponti.setFilter(QStringLiteral("TIPO=6"));
    ponti.setFiltered(true);
    ponti.open();
    const db::DatabasePtr archivi = s.Archivi();
    for (ponti.first(); !ponti.eof(); ponti.next()) {
        xml::Element p = lista.appendChild(QStringLiteral("ponte_termico"));
        Aggiungi(p, "ID", QString::number(Intero(ponti, "IDUNICO")));
        Aggiungi(p, "descrizione", Testo(ponti, "DESCRIZIONE"));
        Aggiungi(p, "trasmittanza_termica_linerare", Dim(ponti, "TRASMITTANZALINEICA"));
        Aggiungi(p, "categoria", ponti.field(QStringLiteral("PTPERSONALE")).asBool()
                                     ? QStringLiteral("11")
                                     : CategoriaPonteTermico(archivi, Testo(ponti, "CODICESTRUTTURA")));
        Aggiungi(p, "sub_categoria_utente", QStringLiteral("-2"));
        for (const char *nome : {"ID_DatiStruttura1", "ID_DatiStruttura2", "dato_aggiuntivo"})
            Aggiungi(p, nome, QStringLiteral("0"));
    }
}

} // namespace

void ScriviStruttureOpacheCeleste(StatoCeleste &s, xml::Element attestato)
{
    xml::Element lista = attestato.appendChild(QStringLiteral("dati_strutture_opache"));
    const std::unique_ptr<db::Table> verifica = RigheVerifica(s);
    for (qsizetype i = 0; i < s.chiaviStrutture.size(); ++i) {
        const QString chiave = s.chiaviStrutture[i];
        const int p = int(i) + 1;
        if (!ScriviStrutturaOpaca(s, verifica.get(), chiave, p, lista) && chiave.startsWith(QLatin1String("ST.")))
            ScriviStrutturaTerreno(s, chiave, p, lista);
    }
    ScriviStratigrafie(s, attestato);
    ScriviMateriali(s, attestato);
}

void ScriviInfissiPortePontiCeleste(StatoCeleste &s, xml::Element attestato)
{
    ScriviStruttureTrasparenti(s, attestato);
    ScriviPorte(s, attestato);
    ScriviDatiPontiTermici(s, attestato);
}
