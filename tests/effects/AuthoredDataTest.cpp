/*
 * Checks how data authored as JSON turns into live objects: event graphs, attribute texts, debug
 * test groups and references to assets. The fixture packages a small graph under one asset name
 * and loads it back, so the graph tests differ just in the connections they pass in. Spawner
 * exists to be filled from JSON with a component reference and a material reference. The last test
 * starts asynchronous operations on both, runs frames until they finish, releases them, and then
 * expects no child objects and no live loads.
 */
#include "Framework/Runtime/Logic/AssetReference/AssetReference.h"
#include "Framework/Runtime/Logic/AttributeExpansion/DisplayAttributes.h"
#include "Framework/Runtime/Logic/EventGraph/GameEventGraph.h"
#include "Framework/Runtime/Logic/GameTestTools/GameTestTool.h"
#include "host/assets/Resources.h"
#include "host/rendering/Renderer.h"

#include "support/HostTest.h"
#include "support/TestContent.h"

namespace Framework::Logic {
namespace {

using namespace EventGraph;
using namespace GameTestTools;
using testing::HasSubstr;

struct Spawner : Host::Component {
    VELKO_CLASS(Spawner);

    ComponentReference<Host::Renderer> item;
    AssetReferenceMaterial material;
};
VELKO_DESCRIBE(Spawner, Host::Component) {
    VELKO_FIELDS(item);
    type.Field("material", &Spawner::material, ConditionalHideAttribute("item", true));
}

class AuthoredDataTest : public HostTest {
protected:
    // The connections are pasted unparsed between the brackets of the array, so a caller passes
    // zero or more JSON objects joined by commas. Node 0 is the IF node; nodes 1 and 2 are the
    // normal ones.
    std::shared_ptr<GameEventGraph> Graph(const std::string& connections) const {
        Package("g.asset.json", R"({"$type": "GameEventGraph", "nodes": [{"$type": "GameEventIFNode", "ifType": "HP"},
            {"$type": "GameEventNormalNode", "npcId": 1}, {"$type": "GameEventNormalNode"}], "connections": [)" +
                                    connections + "]}");
        return Host::Resources::Load<GameEventGraph>("g.asset.json");
    }
};

TEST_F(AuthoredDataTest, TheRootIsTheFirstNormalNodeThatNothingLeadsTo) {
    const std::string toFirst = R"({"from": 0, "output": "ifTrue", "to": 1, "input": "enter"})";
    const std::string toSecond = R"({"from": 1, "output": "exit", "to": 2, "input": "enter"})";
    // With no connections, node 1 is the first normal node without an input. Once 0 leads to 1,
    // only node 2 is left. When both normal nodes are led to, the root falls back to node 0,
    // though it is an IF node.
    const std::pair<std::string, size_t> cases[] = {{"", 1}, {toFirst, 2}, {toFirst + "," + toSecond, 0}};
    for (const auto& [connections, root] : cases) {
        const auto graph = Graph(connections);
        EXPECT_EQ(graph->GetRootNode(), graph->nodes[root]);
    }
    EXPECT_EQ(GameEventGraph().GetRootNode(), nullptr);
    EXPECT_THAT(FailureOf([&] { Graph(R"({"output": "enter", "input": "enter"})"); }), HasSubstr("output \"enter\""));
    // Node indices run from 0 to 2 here, so 3 is the first one out of range.
    EXPECT_THAT(FailureOf([&] { Graph(R"({"output": "ifTrue", "to": 3, "input": "enter"})"); }), HasSubstr("node 3"));
    const auto graph = Graph(toSecond);
    EXPECT_EQ(graph->nodes[1]->GetOutputPort("exit")->connections.at(0).node.lock(), graph->nodes[2]);

    ExpectError("[Error]c");
    Spawn<TestNode>();
    RunFrame();
}

TEST_F(AuthoredDataTest, AttributeChangesAreWrittenOut) {
    GameEventNormalNode node;
    EXPECT_EQ(node.GetAtt(), std::nullopt);
    // The comma makes the list exist but stay empty before GetAtt runs: an empty list gives an
    // empty text, while a missing one gives nullopt.
    EXPECT_EQ((node.elements.emplace(), node.GetAtt()), "");
    node.elements = {{AttEnum::Attack, 10}, {AttEnum::AttackMul, 0.5F}, {AttEnum::Shell, -3}, {AttEnum{16}, 0}};
    EXPECT_EQ(node.GetAtt(), "(攻击+10, 攻击+0.5%, 贝壳-3, 0)");
    for (int32_t type = -1; type <= 16; ++type) {
        // Bit n of the mask stands for type n + 1, so 0x7215 marks types 1, 3, 5, 10, 13, 14 and
        // 15 as rates. The test for type > 0 comes first because shifting by a negative count is
        // undefined.
        EXPECT_EQ(node.IsRate(type), type > 0 && (0x7215 >> (type - 1) & 1) != 0) << type;
    }
}

TEST_F(AuthoredDataTest, DebugTestsAreGroupedSortedAndRun) {
    const auto make = [](const std::string& head, const std::string& name, int32_t order) {
        return GameTestMethodVO(Core::TypeOf<TestNode>(), {name, [name] { throw Core::Error("ran " + name); }},
                                GameTestMethodAttribute(head, name, "", order));
    };
    // INT32_MIN against 5 shows that the comparison holds at the extremes, where a plain
    // subtraction would overflow.
    const std::array tests{make("B", "x", INT32_MIN), make("", "y", 0), make("B", "z", 5)};
    GameTestTool::Groups groups;
    GameTestTool::AddTestToListGroup({tests[0].MakeInfo(), tests[1].MakeInfo(), tests[2].MakeInfo()}, groups);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[1].Head, "Others");
    EXPECT_NE(tests[1].Order(), 0);
    EXPECT_LT(GameTestMethodVO::Sort(tests[0], tests[2]), 0);

