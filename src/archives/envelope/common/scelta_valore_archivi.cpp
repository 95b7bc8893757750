/*
 * Holds one replaceable callback in a function-local static, built on first use, so registering it
 * does not depend on initialization order.
 */
#include "archives/envelope/common/scelta_valore_archivi.h"

#include <utility>

namespace {
ScegliValoreArchivi &SceltaRegistrata()
{
    static ScegliValoreArchivi scegli;
    return scegli;
}
} // namespace

ScegliValoreArchivi RegistraScegliValoreArchivi(ScegliValoreArchivi scegli)
{
    return std::exchange(SceltaRegistrata(), std::move(scegli));
}

const ScegliValoreArchivi &ScegliValoreArchiviRegistrato() { return SceltaRegistrata(); }
