#pragma once
// The formula of a custom thermal bridge in up to three variables: PONTITERMICI holds it and
// every element that uses the bridge carries its own copy (ELEMENTI).

#include "project/schema/table_layout.h"

namespace schema::layouts {

inline constexpr FieldRow kFormulaPonteTermico[] = {
    {"FORMULAPT", db::FieldType::String, 150},
    {"FORMULAPTDESC", db::FieldType::String, 50},
    {"FORMULAPTVAR<1..3>", db::FieldType::BCD, 2},
    {"DESCPTVAR<1..3>", db::FieldType::String, 40},
    {"VALIDITAPTDESC", db::FieldType::String, 100},
    {"VALIDITAPT<1..3>", db::FieldType::String, 50},
    {"PTVALIDO", db::FieldType::Boolean},
    {"UMPTVAR<1..3>", db::FieldType::String, 10},
    {"TIPOBTNCLICKPTVAR<1..3>", db::FieldType::Integer},
};

} // namespace schema::layouts
