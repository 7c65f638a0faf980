/*
 * Builds a view manager with its layers from a JSON scene and drives it by a component on the same
 * object. The content comes first, then the spawned objects, then the pointers in GameApp that
 * each frame goes through.
 */
#pragma once

#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"

#include "support/ScreenTest.h"
#include "support/TestContent.h"

/// A screen manager on four layers, with its event bus, mask and content, published in `GameApp` and ticked by the
/// frame as the application object does it.
template <std::derived_from<HostTest> Base>
class WithViews : public WithScreen<Base> {
protected:
    // Must stay declared before view: members are initialised in this order, and the content
    // publishes GameApp::Resources before the manager is spawned.
    TestContent content;
    const Host::Ref<Framework::ViewModuleManager> view = SpawnViewManager();

private:
    static Host::Ref<Framework::ViewModuleManager> SpawnViewManager() {
        const auto root = Base::Spawn(R"({"name": "Views", "components": {
            "ResourcesManager": {}, "EventSystemManager": {},
            "UIPool": {"m_buttonAnimatorController": "ui/ButtonAnimation.asset.json"},
            "ViewModuleManager": {"m_uiPool": ".", "m_eventSystemManager": ".", "m_resourcesManager": ".",
                                  "m_maskUI": "Mask", "m_layerObjects": ["First", "Second", "Third", "Four"]}},
            "children": [
                {"name": "Mask", "active": false},
                {"name": "First", "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}},
                {"name": "Second", "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}},
                {"name": "Third", "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}},
                {"name": "Four", "components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}}}]})");
        // The ticker reads GameApp::Event and GameApp::View without a check, so both are set below
        // before this function returns and any later frame runs.
        root->template AddComponent<Ticker>();
        Framework::GameApp::Event = root->template GetComponent<Framework::EventSystemManager>();
        return Framework::GameApp::View = root->template GetComponent<Framework::ViewModuleManager>();
    }

    class Ticker : public Host::Component {
        // Events go first, so that what their handlers change is seen by the views' update in the
        // same frame.
        void OnFrame() override {
            Framework::GameApp::Event->OnUpdate(Host::Time::DeltaTime(), Host::Time::UnscaledDeltaTime());
            Framework::GameApp::View->OnUpdate(Host::Time::DeltaTime(), Host::Time::UnscaledDeltaTime());
        }
        void OnLateFrame() override {
            Framework::GameApp::View->OnLateUpdate(Host::Time::DeltaTime(), Host::Time::UnscaledDeltaTime());
        }
    };
};

using ViewTest = WithViews<HostTest>;
