/*
 * Loads the prize settings through the shared settings reader, labelled GachaData.
 */
#include "data/gacha_data.h"

#include "data/settings_document.h"

namespace Brasswick {

std::optional<GachaData> GachaData::Load(std::string_view path) {
    return LoadSettingsDocument<GachaData>(path, "GachaData");
}

}  // namespace Brasswick
