/*
 * Runs an outside DWG converter on work copies with fixed names, then brings the product back to
 * the place the caller asked for. Both public conversions go through converti, which clears the
 * work files, loads the options, offers them to the window, stores them, checks the program and
 * only then copies the source and launches. Its Esito steers the callers: Annullata ends quietly,
 * Prodotta leads to copying the product out. One OpzioniDwg travels between the INI section, the
 * window and the argument lists, so reader, writer and switch builders must agree on its fields
 * and ranges.
 */
#include "cad/commands/conversione_dwg.h"

#include "cad/base/cartella_temporanea.h"
#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "platform/os/output_file.h"
#include "platform/os/program_run.h"
#include "platform/ui/hourglass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace cad {

namespace {

const QString kSezioneDwg = QStringLiteral("DWG");

QString piuMeno(bool acceso) { return acceso ? QStringLiteral("+") : QStringLiteral("-"); }

// The digits of the version's caption: "AutoCAD 2000" gives "2000".
QString cifreVersione(int indice)
{
    const QStringList versioni = VersioniAcadDwg();
    // An index out of range takes the nearest caption instead of an empty text: with five captions
    // 7 is clamped to 4 and gives "2000", while -1 gives "10".
    const QString testo = versioni.value(std::clamp(indice, 0, int(versioni.size()) - 1));
    QString cifre;
    // Letters and the space drop out, so a caption may hold no digits but the version's own.
    for (const QChar c : testo)
        if (c.isDigit())
            cifre += c;
    return cifre;
}

// Switches that both directions end with: ConvPol on and VerAcad 4 give "-clwp+" and "-acad2000".
QStringList switchComuni(const OpzioniDwg &o)
{
    return {QStringLiteral("-clwp") + piuMeno(o.ConvPol), QStringLiteral("-acad") + cifreVersione(o.VerAcad)};
}

}  // namespace

QStringList VersioniAcadDwg()
{
    // The position in this list is what VerAcad stores in the INI file, and the digits reach the
    // converter. A new caption therefore goes at the end: one put in the middle would shift the
    // meaning of every index saved after it.
    return {QStringLiteral("AutoCAD 10"), QStringLiteral("AutoCAD 11"), QStringLiteral("AutoCAD 13"),
            QStringLiteral("AutoCAD 14"), QStringLiteral("AutoCAD 2000")};
}

OpzioniDwg LeggiOpzioniDwg(const IniFile &ini)
{
    OpzioniDwg o;
    // The INI file can be edited by hand, so each number is pulled into its range: TipoDxf=7
    // becomes 1 and Precisione=40 becomes 16. The last argument of each read repeats the initial
    // value in the struct; keep the two equal.
    o.TipoDxf = std::clamp(ini.readInteger(kSezioneDwg, QStringLiteral("TipoDxf"), 1), 0, 1);
    o.AzzQuote = ini.readBool(kSezioneDwg, QStringLiteral("AzzQuote"), false);
    o.AzzQuoteNeg = ini.readBool(kSezioneDwg, QStringLiteral("AzzQuoteNeg"), false);
    o.Header = ini.readBool(kSezioneDwg, QStringLiteral("Header"), false);
    o.Precisione = std::clamp(ini.readInteger(kSezioneDwg, QStringLiteral("Precisione"), 3), 0, 16);
    o.ConvPol = ini.readBool(kSezioneDwg, QStringLiteral("ConvPol"), false);
    // The upper bound follows the caption list, so a caption added there is accepted here without
    // a change.
    o.VerAcad = std::clamp(ini.readInteger(kSezioneDwg, QStringLiteral("VerAcad"), 0), 0, int(VersioniAcadDwg().size()) - 1);
    o.Attesa = std::clamp(ini.readInteger(kSezioneDwg, QStringLiteral("Attesa"), 5), 0, 60);
    o.Convertitore = ini.readString(kSezioneDwg, QStringLiteral("Convertitore")).trimmed();
    return o;
}

