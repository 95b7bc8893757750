/*
 * Keeps the sheet-printing callback in a function-local static; registering swaps in the new one
 * and hands back the old for restoring.
 */
#include "archives/envelope/common/stampa_scheda_archivi.h"

#include <utility>

namespace {
StampaSchedaArchivi &StampaRegistrata()
{
    static StampaSchedaArchivi stampa;
    return stampa;
}
} // namespace

StampaSchedaArchivi RegistraStampaSchedaArchivi(StampaSchedaArchivi stampa)
{
    return std::exchange(StampaRegistrata(), std::move(stampa));
}

const StampaSchedaArchivi &StampaSchedaArchiviRegistrata() { return StampaRegistrata(); }
