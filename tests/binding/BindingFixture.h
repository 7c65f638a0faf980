/*
 * Gives the binding tests a running UI library. Screens are written as JSON templates, registered
 * under an id and opened through ui, and the tracking events that this causes are gathered as text
 * in tracked. Row and CodeWidget build children for Configure, which wraps them in a root object
 * and packages the result. Opening a screen and running frames is left to the test.
 */
#pragma once

#include <string>
#include <vector>

#include "core/text/Text.h"
#include "sdk/base/Track/TrackEvent.h"
#include "sdk/ui/Custom/PhoneVerifyCodeTool.h"
#include "sdk/ui/VelkoUI.h"

#include "support/ScreenTest.h"

/// The library as a game sets it up, with its tracking records collected.
class BindingFixture : public ScreenTest {
protected:
    using TrackEvent = VelkoBase::Runtime::TrackEvent;
    using VelkoEventDispatch = Velko::CustomEvent::VelkoEventDispatch;

    BindingFixture() {
        // The three kinds of event share one handler, so tracked holds them in the order in which
        // they arrive.
        VelkoEventDispatch::Register({TrackEvent::EVENT_TRACK, TrackEvent::EVENT_USER_DATA, TrackEvent::EVENT_UI_CLOSE},
                                     [this](const std::string& /*key*/, const Core::Value& data) {
                                         const auto& record = data.As<TrackEvent>();
                                         tracked.push_back(Core::Format("{0} {1} {2}", record.Type, record.FromTarget,
                                                                        Core::Json::Serialize(record.param)));
                                     });
    }

    /// An object with a rectangle, centred at that height, and further components and members.
    static std::string Row(std::string_view name, int y, std::string_view components, std::string_view more = "") {
        // Format turns doubled braces into single ones. The text in more is pasted right behind
        // the components object, so it has to begin with a comma of its own.
        return Core::Format(R"({{"name": "{0}", "components": {{
            "RectLayout": {{"anchoredPosition": [0, {1}], "sizeDelta": [600, 120]}}, {2}}} {3}}})",
                            name, y, components, more);
    }

    /// A code widget named "Code", which a click focuses.
    static std::string CodeWidget(int y = 0) {
        std::string children = Row("Input", 0, R"("Image": {"color": "#404040"}, "InputField": {})");
        // Puts the boxes at x = -210, -70, 70 and 210, evenly within the row's width of 600. Their
        // names, 0 to 3, are the ones that VCodes lists.
        for (int box = 0; box < 4; ++box) {
            children += Core::Format(R"(, {{"name": "{0}",
                "components": {{"RectLayout": {{"anchoredPosition": [{1}, 0]}},
                                "Text": {{"text": "?", "raycastTarget": false, "style": {{"fontSize": 70}}}}}},
                "children": [{{"name": "Image", "components": {{"Image": {{"color": "#FFFFFF40"}}}}}}]}})",
                                     box, box * 140 - 210);
        }
        return Row("Code", y, R"("PhoneVerifyCodeTool": {"VCodes": ["0", "1", "2", "3"], "VCodeInput": "Input"})",
                   R"(, "children": [)" + children + "]");
    }

    /// Packages a template that fills the screen, and configures the screen.
    void Configure(uint32_t id, std::string className, const std::vector<std::string>& children = {}) {
        // The package name has an ending that the configured key lacks. The root is named after
        // the id, so screen 1 is found as "Screen1". The class name is not checked here: a wrong
        // one shows only on opening.
        const std::string key = Core::Format("screens/{0}", id);
        Package(key + ".template.json", Core::Format(R"({{"name": "Screen{0}", "children": [{1}], "components": {{
            "RectLayout": {{"stretch": [0, 0, 0, 0]}}, "Canvas": {{}}, "Image": {{"color": "#203050"}}}}}})",
                                                     id, Core::Join(children, ",")));
        ui.AddUIConfig({id, std::move(className), key});
    }

    // Type, source and parameters as JSON, for example: ui SignInScreen null.
    std::vector<std::string> tracked;
    std::shared_ptr<Velko::UI::CN::GameAssets::ResourceModule> resources =
        Velko::Base::SDKModuleMananger::Instance().GetOrCreateModule<Velko::UI::CN::GameAssets::ResourceModule>();
    Velko::UI::CN::VelkoUIModule& ui = Velko::UI::CN::VelkoUIModule::Get();
    Velko::UI::CN::Model::VelkoViewModelModule& models = Velko::UI::CN::Model::VelkoViewModelModule::Get();
};
