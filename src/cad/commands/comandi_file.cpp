#include "cad/commands/comandi_file.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/passi_undo.h"
#include "cad/files/lettore_dxf.h"
#include "cad/files/perdite_formato.h"
#include "cad/files/unita_disegno.h"
#include "cad/files/scrittore_dxf.h"
#include "platform/ui/hourglass.h"

#include <QDir>
#include <QFileInfo>

namespace cad {

namespace {

bool stessiCodici(const FormatoDXF &a, const FormatoDXF &b)
{
    return a.Layer == b.Layer && a.Fonti == b.Fonti && a.Tipolinea == b.Tipolinea && a.Punti == b.Punti
           && a.Tratteggi == b.Tratteggi && a.Area == b.Area && a.Colori == b.Colori && a.PolilineaTipo == b.PolilineaTipo
           && a.PolilineaChiusa == b.PolilineaChiusa && a.AcadVer == b.AcadVer && a.Faccia3D == b.Faccia3D
           && a.Blocchi == b.Blocchi && a.Gestori == b.Gestori && a.Attributi == b.Attributi;
}

QString conMotivo(const char *testo, const QString &motivo, const char *apertura)
{
    return AssegnaTesto(QString::fromUtf8(testo)) + QLatin1String(apertura) + motivo + QLatin1Char(')');
}

}  // namespace

SalvataggioConNome::SalvataggioConNome(ContestoDisegno &ctx, IniFile &cadIni, const QString &nome)
    : NomeF(nome.trimmed()), NumDecimali(ctx.Impostazioni.DecimaliCoordinate), ctx_(ctx), ini_(cadIni)
{
}

void SalvataggioConNome::Mostra()
{
    int selezionate = 0;
    for (const auto &r : ctx_.ListaEntita)
        if (r->testata() && r->Selezionato > 0)
            ++selezionate;
    SceltaEntita = selezionate >= 2 ? EntitaSelezionate : TutteLeEntita;
    SoloEntita = false;
    Preset = NomiPresetCompatibilita(ini_);
    const int ultimo = UltimoPresetUsato(ini_);
    PresetScelto = ultimo >= 0 && ultimo < Preset.size() ? ultimo : -1;
    ApplicaPreset(PresetScelto);
}

void SalvataggioConNome::ApplicaPreset(int indice)
{
    PresetScelto = indice;
    Formato = indice >= 0 ? LeggiPresetCompatibilita(ini_, indice).Formato : FormatoDXF();
}

void SalvataggioConNome::Registra(const QString &nome)
{
    const QString n = nome.trimmed();
    const int indice = RegistraPresetCompatibilita(ini_, {n, Formato});
    ini_.save();
    Preset = NomiPresetCompatibilita(ini_);
    PresetScelto = indice;
}

QString SalvataggioConNome::NomeCompleto() const
{
    const QString nome = NomeF.trimmed();
    QString file = Cartella.isEmpty() ? QFileInfo(nome).absoluteFilePath() : QDir(Cartella).absoluteFilePath(nome);
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".dxf");
    return file;
}

QString SalvataggioConNome::NomeProposto() const
{
    if (NomeF.trimmed().isEmpty())
        return Cartella;
    return Cartella.isEmpty() ? NomeF.trimmed() : QDir(Cartella).absoluteFilePath(NomeF.trimmed());
}

bool SalvataggioConNome::Salva(const std::function<bool(const QString &)> &conferma)
{
    const QString file = NomeCompleto();
    if (QFileInfo::exists(file) && !conferma(AssegnaTesto(QStringLiteral("Il file esiste già. Sovrascrivere?"))))
        return false;
    if (const QString perdite = DomandaPerdite(PerditeFormato(ctx_, Formato, NumDecimali, SoloEntita));
        !perdite.isEmpty() && !conferma(perdite))
        return false;
    ui::Hourglass attesa;
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Esporta %1 ...")).arg(file));
    QString errore;
    Scritto = ScriviFileDXF(ctx_, file, SceltaEntita, NumDecimali, SoloEntita, Formato, errore);
    FileScritto = file;
    DisegnoIntero = Scritto && SceltaEntita == TutteLeEntita && !SoloEntita && stessiCodici(Formato, FormatoNativo())
                    && NumDecimali >= ctx_.Impostazioni.DecimaliCoordinate;
    if (Scritto) {
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Esportazione completata")));
    } else {
        MostraErrore(conMotivo("Si è verificato un errore durante l'esportazione del file DXF", errore, "\n("));
        ctx_.Messaggi.ScriviMessaggio(conMotivo("Errore durante l'esportazione del file", errore, " ("));
    }
    return true;
}

