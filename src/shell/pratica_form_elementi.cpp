// "Copia struttura in archivio": the structure or window of the current element copied into a
// category of the shared archive of its kind.

#include "shell/pratica_form.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/hourglass.h"
#include "project/schema/archivi.h"
#include "shell/copia_struttura_archivio.h"
#include "shell/seleziona_categoria_form.h"

void TPraticaForm::ActionCopiaStrutturaInArchivioExecute()
{
    db::Table &elementi = pratica.DBISAMTableELEMENTI;
    if (PageControlDATI->currentWidget() != TabSheetVANO || !elementi.active() || elementi.isEmpty())
        return;  // the elements of a room are the ones shown
    const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
    const QString tabella = TabellaArchivioDelTipo(tipo);
    if (tabella.isEmpty())
        return;  // a thermal bridge has an archive of its own
    const QString radice = os::programSettings().SystemPath2015;
    const QString cartella = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, tabella)) {
        MostraMessaggioErrore(QStringLiteral("Archivio di sistema non trovato: ") + cartella);
        return;
    }
    const db::DatabasePtr archivio = db::Database::openFolder(cartella);
    db::Table categorie(archivio, tabella);
    categorie.open();
    const qint64 categoria = ApriSelezionaCategoria(categorie, this);
    if (categoria <= 0)
        return;
    ui::Hourglass clessidra;
    const QString codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
    if (CopiaStrutturaInArchivio(pratica, tipo, codice, archivio, categoria).isEmpty()) {
        MostraMessaggioErrore(QStringLiteral("La struttura ") + codice + QStringLiteral(" non è presente nel progetto"));
        return;
    }
    MostraMessaggio(QStringLiteral("Operazione terminata"));
}
