/*
 * Times whole engine frames over a canvas of widgets, either left alone or with every graphic
 * marked dirty. One function builds the scene, runs the timed frames and then checks the number of
 * meshes rebuilt, so a fast result that skipped work, or an idle one that did too much, is
 * reported as an error. The registrations compare idle frames with dirty ones, and with idle
 * frames over fewer widgets.
 */
#include "Bench.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "Framework/Runtime/Logic/UI/CustomImage.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"
#include "host/ui/Canvases.h"

namespace {

namespace UI = Framework::Logic::UI;

/// Whole frames over four widgets a row: a sliced button, its icon and two texts.
void RunFrames(benchmark::State& state, int rowCount, bool dirty) {
    Host::Engine& engine = Bench::TheEngine();
    const auto canvas = Host::SceneObject::Create("Canvas");
    canvas->AddComponent<Host::Canvas>();
    canvas->AddComponent<Host::CanvasScaler>();
    const auto sprite = Host::Sprite::Create(std::make_shared<Host::Texture>(64, 64));
    sprite->border = Host::Vector4(16);
    for (int index = 0; index < rowCount; ++index) {
        const auto row = Host::SceneObject::Create("Row", canvas);
        const auto back = row->AddComponent<UI::CustomImage>();
        back->SetSprite(sprite);
        back->SetType(Host::ImageType::Sliced);
        row->AddComponent<UI::CustomButton>();
        Host::SceneObject::Create("Icon", row)->AddComponent<UI::CustomImage>()->SetSprite(sprite);
        Host::SceneObject::Create("Name", row)->AddComponent<UI::CustomText>()->SetText("每日奖励");
        Host::SceneObject::Create("Count", row)->AddComponent<UI::CustomText>()->SetText(Core::Format("x{0}", index));
    }
    const auto graphics = canvas->GetComponentsInChildren<Host::Graphic>();
    // Lets the new widgets build their first meshes before the counter is read, as an idle run
    // must see none built afterwards.
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame();

    const uint64_t built = Host::Canvases::MeshesBuilt();
    {
        // The inner scope ends the count before the checks and the teardown.
        const Bench::AllocationCount count(state);
        for (auto _ : state) {
            if (dirty) {
                // Marking is part of the timed frame, so the dirty side pays for it as well.
                for (const auto& graphic : graphics) graphic->SetAllDirty();
            }
            engine.RunFrame();
        }
    }
    // With 125 rows of four graphics, ten dirty frames must build 5,000 meshes; idle frames must
    // build none.
    const uint64_t expected = dirty ? graphics.size() * static_cast<uint64_t>(state.iterations()) : 0;
    if (Host::Canvases::MeshesBuilt() - built != expected) state.SkipWithError("The wrong meshes were rebuilt.");
    // The engine outlives this run, so a canvas left behind would be drawn in the next one. The
    // error above does not return early, so this is reached either way.
    Host::DestroyNow(canvas);
}

const bool added = Bench::Add({.name = "screen.idle",
                               .peer = "every widget dirty",
                               .ours = [](benchmark::State& state) { RunFrames(state, 125, false); },
                               .theirs = [](benchmark::State& state) { RunFrames(state, 125, true); },
                               .allocatesNothing = true});

// An idle frame costs what changed, not what is there: these hold its growth with the number of widgets.
const bool addedThousand = Bench::Add({.name = "screen.idle.1000",
                                       .peer = "the same over 12 widgets",
                                       .ours = [](benchmark::State& state) { RunFrames(state, 250, false); },
                                       .theirs = [](benchmark::State& state) { RunFrames(state, 3, false); },
                                       .allocatesNothing = true});
// 2,500 rows against 250 is ten times the widgets, so a goal of 0.1 allows growth in proportion to
// their number, but no faster.
const bool addedTenThousand = Bench::Add({.name = "screen.idle.10000",
                                          .peer = "the same over 1,000 widgets",
                                          .goal = 0.1,
                                          .ours = [](benchmark::State& state) { RunFrames(state, 2'500, false); },
                                          .theirs = [](benchmark::State& state) { RunFrames(state, 250, false); },
                                          .allocatesNothing = true});

}  // namespace
