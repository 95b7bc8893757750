// The lines of "GENERATORE.CALCOLI" that describe one generator, by its kind.

#include "documents/templates/testi_campo.h"
#include "documents/templates/testi_pratica.h"

#include "project/document/pratica.h"

namespace {

class Righe {
public:
    explicit Righe(db::Table &g) : g_(g) {}

    // A line: the label, the field's own text, the unit.
    void testo(const char *etichetta, const char *campo, const char *unita = "")
    {
        riga(etichetta, TestoCampo(g_.field(QLatin1String(campo))), unita);
    }
    // A line with the field as a number of its decimals (15 significant digits).
    void numero(const char *etichetta, const char *campo, const char *unita)
    {
        riga(etichetta, Numero15(g_.field(QLatin1String(campo))), unita);
    }
    void riga(const char *etichetta, const QString &valore, const char *unita = "")
    {
        t_ << etichetta << Dato(valore) << unita << kAcapo;
    }
    void riga(const char *testo) { t_ << testo << kAcapo; }

    QString stringa(const char *campo) const { return g_.field(QLatin1String(campo)).asString(); }
    qint64 intero(const char *campo) const { return g_.field(QLatin1String(campo)).asInteger(); }
    double reale(const char *campo) const { return g_.field(QLatin1String(campo)).asDouble(); }
    bool vero(const char *campo) const { return g_.field(QLatin1String(campo)).asBool(); }

