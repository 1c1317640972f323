#pragma once
// The map texture switcher whose memory is also kept as lists of pairs, to be stored with the scene
// and edited by hand.
#include <vector>

#include "tools/Render/MapTextureSwitcher.h"

class MapTextureSwitcherRemote : public engine::Component {
public:
    std::shared_ptr<engine::Material> configMaterial;
    std::string configTexture;
    std::vector<RendererMaterialPair> originalMaterialsList;
    std::vector<RendererMaterialPair> changeMaterialsList;
    RendererMaterialMap originalMaterials;
    RendererMaterialMap changeMaterials;

    void CacheOriginalMaterials();
    void SyncDictionaryToList();
    void CopyOriginalToChangeMaterials();
    void SyncListToDictionary();
    void ChangeTextureDefault();
    void RestoreOriginal();
};
