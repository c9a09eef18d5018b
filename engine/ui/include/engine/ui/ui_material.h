#pragma once
// A drawing effect for images, with float properties. Built in: "Materials/Default" and
// "Materials/GreyScaleEffect" (property "flyColor": 0 keeps colours, 1 is fully grey).
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class UiMaterial {
public:
    // The shared template of a material; null for an unknown name.
    static std::shared_ptr<const UiMaterial> Load(std::string_view path);
    // A copy of its own, to change properties without touching other users.
    std::shared_ptr<UiMaterial> Instantiate() const { return std::make_shared<UiMaterial>(*this); }

    const std::string& path() const { return path_; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string name, float value) { floats_[std::move(name)] = value; }
    // How grey the effect draws (0..1), read by the drawing pass.
    float greyAmount() const;

    explicit UiMaterial(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
