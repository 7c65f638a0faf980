#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/delivery/AssetDelivery.h"
#include "host/graphics/Material.h"
#include "host/scene/Template.h"

namespace Framework::Logic {

/// An authored field that names delivered content without loading it. It is written as the key.
struct AssetReference {
    VELKO_CLASS(AssetReference);

    [[nodiscard]] static AssetReference Parse(std::string_view text) { return {std::string(text)}; }

    std::string key;
};

template <std::derived_from<Host::Asset> T>
struct TypedAssetReference : AssetReference {
    friend void DescribeType(Core::TypeBuilder<TypedAssetReference>& type) {
        type.template Bases<AssetReference>();
        type.ReadFromText();
    }

    [[nodiscard]] static TypedAssetReference Parse(std::string_view text) { return {AssetReference::Parse(text)}; }

    [[nodiscard]] Host::AssetHandle<T> LoadAssetAsync() const { return Host::AssetDelivery::LoadAssetAsync<T>(key); }
};

using AssetReferenceMaterial = TypedAssetReference<Host::Material>;
using AssetReferenceDataAsset = TypedAssetReference<Host::Asset>;

/// Names a template that has a `T` on its root. Each operation gives that component, of the template or of the new
/// instance, and fails when there is none. Releasing its handle releases the template or the instance.
template <std::derived_from<Host::Component> T>
struct ComponentReference : AssetReference {
    using Handle = Host::Handle<Host::Ref<T>>;

    friend void DescribeType(Core::TypeBuilder<ComponentReference>& type) {
        type.template Bases<AssetReference>();
        type.ReadFromText();
    }

    [[nodiscard]] static ComponentReference Parse(std::string_view text) { return {AssetReference::Parse(text)}; }

    /// Whether an authoring tool may assign the asset. A path alone does not tell.
    [[nodiscard]] static bool ValidateAsset(const Host::Asset& asset) {
        const auto* original = dynamic_cast<const Host::Template*>(&asset);
        return original && original->Root()->GetComponent<T>();
    }
    [[nodiscard]] static bool ValidateAsset(std::string_view /*path*/) { return false; }

    [[nodiscard]] Handle LoadAssetAsync() const {
        return Chain(Host::AssetDelivery::LoadAssetAsync<Host::Template>(key));
    }
    [[nodiscard]] Handle InstantiateAsync(Host::Vector3 position, Host::Quaternion rotation,
                                          Host::Ref<Host::SceneObject> parent = {}) const {
        return Chain(Host::AssetDelivery::InstantiateAsync(key, position, rotation, parent, false));
    }
    [[nodiscard]] Handle InstantiateAsync(Host::Ref<Host::SceneObject> parent = {}, bool inWorldSpace = false) const {
        return Chain(Host::AssetDelivery::InstantiateAsync(key, parent, inWorldSpace, false));
    }

    static void ReleaseInstance(Handle handle) { Host::AssetDelivery::Release(std::move(handle)); }

private:
    static Host::Ref<Host::SceneObject> ObjectOf(Host::Ref<Host::SceneObject> instance) { return instance; }
    static Host::Ref<Host::SceneObject> ObjectOf(const std::shared_ptr<Host::Template>& loaded) {
        return loaded->Root();
    }

    static void ReleaseSource(const Host::OperationHandle& source) {
        if (source.IsValid()) Host::AssetDelivery::Release(source);
    }

    template <class Source>
    static Host::Routine Pick(std::shared_ptr<Host::Operation> operation, Source source) {
        const auto result = co_await source;
        if (!source.Succeeded()) throw Core::InvalidOperationError(source.Failure());
        if (const Host::Ref<T> component = ObjectOf(result)->template GetComponent<T>()) {
            operation->result = component;
            co_return;
        }
        ReleaseSource(source);
        throw Core::InvalidCastError(Core::Format("The template has no {0}.", Core::TypeOf<T>()));
    }

    template <class Source>
    static Handle Chain(Source source) {
        const auto operation = Host::Operation::Start(false, &Pick<Source>, source);
        operation->onRelease.Add([source] { ReleaseSource(source); });
        return Handle(operation);
    }
};

}  // namespace Framework::Logic