QString ComandiFile::Didascalia(const QString &titolo) const
{
    return titolo + QStringLiteral(" - [") + QFileInfo(nome_).fileName() + QLatin1Char(']');
}

void ComandiFile::recente(const QString &file)
{
    if (file.trimmed().isEmpty())
        return;
    Recenti.removeAll(file);
    Recenti.prepend(file);
}

bool ComandiFile::ApriImportaDisegno(const QString &nome, bool apri)
{
    const QString titolo = AssegnaTesto(apri ? QStringLiteral("Apri") : QStringLiteral("Importa"));
    QString file = nome;
    if (file.isEmpty()) {
        file = ScegliFileApri ? ScegliFileApri(titolo, CartellaDisegno()) : QString();
        if (file.isEmpty())
            return false;
    }
    if (QFileInfo(file.trimmed()).suffix().trimmed().toUpper() == QLatin1String("DWG")) {
        QString dxf;
        if (!ConvertiDwgInDxf || !ConvertiDwgInDxf(file, dxf))
            return false;
        file = dxf;
    }
    if (apri && ctx_.DisegnoModificato) {
        const Risposta r = DomandaSiNoAnnulla(AssegnaTesto(QStringLiteral("Il Disegno è stato modificato.\r\nSalvare le modifiche?")));
        if (r == Risposta::Annulla)
            return false;
        // A save asked for and not made keeps the drawing: its changes are not thrown away.
        if (r != Risposta::No && !ComandoSalva())
            return false;
    }
    // A command left running would go on over records that the read replaces or follows.
    if (AnnullaComando && ctx_.Comando.Codice != 0)
        AnnullaComando();
    ui::Hourglass attesa;
    const QString completo = QFileInfo(file).absoluteFilePath();
    ctx_.Messaggi.ScriviMessaggio(titolo + QLatin1Char(' ') + completo + QStringLiteral(" ..."));
    int gruppo = 0;
    if (!apri) {
        // The whole import is one undo step.
        gruppo = ++ctx_.ContatoreUndo;
        if (ctx_.IniziaPassoUndo)
            ctx_.IniziaPassoUndo(gruppo, -1);
    }
    QString errore;
    const bool ok = LeggiFileDXF(ctx_, apri ? LetturaApri : LetturaImporta, completo, ctx_.ListaEntita,
                                 QStringLiteral("*"), errore, apri ? LetturaApri : LetturaImporta, gruppo);
    if (!ok) {
        // The reader leaves the drawing as it was, and so its name stays.
        MostraErrore(conMotivo("Si è verificato un errore durante la lettura del file DXF", errore, "\n("));
        ctx_.Messaggi.ScriviMessaggio(conMotivo("Errore durante il caricamento: disegno scartato", errore, " ("));
        return false;
    }
    if (apri) {
        nome_ = completo;
        ctx_.DisegnoModificato = false;
        if (AggiornaDidascalia)
            AggiornaDidascalia();
    } else {
        ctx_.DisegnoModificato = true;
    }
    recente(nome_);
    AdattaScalaEstensione(ctx_, false);
    if (apri)
        ctx_.Messaggi.ScriviMessaggio(MessaggioUnitaDXF(ctx_.Conservati.UnitaLetta));
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(apri ? QStringLiteral("DXF caricato correttamente")
                                                    : QStringLiteral("DXF importato correttamente")));
    if (DopoLettura)
        DopoLettura(apri);
    return true;
}

bool ComandiFile::ComandoSalva()
{
    if (nome_.trimmed().isEmpty()) {
        riuscito_ = false;
        ComandoSalvaConNome();
        return riuscito_;
    }
    if (AnnullaComando)
        AnnullaComando();
    // The file keeps the version it was read in; a version before R13 that cannot hold what the
    // drawing has now is changed only when the user says so (a file without version takes R2000
    // by itself, see VersioneScritta).
    FormatoDXF formato = FormatoNativo();
    formato.AcadVer = ctx_.Conservati.VersioneLetta;
    if (const QStringList oltre = OltreLaVersione(ctx_, formato.AcadVer);
        !oltre.isEmpty() && VersionePrimaDiR13(formato.AcadVer) && !ctx_.Conservati.VersioneConfermata) {
        const Risposta r = DomandaSiNoAnnulla(
            AssegnaTesto(QStringLiteral("Il disegno contiene %1, che il formato del file (%2) non prevede.\n"
                                        "Salvare il file nel formato AutoCAD 2000 (AC1015)?"))
                .arg(oltre.join(QStringLiteral(", ")), QString::fromLatin1(NomeVersioneDXF(formato.AcadVer))));
        if (r == Risposta::Annulla)
            return false;
        if (r == Risposta::Si)
            formato.AcadVer = 5;
        ctx_.Conservati.VersioneConfermata = true;
    }
    ui::Hourglass attesa;
    ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Salva %1 ...")).arg(nome_));
    QString errore;
    if (!ScriviFileDXF(ctx_, nome_, TutteLeEntita, ctx_.Impostazioni.DecimaliCoordinate, false, formato, errore)) {
        MostraErrore(conMotivo("Si è verificato un errore durante il salvataggio del file DXF", errore, "\n("));
        ctx_.Messaggi.ScriviMessaggio(conMotivo("Errore durante il salvataggio del file", errore, " ("));
        return false;
    }
    ctx_.Conservati.VersioneLetta = VersioneScritta(ctx_, formato);
    ctx_.DisegnoModificato = false;
    if (AggiornaDidascalia)
        AggiornaDidascalia();
    ctx_.Messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral(" OK")));
    riuscito_ = true;
    return true;
}

