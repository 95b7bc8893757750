// What the reader keeps as the file gave it: the entities of kinds the program does not draw,
// the attributes that follow a block reference, and the tables it does not use.
#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/testi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/primitive.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/tratteggio_conservato.h"

#include <QSet>
#include <algorithm>

namespace cad {

bool LettoreDXF::parolaNota(QByteArrayView riga, bool inBlocco) const
{
    // A keyword the program reads there, in any letter case; a number is a code line, no keyword.
    const QByteArrayView t = Taglia(riga);
    return t.isEmpty() || ConvertiInteroDXF(t).has_value() || lettorePer(t, inBlocco, false, false);
}

void LettoreDXF::gestoreConservato(QByteArrayView valore, std::vector<std::int64_t> &gestori)
{
    // The handle stays taken: no record made later gets it.
    if (!ctx_.GestoriDaFile)
        return;
    const std::int64_t g = ConvertiGestoreDXF(valore);
    if (g > 0 && g <= INT32_MAX) {
        ctx_.NuovoGestore(std::int32_t(g));
        gestori.push_back(g);
    }
}

void LettoreDXF::coppieConservate(std::vector<CoppiaDXF> &coppie, const std::function<void(int, QByteArrayView)> &vedi)
{
    int codice = CodiceDXF(righe_.leggi());
    while (codice != 0 && !righe_.fine()) {
        const QByteArrayView valore = righe_.leggi();
        coppie.push_back({codice, testo(valore)});
        if (vedi)
            vedi(codice, valore);
        codice = CodiceDXF(righe_.leggi());
    }
}

void LettoreDXF::sequenzaConservata(DatiConservati &dati, std::initializer_list<QByteArrayView> parole)
{
    const auto sottoRecord = [&](int codice, QByteArrayView valore) {
        if (codice == 5 && ctx_.GestoriDaFile) {
            gestoreConservato(valore, dati.Gestori);
        } else if (codice == 5) {
            // The handles of another file may be the drawing's own: the sub-records take new ones.
            const std::int64_t g = ctx_.NuovoGestore();
            dati.Coppie.back().Valore = QString::number(g, 16).toUpper();
            dati.Gestori.push_back(g);
        } else if (codice == 8) {
            layerDaValore(valore, kColoreBianco);  // the layer table names every layer used
        }
    };
    while (!righe_.fine() && EParola(righe_.prossima(), parole)) {
        dati.Coppie.push_back({0, testo(Taglia(righe_.leggi()))});
        coppieConservate(dati.Coppie, sottoRecord);
    }
    if (!righe_.fine() && EParola(righe_.prossima(), "SEQEND")) {
        dati.Coppie.push_back({0, testo(Taglia(righe_.leggi()))});
        coppieConservate(dati.Coppie, sottoRecord);
    }
}

void LettoreDXF::leggiNelSuoSpazio(LettoreEntita lettore, QByteArrayView parola)
{
    // A layout's entity shows itself by its group 67 as it is read: what its reader made of it
    // goes, and it is read again as kept.
    const qsizetype inizio = righe_.posizione();
    const std::size_t record = lista().size();
    const int contate = ctx_.ContatoreEntita, conservate = conservate_;
    const Estensione estensione = ctx_.Vista.EstensioneDisegno;
    carta_ = false;
    (this->*lettore)();
    if (!carta_)
        return;
    lista().resize(record);
    ctx_.ContatoreEntita = contate;
    conservate_ = conservate;
    ctx_.Vista.EstensioneDisegno = estensione;
    righe_.vaiA(inizio);
    leggiConservata(parola, true);
}

void LettoreDXF::leggiConservata(QByteArrayView parola, bool carta)
{
    auto dati = std::make_shared<DatiConservati>();
    Record r = nuovo(QChar(entita::Conservata));
    r->Testo = testo(Taglia(parola));
    r->Quota1 = r->Quota2 = 0;
    dati->Coppie.push_back({0, r->Testo});
    // The entity's own handle, layer and colour go into the record, which the writer writes them
    // from; a sequence of sub-records follows a polyline, or any entity that announces one.
    bool sequenza = EParola(parola, "POLYLINE");
    bool primoLayer = true;
    coppieConservate(dati->Coppie, [&](int codice, QByteArrayView valore) {
        switch (codice) {
        case 5:
            if (ctx_.GestoriDaFile)
                r->Gestore = ConvertiGestoreDXF(valore);
            break;
        case 8:
            if (primoLayer)
                layer(*r, valore);
            primoLayer = false;
            break;
        case 62:
            // A reference inside a block "by block" passes on the colour of the one that holds
            // it, as a reference of the drawing does.
            if (const auto n = ConvertiInteroDXF(valore))
                r->Colore = *n == 0 && EParola(parola, "INSERT") ? -2 : ColoreDaDXF(std::abs(std::int64_t(*n)), coloriSoloACI_);
            break;
        case 66: sequenza = sequenza || ConvertiInteroDXF(valore).value_or(0) == 1; break;
        case 67: carta = carta || ConvertiInteroDXF(valore).value_or(0) != 0; break;
        default: break;
        }
    });
    if (sequenza)
        sequenzaConservata(*dati, {"VERTEX", "ATTRIB"});
    // A layout's entities belong to the drawing opened alone: an import, a block file or a
    // background takes its plan.
    if (carta && !apertura_) {
        ++cartaLasciate_;
        return;
    }
    dati->SpazioCarta = carta;
    // A hatch of another program shows through the hatch engine; it is written back as read.
    if (!carta && r->Testo.compare(QLatin1String("HATCH"), Qt::CaseInsensitive) == 0)
        dati->Tratteggio = LeggiTratteggioConservato(dati->Coppie, PassoCorde(ctx_, false));
    r->Conservato = std::move(dati);
    // A dimension measures by its block; the other kept entities have no extents.
    if (HaEstensione(*r, false)) {
        misura(accodaTestata(std::move(r)));
        return;
    }
    if (nelDisegno())
        ++conservate_;
    accodaTestata(std::move(r));
}

void LettoreDXF::tabellaConservata(QByteArrayView nome,
                                   const std::function<void(const QString &, std::vector<CoppiaDXF> &&)> &record)
{
    // The table's own pairs (its handle, count, subclass), then record after record up to ENDTAB.
    const QString tabella = testo(nome);
    const auto avanti = [this] { return righe_.fine() ? QByteArrayView() : righe_.leggi(); };
    for (QByteArrayView parola = testaTabella(tabella); !parola.isEmpty() && !EParola(parola, "ENDTAB");
         parola = avanti()) {
        if (!EParola(parola, nome)) {
            SaltaEntitaDXF(righe_);
            continue;
        }
        std::vector<CoppiaDXF> coppie{{0, testo(Taglia(parola))}};
        QString nomeRecord;
        bool conNome = false;
        QByteArrayView gestoreRecord;
        coppieConservate(coppie, [&](int codice, QByteArrayView valore) {
            if (codice == 2 && !conNome)
                nomeRecord = Maiuscolo(testo(Taglia(valore))), conNome = true;
            else if (codice == 5 || codice == 105)
                gestoreRecord = valore;
        });
        if (!nomeRecord.isEmpty())
            gestoreTabella(ChiaveGestoreTabella(tabella, nomeRecord), gestoreRecord);
        record(nomeRecord, std::move(coppie));
    }
}

void LettoreDXF::recordConservati(QByteArrayView nome, std::vector<std::vector<CoppiaDXF>> &record)
{
    // The drawing's own record of a name stays, as for layers and line types.
    const auto nomeDi = [](const std::vector<CoppiaDXF> &coppie) {
        for (const CoppiaDXF &c : coppie)
            if (c.Codice == 2)
                return Maiuscolo(TogliSpazi(c.Valore));
        return QString();
    };
    QSet<QString> nomi;
    for (const std::vector<CoppiaDXF> &r : record)
        nomi.insert(nomeDi(r));
    const bool applicazioni = EParola(nome, "APPID");
    tabellaConservata(nome, [&](const QString &nomeRecord, std::vector<CoppiaDXF> &&coppie) {
        const QString chiave = nomeDi(coppie);
        if (nomeRecord.isEmpty() || (applicazioni && nomeRecord == QLatin1String("ACAD")) || nomi.contains(chiave))
            return;
        nomi.insert(chiave);
        record.push_back(std::move(coppie));
    });
}

}  // namespace cad
