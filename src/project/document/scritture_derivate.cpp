#include "project/document/scritture_derivate.h"

#include "project/document/pratica.h"

#include <exception>

ScrittureDerivate::ScrittureDerivate(Pratica &pratica)
    : pratica_(pratica), senzaModifiche_(!pratica.lPraticaModificata && !pratica.ContenutoCambiato())
{
}

ScrittureDerivate::~ScrittureDerivate()
{
    if (!senzaModifiche_)
        return;
    try {
        pratica_.RegistraContenutoSalvato();
        pratica_.lPraticaModificata = false;
    } catch (const std::exception &) {
        // the folder cannot be read: the mark stays, and closing asks rather than loses
    }
}
