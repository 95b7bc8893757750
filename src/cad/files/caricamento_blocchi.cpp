/*
 * Turns a DXF drawing file into a block definition at the end of the drawing's block list. Both
 * loaders first look for an existing definition of that name, then append a head record and have
 * one shared helper read the file's entities behind it. That helper needs the new head to be the
 * last record when it starts, since it treats everything from there to the end as the new
 * definition.
 */
#include "cad/files/caricamento_blocchi.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/orientamento.h"
#include "cad/files/lettore_dxf.h"

#include <QFileInfo>

namespace cad {

namespace {

// Reads the file's entities behind the definition head just appended at `testa`. A failure
// takes the half-read definition away again. Answers the references to other blocks left out.
bool leggiDefinizione(ContestoDisegno &ctx, int testa, const QString &file, QString &errore, int &riferimenti)
{
    ListaRecord &l = ctx.ListaBlocchi;
    riferimenti = 0;
    if (!LeggiFileDXF(ctx, LetturaBlocco, file, l, QStringLiteral("*"), errore, 0, 0)) {
        // The reader may have appended records before failing, so the cut starts at the head and
        // runs to the end of the list.
        l.erase(l.begin() + testa, l.end());
        return false;
    }
    // A reference read here would count as the head of a further definition.
    for (int i = int(l.size()) - 1; i > testa; --i)
        if (l[i]->testata() && l[i]->Entita == QChar(entita::Blocco)) {
            // Walking backwards, an erase shifts just the records already examined; the strict
            // bound on i spares the definition's own head.
            l.erase(l.begin() + i);
            ++riferimenti;
        }
    return true;
}

}  // namespace

bool CaricaBloccoDaFile(ContestoDisegno &ctx, const QString &nome, const QString &file)
{
    // The name is normalised before the search and the creation, so both work on the same
    // spelling.
    const QString n = Maiuscolo(TogliSpazi(nome));
    if (n.isEmpty()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco deve avere un nome")));
        return false;
    }
    if (CercaDefinizioneBlocco(ctx.ListaBlocchi, n) >= 0) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco è già stato definito: %1")).arg(n));
        return false;
    }
    if (!QFileInfo(file).isFile()) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! File non trovato : %1")).arg(file));
        return false;
    }
    // The refusals above come first because from here on the block list is changed.
    CreaDefinizioneBlocco(ctx, -1, n, QString(), ctx.LayerCorrente, 0, 0, 0, 0);
    const int testa = int(ctx.ListaBlocchi.size()) - 1;
    QString errore;
    int riferimenti = 0;
    if (!leggiDefinizione(ctx, testa, file, errore, riferimenti)) {
        // The two-argument arg fills both places in one pass, so a percent sequence inside the
        // name is not taken for a place marker.
        MostraInformazione(AssegnaTesto(QStringLiteral("Attenzione! Il blocco %1 non è stato caricato:\n%2")).arg(n, errore));
        return false;
    }
    if (riferimenti > 0)
        ctx.Messaggi.ScriviMessaggio(
            AssegnaTesto(QStringLiteral("Blocco %1: %2 riferimenti ad altri blocchi del file non sono stati caricati"))
                .arg(n)
                .arg(riferimenti));
    ctx.DisegnoModificato = true;
    return true;
}

QString FileOrientamento(const ContestoDisegno &ctx)
{
    for (const QString &cartella : {ctx.Cartelle.BinPath, ctx.Cartelle.SupportPath}) {
        // With an empty folder the bare file name would be searched in the process's working
        // directory.
        if (cartella.isEmpty())
            continue;
        // No separator is inserted between folder and file name.
        const QString file = cartella + QLatin1String(kFileOrientamento);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

bool CaricaDefinizioneOrientamento(ContestoDisegno &ctx)
{
    const QString nome = QLatin1String(kBloccoOrientamento);
    if (CercaDefinizioneBlocco(ctx.ListaBlocchi, nome) >= 0)
        return true;
    const QString file = FileOrientamento(ctx);
    if (file.isEmpty())
        return false;
    CreaDefinizioneBlocco(ctx, -1, nome, AssegnaTesto(QLatin1String(kDescrizioneOrientamento)),
                          IndiceLayerOrientamento(ctx), 0, 0, 0, kColoreOrientamento);
    QString errore;
    int riferimenti = 0;
    if (!leggiDefinizione(ctx, int(ctx.ListaBlocchi.size()) - 1, file, errore, riferimenti)) {
        ctx.Messaggi.ScriviMessaggio(errore);
        return false;
    }
    return true;
}

}  // namespace cad
