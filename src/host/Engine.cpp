#include "host/Engine.h"

#include "core/async/MainThread.h"
#include "host/loop/FrameLoop.h"
#include "host/loop/Wait.h"
#include "host/scene/Scene.h"
#include "host/scene/Stage.h"
#include "host/system/Application.h"

namespace Host {

Engine::Engine(EngineOptions options) {
    Core::MainThread::Claim();
    if (!options.clock) options.clock = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
    Time::Start(std::move(options.clock), options.longestFrame);

    Stage* stage = &Stage::Instance();
    FrameLoop::Append<Phase::Input, Engine>(Core::MainThread::RunPosted);
    FrameLoop::Append<Phase::Start, Stage>(Core::Bind(stage, &Stage::StartNewcomers));
    FrameLoop::Append<Phase::FixedStep, Stage>([stage] {
        while (Time::TakeFixedStep()) stage->FixedStep();
    });
    FrameLoop::Append<Phase::Update, Stage>(Core::Bind(stage, &Stage::Frame));
    FrameLoop::Append<Phase::Routines, Wait>(Wait::ResumeDue);
    FrameLoop::Append<Phase::LateUpdate, Stage>(Core::Bind(stage, &Stage::LateFrame));
    FrameLoop::Append<Phase::EndOfFrame, Wait>(Wait::ResumeAtEndOfFrame);
    FrameLoop::Append<Phase::Destruction, Stage>(Core::Bind(stage, &Stage::EndFrame));

    Application::Start(options.dataFolder, std::move(options.resourceFolders));
}

void Engine::RunFrame() {
    if (Application::IsQuitting()) return;
    Time::BeginFrame();
    FrameLoop::Run();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus) Stage::Instance().Focus(hasFocus);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) != paused) Stage::Instance().Pause(paused);
}

void Engine::Shutdown() {
    if (Application::IsQuitting()) return;
    Application::BeginQuitting();
    Stage::Instance().Quit();
    Application::Quitting().RaiseGuarded();

    Scene::DestroyEverything();
    Wait::CancelAll();
    Stage::Instance().EndFrame();

    Application::Shutdown();
    Core::MainThread::DropPosted();
    Stage::Instance().EndFrame();
}

}  // namespace Host
