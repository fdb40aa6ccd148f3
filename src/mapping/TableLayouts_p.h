#pragma once

#include "mapping/UDeDadosParaJSON.h"

#include <span>

namespace mapping {

// One entry of a mapping table as data: the key and the item's three values.
struct FieldLayout
{
    const char *key;
    const char *dataSetColumn; // "" when the API field has no source column
    const char *apiField;      // "" in the tables keyed by API field
    TJSONTipoCampo type;
};

// The contents of the five tables, in their order.
std::span<const FieldLayout> camposTituloLayout();
std::span<const FieldLayout> camposImpressaoLayout();
std::span<const FieldLayout> camposCedenteLayout();
std::span<const FieldLayout> camposContaLayout();
std::span<const FieldLayout> camposConvenioLayout();

} // namespace mapping