void ScriviOpzioniDwg(IniFile &ini, const OpzioniDwg &o, UsoConversione uso)
{
    // These five concern DXF output alone. An export leaves their stored values as they were, even
    // if the window changed them in `o`.
    if (uso == UsoConversione::Importazione) {
        ini.writeInteger(kSezioneDwg, QStringLiteral("TipoDxf"), o.TipoDxf);
        ini.writeBool(kSezioneDwg, QStringLiteral("AzzQuote"), o.AzzQuote);
        ini.writeBool(kSezioneDwg, QStringLiteral("AzzQuoteNeg"), o.AzzQuoteNeg);
        ini.writeBool(kSezioneDwg, QStringLiteral("Header"), o.Header);
        ini.writeInteger(kSezioneDwg, QStringLiteral("Precisione"), o.Precisione);
    }
    ini.writeBool(kSezioneDwg, QStringLiteral("ConvPol"), o.ConvPol);
    ini.writeInteger(kSezioneDwg, QStringLiteral("VerAcad"), o.VerAcad);
    ini.writeInteger(kSezioneDwg, QStringLiteral("Attesa"), o.Attesa);
    ini.writeString(kSezioneDwg, QStringLiteral("Convertitore"), o.Convertitore.trimmed());
}

// The order counts: input, output, the output format, then the shared switches. The default
// options give "-dxf", "-dxf0-", "-dxfneg0-", "-dxfr12-", "-dxfprec3", "-clwp-" and "-acad10"
// after the two paths.
QStringList ArgomentiImportazioneDwg(const QString &dwg, const QString &dxf, const OpzioniDwg &o)
{
    QStringList a{dwg, dxf};
    if (o.TipoDxf == 0) {
        // The ASCII options mean nothing to a binary DXF file, whatever is stored.
        a << QStringLiteral("-bdxf");
    } else {
        a << QStringLiteral("-dxf") << QStringLiteral("-dxf0") + piuMeno(o.AzzQuote)
          << QStringLiteral("-dxfneg0") + piuMeno(o.AzzQuoteNeg) << QStringLiteral("-dxfr12") + piuMeno(o.Header)
          << QStringLiteral("-dxfprec") + QString::number(o.Precisione);
    }
    return a + switchComuni(o);
}

QStringList ArgomentiEsportazioneDwg(const QString &dxf, const QString &dwg, const OpzioniDwg &o)
{
    return QStringList{dxf, dwg, QStringLiteral("-dwg")} + switchComuni(o);
}

QString ConEstensione(const QString &file, const QString &estensione)
{
    const QFileInfo f(file.trimmed());
    // Only the last suffix is replaced: "pianta.v2.dxf" asked for as dwg becomes "pianta.v2.dwg",
    // and "PIANTA.DWG" stays as it is. Either way the answer is an absolute path, a relative one
    // being resolved against the current directory.
    if (f.suffix().compare(estensione, Qt::CaseInsensitive) == 0)
        return f.absoluteFilePath();
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('.') + estensione;
}

QString ConversioneDwg::cartellaTemporanea() const
{
    if (CartellaTemporanea.isEmpty())
        return CartellaTemporaneaPrivata();
    // converti joins the file name straight on, hence the closing slash.
    return QDir(CartellaTemporanea).absolutePath() + QLatin1Char('/');
}

bool ConversioneDwg::prepara(const QString &file) const
{
    QFileInfo f(file);
    // exists() follows links, so a link whose target is gone looks absent; isSymLink() catches it
    // and has it deleted too.
    if (!f.exists() && !f.isSymLink())
        return true;
    // A read-only file is made writable first, as the design's work files were.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
    if (QFile::remove(file))
        return true;
    MostraErrore(AssegnaTesto(QStringLiteral("Impossibile eliminare il file %1")).arg(QDir::toNativeSeparators(file)));
    return false;
}

