#pragma once
// The constructions standing on the map ("PdM") and how many of each were crafted ("mQty").
// Both keys are written together after every change, in one flush of the store.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Item/ProductID.h"
#include "game/world/Constructions/ProductPos.h"

class ProductManager : public engine::Component {
public:
    std::vector<ProductPos> products;
    std::vector<ProductMaxQuantity> productMaxQuantities;
    static constexpr float PRECISION = 100.0f;

    // Reads both keys and rebuilds the placed constructions, without their placement effect.
    virtual void LoadData();
    virtual void SaveData();
    void RegisterProduct(ProductID id, const engine::Vector3& position, const engine::Quaternion& rotation);
    void RemoveProduct(ProductID id, const engine::Vector3& position, float tolerance);
    void AddQty(ProductID id);
    void RemoveQty(ProductID id);
    // True while one more may be crafted.
    bool MaxQuanty(ProductID id);
    void HackContruction();

    // The saved texts. A group or pair that does not read is skipped with a warning.
    static std::vector<ProductPos> ParseProducts(std::string_view text);
    static std::vector<ProductMaxQuantity> ParseQuantities(std::string_view text);
    static std::string FormatProducts(const std::vector<ProductPos>& list);
    static std::string FormatQuantities(const std::vector<ProductMaxQuantity>& list);

private:
    ProductMaxQuantity* Find(ProductID id);
};