    ExpectError("ran z");
    // The entry at 1 belongs to z, so x must decline it. Only z accepts, and it returns true even
    // though its action throws, the error being logged instead.
    EXPECT_FALSE(tests[0].TryDoTest(&groups[0].List.at(1)));
    EXPECT_FALSE(tests[0].TryDoTest(nullptr));
    EXPECT_TRUE(tests[2].TryDoTest(&groups[0].List.at(1)));
}

TEST_F(AuthoredDataTest, AComponentReferenceGivesItsComponentAndReleasesAllItTook) {
    const TestContent content{{"Coin.template.json", R"({"name": "Coin", "components": {"MeshRenderer": {}}})"},
                              {"Bare.template.json", R"({"name": "Bare"})"},
                              {"Gold.asset.json", R"({"$type": "Material", "shader": "gold"})"}};
    const auto spawner = Spawn(R"({"name": "Chest", "components": {
        "Spawner": {"item": "Coin.template.json", "material": "Gold.asset.json"}}})")
                             ->GetComponent<Spawner>();
    const auto material = spawner->material.LoadAssetAsync();
    const auto original = spawner->item.LoadAssetAsync();
    const auto instance = spawner->item.InstantiateAsync(spawner->Owner());
    RunUntil([&] { return material.IsDone() && original.IsDone() && instance.IsDone(); });
    EXPECT_EQ(material.Result()->shader, "gold");
    EXPECT_FALSE(original.Result()->IsRunning());
    EXPECT_EQ(instance.Result()->Owner()->Parent(), spawner->Owner());
    Host::AssetDelivery::Release(material);
    Host::AssetDelivery::Release(original);
    spawner->item.ReleaseInstance(instance);
    // Here the instance is given back without first waiting for its operation to finish.
    spawner->item.ReleaseInstance(spawner->item.InstantiateAsync(spawner->Owner()));

    // The first template exists but has no renderer, the second key names nothing. Neither failed
    // operation is released here, yet the counts below must still be zero.
    for (const char* key : {"Bare.template.json", "Unknown"}) {
        spawner->item.key = key;
        const auto failed = spawner->item.InstantiateAsync(spawner->Owner());
        RunUntil([&] { return failed.IsDone(); });
        EXPECT_EQ(failed.Status(), Host::OperationStatus::Failed);
    }
    RunFrames(3);
    EXPECT_EQ(spawner->Owner()->ChildCount(), 0);
    EXPECT_EQ(content.LiveLoads(), 0);
}

}  // namespace
}  // namespace Framework::Logic