    TestoComposto &uscita() { return t_; }

private:
    db::Table &g_;
    TestoComposto t_;
};

void Combustione(Righe &r)
{
    r.numero("Potenza termica utile nominale: ", "POTENZANOMINALE", " kW");
    r.numero("Potenza termica utile a carico intermedio: ", "POTENZANOMINALEINT", " kW");
    r.numero("Potenza elettrica ausiliari (a carico nominale): ", "ENERGIABRUCIATORE", " W");
    r.numero("Potenza elettrica ausiliari (a carico intermedio): ", "ENERGIABRUCIATOREINT", " W");
    r.numero("Potenza elettrica ausiliari (a carico nullo): ", "ENERGIABRUCIATOREZERO", " W");
    r.numero("Rendimento utile al 100% di potenza: ", "RENDIMENTOUTILE100", " %");
    r.numero("Rendimento utile al 30% di potenza: ", "RENDIMENTOUTILE30", " %");
}

void PompaDiCalore(Righe &r)
{
    if (r.intero("METODO_PDC") == 1) {
        const bool compressione = r.stringa("PDC_TIPOLOGIAPOMPA") == QLatin1String("1");
        r.riga(r.stringa("COMBUSTIBILE").toUpper().contains(QLatin1String("ELETTRICIT")) ? "Tipo motore: Elettrico"
                                                                                          : "Tipo motore: Endotermico");
        r.riga(compressione ? "Tipo pompa: a Compressione" : "Tipo pompa: ad Assorbimento");
        r.numero("Potenza termica utile nominale: ", "POTENZANOMINALE", " kW");
        r.testo(compressione ? "C.O.P. pompa di calore: " : "G.U.E. pompa di calore: ", "COPPOMPA");
        r.numero("Potenza elettrica ausiliari: ", "PDC_PN_AUX_ESTERNI", " W");
        r.testo("Sorgente calda: ", "FLUIDOTERMOVETTORE");
        static const char *const kFonti[] = {"Fonte energetica: Aria interna", "Fonte energetica: Aria esterna",
                                             "Fonte energetica: Acqua", "Fonte energetica: Terreno/Roccia"};
        const QString fonte = r.stringa("PDC_FONTESORGFREDDA").left(1);
        if (fonte >= QLatin1String("1") && fonte <= QLatin1String("4"))
            r.riga(kFonti[fonte.toInt() - 1]);
        r.testo("Temperatura minima di Cut-Off: ", "PDC_T_FREDDA_OFF", " °C");
        r.testo("Temperatura massima di Cut-Off: ", "PDC_T_CALDA_OFF", " °C");
        r.testo("Temperatura della Sorgente Fredda :", "PDC_T_SORGFREDDA", " °C");
        r.testo("Temperatura del Pozzo Caldo: ", "PDC_T_POZZOCALDO_H", " °C");
        return;
    }
    r.testo("Potenza termica resa: ", "POTENZANOMINALE", " kW");
    r.testo("Potenza elettrica assorbita: ", "PDC_POTENZAELETTRICAASSOR", " kW");
    r.testo("COP Pompa: ", "COPPOMPA");
    r.testo("Portata d'aria max: ", "PDC_PORTATAARIAMAX");
    r.testo("Dispersione termica accumulatore (K_boll): ", "ACCUMULATOREACSKBOLL");
    r.testo("Temperatura minima aria ingresso: ", "PDC_TEMPMINIMAARIA", " °C");
    r.testo("Temperatura massima aria ingresso: ", "PDC_TEMPMAXARIA", " °C");
    r.testo("Temperatura massima acqua prodotta solo pompa: ", "PDC_TEMPMAXACQUAPOMPA", " °C");
    r.testo("Temperatura massima acqua prodotta con resistenza: ", "PDC_TEMPMAXACQUARESISTENZA", " °C");
}

void Esposizione(Righe &r, Pratica &p)
{
    r.testo("Inclinazione: ", "INCLINAZIONE", " °");
    r.testo("Angolo azimutale: ", "AZIMUT", " °");
    r.testo("Fattore di ombreggiatura (0..1) ", "FATTOREOMBREGGIATURA");
    r.riga("Riflettanza superficie circostante: ",
           p.DBISAMTableDATI.active() ? TestoCampo(p.DBISAMTableDATI.field(QStringLiteral("RIFLETTANZACIRCOSTANTE")))
                                      : QString());
}

void Fotovoltaico(Righe &r, Pratica &p)
{
    Esposizione(r, p);
    r.testo("Superficie di captazione al netto del telaio: ", "FV_SUPERFICIE", " m²");
    r.testo("Fattore di efficienza: ", "FV_FATTOREEFFICIENZA");
    r.testo("Fattore di potenza: ", "FV_FATTOREPOTENZA", " kW/m²");
}

void Teleriscaldamento(Righe &r)
{
    r.testo("Potenza nominale della sottostazione: ", "POTENZANOMINALE", " kW");
    if (r.vero("TR_KSS_NOTO"))
        r.testo("Fattore di perdita della sottostazione: ", "TR_KSS", " W/K");
    else
        r.riga("Fattore di perdita della sottostazione: Non noto");
    r.testo("Temperatura media del fluido termovettore nella sottostazione: ", "TR_TETA_SS_W", " °C");
    r.testo("Fattore di conversione energia termica in energia primaria: ", "FC_EPNR");
}

void SolareTermico(Righe &r, Pratica &p)
{
    Esposizione(r, p);
    const qint64 sistema = r.intero("ST_TIPOSISTEMA");
    if (r.intero("METODO_SOLARE") == 1) {
        r.riga(sistema == 1 ? "Tipo di sistema: Sistema collegato ad accumulo (solo preriscaldamento)"
                            : "Tipo di sistema: Sistema collegato ad accumulo (con integrazione termica)");
        r.riga(r.intero("ST_TIPOCIRCOLAZIONE") == 1 ? "Tipo di circolazione: Naturale" : "Tipo di circolazione: Forzata");
        if (sistema == 2) {
            r.riga(r.intero("ST_TUBAZIONIISOLAMENTO") == 1 ? "Isolamento delle tubazioni: Isolate"
                                                           : "Isolamento delle tubazioni: Non isolate");
            r.riga(r.intero("ST_TUBAZIONIUBICAZIONE") == 1 ? "Ubicazione delle tubazioni: In ambiente riscaldato"
                                                           : "Ubicazione delle tubazioni: Esterno");
        }
        return;
    }
    r.riga(sistema == 1 ? "Tipo di sistema: Sistema collegato ad accumulo"
                        : "Tipo di sistema: Sistema diretto (riscaldamento a pannelli)");
    r.testo("Superficie di apertura collettore solare: ", "ST_SUPERFICIE", " m²");
    r.testo("Capacità nominale di accumulo: ", "ST_VOLUMEACCUMULO", " l");
    r.testo("Rendimento del collettore a perdite nulle: ", "ST_ETAPERDITEZERO");
    r.testo("Coefficiente di primo ordine di dispersione del collettore: ", "ST_A1", " W/(m²K)");
    r.testo("Coefficiente di secondo ordine di dispersione del collettore: ", "ST_A2", " W/(m²K)");
    r.testo("Modificatore dell'angolo di incidenza: ", "ST_IAM", " °");
    if (r.vero("ST_ETALOOP_CALCOLATO"))
        r.testo("Coefficiente di scambio termico dello scambiatore di calore: ", "ST_UST", "W/K");
    else
        r.testo("Rendimento totale del circuito: ", "ST_ETALOOP");
    const double controllo = r.reale("ST_COEFFCONTROLLO");
    r.riga(controllo == 1    ? "Tipo di integrazione (coefficiente di controllo): Integrazione permanente (x=1,00)"
           : controllo == 0.75 ? "Tipo di integrazione (coefficiente di controllo): Integrazione solo notturna (x=0,75)"
                               : "Tipo di integrazione (coefficiente di controllo): Integrazione di sola emergenza "
                                 "(x=0,30)");
    r.testo("Volume riscaldato del sistema di backup: ", "ST_VOLUMEBACKUP", " l");
    r.testo("Potenza nominale complessiva dei circolatori: ", "ST_WAUX", " W");
    r.testo("Ore annuali di funzionamento del circolatore: ", "ST_TAUX", " h");
}

void Cogeneratore(Righe &r, Pratica &p, qint64 generatore)
{
    r.testo("Temperatura dell'acqua di mandata: ", "B2_TMANDATAESERCIZIO", " °C");
    r.testo("Temperatura dell'acqua di ritorno: ", "B2_TRITORNOESERCIZIO", " °C");
    if (r.reale("ENERGIAPOMPE") > 0) {
        r.testo("Potenza elettrica del circolatore: ", "ENERGIAPOMPE", " W");
        r.riga(r.reale("VELOCITAPOMPA") == 1 ? "Velocità del circolatore: Costante" : "Velocità del circolatore: Variabile");
    }
    const qint64 motore = r.intero("CG_TIPOMOTORE");
    r.riga(motore == 1   ? "Tipo motore: Motore a combustione interna"
           : motore == 2 ? "Tipo motore: Turbina a gas"
                         : "Tipo motore: Motore Stirling");
    const bool caricoMinimo = r.intero("CG_METODOCALCOLO") == 2;
    db::Table moduli(db::Database::openFolder(p.cArchivioPath), QStringLiteral("COGENERATORI"));
    moduli.open();
    moduli.setRange({generatore}, {generatore});
    int n = 0;
    for (moduli.first(); !moduli.eof(); moduli.next()) {
        if (!moduli.field(QStringLiteral("MODULOATTIVO")).asBool())
            continue;
        const QString unita = QStringLiteral("Unità n. %1 - ").arg(++n);
        const auto modulo = [&](const char *voce, const char *campo, const char *misura) {
            r.uscita() << unita << voce << Dato(TestoCampo(moduli.field(QLatin1String(campo)))) << misura << kAcapo;
        };
        modulo("Potenza elettrica nominale:", "P_EL_OUT_NOM", " W");
        modulo("Potenza termica nominale:", "P_TH_OUT_NOM", " W");
        modulo("Rendimento elettrico nominale:", "ETA_EL_NOM", "");
        modulo("Rendimento termico nominale:", "ETA_TH_NOM", "");
        if (caricoMinimo)
            modulo("Fattore di carico elettrico minimo:", "FC_EL_MIN", " W");
    }
}

} // namespace

TestoComposto RigheGeneratore(Pratica &pratica, db::Table &generatore)
{
    Righe r(generatore);
    const QString tipo = r.stringa("TIPOGENERATORE");
    if (tipo == QLatin1String("POMPA DI CALORE"))
        PompaDiCalore(r);
    else if (tipo == QLatin1String("FOTOVOLTAICO"))
        Fotovoltaico(r, pratica);
    else if (tipo == QLatin1String("TELERISCALDAMENTO"))
        Teleriscaldamento(r);
    else if (tipo == QLatin1String("SOLARE TERMICO"))
        SolareTermico(r, pratica);
    else if (tipo == QLatin1String("COGENERATORE"))
        Cogeneratore(r, pratica, r.intero("IDUNICO"));
    else
        Combustione(r);
    return r.uscita();
}
