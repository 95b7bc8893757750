#include "shell/dialogs/archivi_progetto.h"

#include "archives/envelope/common/scelta_valore_archivi.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "common/messages.h"
#include "project/document/pratica.h"
#include "shell/project_window/pages/valori_pulsanti.h"

namespace {

ArchiviProgetto &Registrati()
{
    static ArchiviProgetto archivi;
    return archivi;
}

void NonDisponibile()
{
    MostraMessaggio(QStringLiteral("Funzione non ancora disponibile in questa versione del programma"));
}

} // namespace

void RegistraArchiviProgetto(ArchiviProgetto archivi) { Registrati() = std::move(archivi); }

const ArchiviProgetto &ArchiviProgettoRegistrati() { return Registrati(); }

QString ApriTabellaStrutture(Pratica &pratica, QWidget *padre, const StrutturaProgetto &struttura)
{
    // a copy: the window may register another while it runs
    const auto apri = Registrati().strutture;
    if (!apri) {
        NonDisponibile();
        return {};
    }
    return apri(pratica, padre, struttura);
}

QString ApriTabellaInfissi(Pratica &pratica, QWidget *padre, qint64 elemento, const QString &codiceInfisso)
{
    const auto apri = Registrati().infissi;
    if (!apri) {
        NonDisponibile();
        return {};
    }
    return apri(pratica, padre, elemento, codiceInfisso);
}

void UsaArchiviProgetto()
{
    ArchiviProgetto archivi = Registrati();
    archivi.strutture = [](Pratica &pratica, QWidget *padre, const StrutturaProgetto &s) {
        return ::ApriTabellaStrutture(&pratica, false, s.verticale ? 1 : 2, s.temperaturaInterna, s.temperaturaEsterna,
                                      false, false, false, s.codice, padre);
    };
    archivi.infissi = [](Pratica &pratica, QWidget *padre, qint64 elemento, const QString &codice) {
        return ::ApriTabellaInfissi(&pratica, false, false, false, codice, elemento, false, padre);
    };
    RegistraArchiviProgetto(std::move(archivi));
    // the default-value picker of the generator dialogs, for the archives' buttons
    RegistraScegliValoreArchivi(ServiziDistribuzione().scegliValore);
}
