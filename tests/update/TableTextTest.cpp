#include "Framework/Runtime/Logic/UI/CustomLanguageText.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"
#include "UpdateFixture.h"

namespace Framework::Logic::UI {
namespace {

/// The texts come from a real module, which answers "LANGUAGE ID for {0}".
class TableTextTest : public UpdateFixture {
protected:
    TableTextTest() {
        game.Package();
        Await(GameApp::RunTime->Load());
        GameApp::Data = Spawn<DataModuleManager>();
        GameApp::Data->m_eventSystemManager = GameApp::Event = Spawn<EventSystemManager>();
        GameApp::Data->RegisterDataModule(std::make_shared<LanguageDataModule>());
    }

    static void SwitchTo(LanguageType language) {
        GameApp::Event->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE,
                                    GameApp::Event->GetEvent<EventArgLanguageType>()->SetData(language));
    }
};

TEST_F(TableTextTest, ATextIsFilledInTheCurrentLanguageOrShowsItsId) {
    const auto text = Spawn<CustomText>();
    SwitchTo(LanguageType::Thai);
    text->SetText(7, "A\\nn");
    EXPECT_EQ(text->GetText(), "Thai 7 for A\nn");

    ExpectError("FormatError");
    text->SetText(7);
    EXPECT_EQ(text->GetText(), "错误的文本ID:7");
}

TEST_F(TableTextTest, ALanguageTextFollowsTheLanguageOnlyWhileItRuns) {
    const auto text = Spawn<CustomLanguageText>();
    text->SetText("authored");
    SwitchTo(LanguageType::German);
    EXPECT_EQ(text->GetText(), "authored");
    text->ChangeLanguageID(3);
    SwitchTo(LanguageType::Korean);
    EXPECT_EQ(text->GetText(), "Korean 3 for {0}");

    text->m_autoChangeLanguage = false;
    text->SetEnabled(false);
    SwitchTo(LanguageType::French);
    EXPECT_EQ(text->GetText(), "Korean 3 for {0}");
    text->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "French 3 for {0}");
}

}  // namespace
}  // namespace Framework::Logic::UI