QString ConversioneDwg::convertitore(const OpzioniDwg &o) const
{
    const QString programma = o.Convertitore.trimmed();
    // Only a full path: a bare name would be looked for along the search path, where anything
    // of that name could answer.
    if (programma.isEmpty() || QFileInfo(programma).isRelative()) {
        MostraErrore(AssegnaTesto(QStringLiteral("Programma di conversione DWG non impostato.\nIndicarne il percorso completo "
                                                 "nella finestra \"Converti dwg\" (CAD.INI, sezione [DWG], chiave \"Convertitore\").")));
        return {};
    }
    const QFileInfo f(programma);
    // A folder or a file without execute permission is refused here, with a message naming the
    // path, before anything is copied or launched.
    if (!f.isFile() || !f.isExecutable()) {
        MostraErrore(AssegnaTesto(QStringLiteral("Programma di conversione DWG %1 non trovato o non eseguibile."))
                         .arg(QDir::toNativeSeparators(programma)));
        return {};
    }
    return f.absoluteFilePath();
}

bool ConversioneDwg::esegui(const QString &programma, const QStringList &argomenti, const OpzioniDwg &o,
                            const QString &domanda) const
{
    // An empty Interruzione counts as "go on"; calling an empty std::function would throw.
    const auto interrompi = [this, &domanda] { return Interruzione && Interruzione(domanda); };
    // Attesa is in seconds and the call takes milliseconds: 5 becomes 5000, and the largest value
    // read from the INI file, 60, becomes 60000.
    const os::RunResult r = os::runProgramAndWait(programma, argomenti, cartelle_.SupportPath, o.Attesa * 1000, interrompi);
    switch (r.outcome) {
    // Ending by itself does not prove that a file was written; converti checks that separately.
    case os::RunOutcome::Finished:
        return true;
    case os::RunOutcome::NotStarted:
        messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile avviare il programma di conversione %1"))
                                      .arg(QDir::toNativeSeparators(programma)));
        return false;
    case os::RunOutcome::TimedOut:
        messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Conversione interrotta: non conclusa entro %1 secondi")).arg(o.Attesa));
        return false;
    case os::RunOutcome::Stopped:
        messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Conversione interrotta")));
        return false;
    case os::RunOutcome::Crashed:
        messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Il programma di conversione è terminato in modo anomalo")));
        return false;
    }
    return false;
}

QString ConversioneDwg::copiaRisultato(const QString &prodotto, const QString &destinazione) const
{
    // a file already there gives way only to a whole copy
    const auto copia = [&prodotto](const QString &verso) {
        // copyWholeFile reports a failed write by throwing. Turning that into false lets the
        // second folder be tried.
        try {
            os::copyWholeFile(prodotto, verso);
        } catch (const os::WriteError &) {
            return false;
        }
        return true;
    };
    if (copia(destinazione))
        return destinazione;
    // The fallback keeps the file name and changes the folder only, as when the DWG lies on a
    // read-only medium.
    const QString ripiego = QDir(cartelle_.DisegniPath).absolutePath() + QLatin1Char('/') + QFileInfo(destinazione).fileName();
    // An empty DisegniPath would make QDir mean the current directory, and an equal path would
    // only repeat the copy that has just failed.
    if (cartelle_.DisegniPath.isEmpty() || ripiego == destinazione)
        return destinazione;
    if (copia(ripiego))
        return ripiego;
    return destinazione;
}

