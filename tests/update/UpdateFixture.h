#pragma once

#include <string>
#include <vector>

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "host/code/CodeRuntime.h"

#include "support/NetworkTest.h"
#include "support/Program.h"
#include "support/TestContent.h"

/// A game of three real modules and one text, neither packaged nor published yet, and an app that can run it.
class UpdateFixture : public NetworkTest {
protected:
    UpdateFixture() {
        Host::CreatePersistent(Framework::GameApp::RunTime);
        game.content.Set("texts/hello.txt", Core::ToBytes("Hello"));
        SetModule("Zavuzizu2", "TestHub");
        SetModule("ZarUriDevaza", "TestBattle");
        SetModule("HotFix", "TestMain1");
    }

    static Core::Path Built(std::string_view module) {
        return ProgramFolder() / MODULE_FOLDER / Core::Format("{0}.so", module);
    }

    void SetModule(const std::string& name, std::string_view built) {
        game.content.AddModule(name, Built(built), game.keys);
    }

    /// Tells whether the game has started.
    bool Start() {
        const auto finished = std::make_shared<int>();
        Framework::GameApp::RunTime->m_onFinished.Add([finished] { ++*finished; });
        Await(Framework::GameApp::RunTime->Load());
        return *finished == 1;
    }

    void ShutDown() {
        Framework::GameApp::RunTime->OnShutDown();
        EXPECT_EQ(game.LiveLoads(), 0);
    }

    /// What the modules have said since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> lines = Logged("module: ");
        lines.erase(lines.begin(), lines.begin() + std::exchange(m_heard, std::ssize(lines)));
        for (std::string& line : lines) line.erase(0, line.find(": ") + 2);
        return lines;
    }

    TestContent game;

private:
    std::ptrdiff_t m_heard = 0;
};