void ComandiFile::salvaConNome(bool recenti)
{
    IniFile ini(PercorsoIni);
    SalvataggioConNome finestra(ctx_, ini, nome_);
    finestra.Cartella = CartellaDisegno();
    finestra.Mostra();
    if (nome_.trimmed().isEmpty()) {
        // Naming a new drawing: the window proposes the program's own form of the whole drawing.
        finestra.SceltaEntita = TutteLeEntita;
        finestra.PresetScelto = -1;
        finestra.Formato = FormatoNativo();
    }
    if (!FinestraSalva || !FinestraSalva(finestra) || !finestra.Scritto)
        return;
    // A file that holds the whole drawing in its own form becomes the drawing's file; any other
    // file written is an export and changes neither the name nor the unsaved mark.
    if (finestra.DisegnoIntero) {
        nome_ = finestra.FileScritto;
        ctx_.DisegnoModificato = false;
        riuscito_ = true;
        if (AggiornaDidascalia)
            AggiornaDidascalia();
    }
    if (recenti)
        recente(nome_);
}

QString ComandiFile::CartellaDisegno() const
{
    if (!nome_.trimmed().isEmpty())
        return QFileInfo(nome_.trimmed()).absolutePath();
    return CartellaNuovi ? CartellaNuovi() : QString();
}

bool ComandiFile::ImpostaUnitaDisegno(int codice)
{
    // The drawing as it stands is in that unit: it goes into metres.
    const double metri = MetriPerUnitaDXF(codice);
    if (metri <= 0)
        return false;
    scalaUnita(metri, codice);
    return true;
}

bool ComandiFile::CorreggiUnitaFile(int codice)
{
    // The file's lengths were taken in its unit: they go back to what the file said and on into
    // metres from the right one.
    const double vera = MetriPerUnitaDXF(codice);
    if (vera <= 0)
        return false;
    const double letta = MetriPerUnitaDXF(ctx_.Conservati.UnitaLetta);
    scalaUnita(letta > 0 ? vera / letta : vera, codice);
    return true;
}

void ComandiFile::scalaUnita(double fattore, int codice)
{
    if (AnnullaComando)
        AnnullaComando();
    // The steps before hold the drawing in the unit it had: this one gives it back so first.
    const int gruppo = ++ctx_.ContatoreUndo;
    if (ctx_.RegistraRipristinoUndo)
        ctx_.RegistraRipristinoUndo(gruppo, kCodiceUnitaDisegno, RipristinoUnita(ctx_));
    if (fattore != 1) {
        const int letti = ctx_.Conservati.PrimoTipoLineaLetto;
        ScalaDisegno(ctx_, fattore, letti >= 0 ? std::size_t(letti) : ctx_.ListaTipiLinea.size());
        const auto adatta = [this] {
            if (AdattaVista)
                AdattaVista();
            else
                AdattaScalaEstensione(ctx_, true);
        };
        adatta();
        // Texts in a platform font are measured at the size the view shows them, which was the
        // old one's: measured again in the view that fits the drawing now, and fitted again
        // (without a canvas there is no size shown to measure them at).
        if (ctx_.Vista.LarghezzaCanvas > 1 && ctx_.Vista.AltezzaCanvas > 1) {
            CalcolaEstensioneTutte(ctx_);
            adatta();
        }
    }
    ctx_.Conservati.UnitaLetta = codice;
    ctx_.DisegnoModificato = true;
    ctx_.Messaggi.ScriviMessaggio(MessaggioUnitaDXF(codice));
}

void ComandiFile::ComandoSalvaConNome() { salvaConNome(true); }

void ComandiFile::EsportaDisegnoDxf() { salvaConNome(false); }

}  // namespace cad