ConversioneDwg::Esito ConversioneDwg::converti(UsoConversione uso, const QString &sorgente, QString &prodotto)
{
    const QString cartella = cartellaTemporanea();
    if (cartella.isEmpty()) {
        MostraErrore(AssegnaTesto(QStringLiteral("Impossibile creare la cartella temporanea dell'utente")));
        return Esito::Annullata;
    }
    const bool importazione = uso == UsoConversione::Importazione;
    const QString ingresso = cartella + (importazione ? QStringLiteral("Tmp.dwg") : QStringLiteral("Tmp.dxf"));
    prodotto = cartella + (importazione ? QStringLiteral("Tmp.dxf") : QStringLiteral("Tmp.dwg"));
    // Both must be gone: QFile::copy does not overwrite, and since the product is judged by its
    // existence, one left by an earlier run would pass for a new one.
    if (!prepara(ingresso) || !prepara(prodotto))
        return Esito::Annullata;

    IniFile ini(PercorsoIni);
    OpzioniDwg o = LeggiOpzioniDwg(ini);
    // The window edits `o` in place. Cancelling returns before anything is written, so the INI
    // file keeps the earlier options.
    if (Finestra && !Finestra(o, uso))
        return Esito::Annullata;
    // Stored before the converter is checked, so the choices survive when its path is refused.
    ScriviOpzioniDwg(ini, o, uso);
    ini.save();
    const QString programma = convertitore(o);
    if (programma.isEmpty())
        return Esito::Annullata;

    // Created after the windows that wait for the user; it lasts until converti returns, before
    // the callers show their own boxes.
    ui::Hourglass attesa;
    const QStringList argomenti = importazione ? ArgomentiImportazioneDwg(ingresso, prodotto, o)
                                               : ArgomentiEsportazioneDwg(ingresso, prodotto, o);
    const QString domanda = importazione ? AssegnaTesto(QStringLiteral("Interrompere l'importazione del file DWG?"))
                                         : AssegnaTesto(QStringLiteral("Interrompere l'esportazione del file DXF?"));
    // The order matters: a failed copy starts no program, and the product is looked for only after
    // the program ended by itself.
    if (QFile::copy(sorgente, ingresso) && esegui(programma, argomenti, o, domanda) && QFileInfo::exists(prodotto))
        return Esito::Prodotta;
    return Esito::Fallita;
}

bool ConversioneDwg::ConvertiDwgInDxf(const QString &file, QString &dxf)
{
    // Both names come from `file` whatever its extension, so "pianta.dxf" also reads "pianta.dwg".
    // `dxf` is set even when the conversion is then cancelled.
    const QString dwg = ConEstensione(file, QStringLiteral("dwg"));
    dxf = ConEstensione(file, QStringLiteral("dxf"));
    QString prodotto;
    const Esito esito = converti(UsoConversione::Importazione, dwg, prodotto);
    if (esito == Esito::Annullata)
        return false;
    if (esito == Esito::Prodotta)
        dxf = copiaRisultato(prodotto, dxf);
    // Existence alone decides, so a DXF already beside the DWG is accepted after a failed run too.
    if (QFileInfo::exists(dxf))
        return true;
    MostraMessaggioApplicazione(
        AssegnaTesto(QStringLiteral("Si è verificato un errore durante il caricamento del file %1.\nControllare che il file %2 sia "
                                    "stato salvato in una versione di AutoCAD non superiore alla 2002."))
            .arg(QDir::toNativeSeparators(dxf), QDir::toNativeSeparators(dwg)),
        flagMessaggio::Ok, TitoloProgramma);
    messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Errore durante il caricamento del file %1")).arg(QDir::toNativeSeparators(dxf)));
    return false;
}

bool ConversioneDwg::EsportaDisegnoDwg(const QString &file, const QString &disegno)
{
    QString dwg = ConEstensione(file, QStringLiteral("dwg"));
    QString prodotto;
    const Esito esito = converti(UsoConversione::Esportazione, disegno, prodotto);
    if (esito == Esito::Annullata)
        return false;
    // An older DWG left in place is no export: only a file the converter made counts.
    if (esito == Esito::Prodotta) {
        // From here `dwg` names the place really written, so the messages show the drawings
        // folder's path if the copy went there.
        dwg = copiaRisultato(prodotto, dwg);
        if (QFileInfo::exists(dwg)) {
            messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Esportazione del file %1 OK")).arg(QFileInfo(dwg).fileName()));
            return true;
        }
    }
    MostraMessaggioApplicazione(
        AssegnaTesto(QStringLiteral("Si è verificato un errore durante l'esportazione del file %1")).arg(QDir::toNativeSeparators(dwg)),
        flagMessaggio::Ok, TitoloProgramma);
    messaggi_.ScriviMessaggio(AssegnaTesto(QStringLiteral("Errore durante l'esportazione del file %1")).arg(QDir::toNativeSeparators(dwg)));
    return false;
}

}  // namespace cad
