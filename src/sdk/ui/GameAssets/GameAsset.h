#pragma once

#include <memory>
#include <string>

#include "host/ui/Image.h"

namespace velko::cn::resource {

enum class EAssetType : int32_t { None = -1, Prefab, Image, Sprite, Texture, Audio, Video, Text };
VELKO_ENUM(EAssetType, None, Prefab, Image, Sprite, Texture, Audio, Video, Text)

enum class EAssetState : int32_t { None = -1, Loading, Complete, Disposed };
VELKO_ENUM(EAssetState, None, Loading, Complete, Disposed)

enum class ResourceLoadMode : int32_t { Resource, AssetBundle };
VELKO_ENUM(ResourceLoadMode, Resource, AssetBundle)

/// The owner of something that the resource module has loaded. Main thread only.
class IGameAsset {
public:
    virtual ~IGameAsset() = default;

    /// The path that it was loaded from.
    [[nodiscard]] virtual const std::string& AssetName() const = 0;

    /// Its class and a number that counts from 0 in each class, as in "GamePrefabAsset_0".
    [[nodiscard]] virtual const std::string& AssetInstanceName() const = 0;

    [[nodiscard]] virtual EAssetType ResType() const = 0;

    /// Lets go of what it holds; it may be called again. The resource module must exist.
    virtual void Dispose() = 0;
};

/// `T` is the handle to what is held.
template <class T>
class AbGameAsset : public IGameAsset {
public:
    [[nodiscard]] const std::string& AssetName() const final { return m_assetName; }
    [[nodiscard]] const std::string& AssetInstanceName() const final { return m_assetInstanceName; }
    [[nodiscard]] EAssetType ResType() const final { return m_resType; }

    /// Empty once it is disposed.
    [[nodiscard]] const T& GetAssetInstance() const { return AssetInstance; }

protected:
    AbGameAsset(const Core::Type& wrapper, EAssetType resType, std::string assetName, T instance)
        : AssetInstance(std::move(instance)),
          m_assetName(std::move(assetName)),
          m_assetInstanceName(Core::Format("{0}_{1}", wrapper.Name(), _instanceId++)),
          m_resType(resType) {}

    T AssetInstance;

private:
    static inline uint64_t _instanceId = 0;

    std::string m_assetName;
    std::string m_assetInstanceName;
    EAssetType m_resType;
};

/// An instance of a template. Once that is destroyed, every operation does nothing.
class GamePrefabAsset : public AbGameAsset<Host::Ref<Host::SceneObject>> {
public:
    GamePrefabAsset(std::string assetName, Host::Ref<Host::SceneObject> instance);

    /// Destroys the instance at the end of the frame.
    void Dispose() override;

    /// Also shows it. It keeps its local pose.
    void SetParent(Host::Ref<Host::SceneObject> parent);

    [[nodiscard]] bool IsActive() const { return AssetInstance && AssetInstance->ActiveSelf(); }
    void SetActive(bool active);

    /// Only for a root that has a canvas.
    void SetSortOder(int32_t index);

    /// Hides it, and takes it from its parent.
    void Remove();
};

class GameSpriteAsset : public AbGameAsset<std::shared_ptr<Host::Sprite>> {
public:
    GameSpriteAsset(std::string assetName, std::shared_ptr<Host::Sprite> instance);

    void Dispose() override;

    /// Without a sprite, logs an error.
    void SetImage(Host::Ref<Host::Image> image) const;
};

}  // namespace velko::cn::resource

namespace Velko::UI::CN::GameAssets {

class GameTextAsset : public velko::cn::resource::AbGameAsset<std::shared_ptr<Host::TextAsset>> {
public:
    GameTextAsset(std::string assetName, std::shared_ptr<Host::TextAsset> instance);

    void Dispose() override;
};

}  // namespace Velko::UI::CN::GameAssets
