// The story scenes on the shipped "cot1" and "cotend": the opening story's default disguise, its
// sounds played by its animation, its end and its skip button opening the first level; the ending
// story's two theme changes, its way back to the map and the progress reset; the serpent's
// dialogue starting the fight.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/GameSetup.h"
#include "game/lobby/ChatStory.h"
#include "game/lobby/CotTruyen.h"
#include "game/lobby/CotTruyenEnd.h"
#include "game/lobby/LobbyFixture.h"
#include "game/lobby/MainSlideLevels.h"

namespace {

// Stands in for the serpent boss: counts the order to fight.
class SerpentStandIn : public ln::Behaviour {
    // Works together with LN_DEFINE_TYPE and Describe below, which bind the name "ChienLuon" to
    // the method so that a message sent by that name reaches it.
    LN_TYPE(SerpentStandIn, ln::Behaviour)
public:
    // A count rather than a flag, so an order given twice would show.
    int fights = 0;
    void ChienLuon() { ++fights; }
};
LN_DEFINE_TYPE(SerpentStandIn)
void SerpentStandIn::Describe(ln::TypeBuilder<SerpentStandIn>& t) { t.Message("ChienLuon", &SerpentStandIn::ChienLuon); }

// Runs the story scenes by game time and button clicks, then reads the outcome from the audio
// records, the active scene and the store.
class StoryTest : public lntest::LobbyTest {
protected:
    // The clip names played on each of the opening story's six sources, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        // Collects source names, not clips. The rfind at position 0 is a starts-with test, so
        // plays on sources not named "sound..." are left out.
        for (const auto& r : ln::Audio::records())
            if (r.action == "play" && r.source.rfind("sound", 0) == 0) out.push_back(r.source);
        return out;
    }
};

TEST_F(StoryTest, TheOpeningStoryGivesAFreshProfileItsDisguiseAndKeepsAnEquippedOne) {
    Load("cot1");
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "shop/item1");
    EXPECT_EQ(ln::Prefs::GetInt("bienhinh_goccay"), 1);
    EXPECT_FALSE(ln::Prefs::store().dirty());

    // Removes the defaults the first load wrote, so the second load finds nothing but the equipped
    // disguise.
    ln::Prefs::DeleteAll();
    ln::Prefs::SetString("TransInUse", "bienhinh_bingo");
    Load("cot1");
    EXPECT_EQ(ln::Prefs::GetString("TransInUse"), "bienhinh_bingo");
    // With a disguise already equipped the default one is not granted either, so its key is never
    // created.
    EXPECT_FALSE(ln::Prefs::HasKey("bienhinh_goccay"));
}

TEST_F(StoryTest, PlaySPlaysItsSoundAndAnyOtherNumberTheSixth) {
    Load("cot1");
    game::CotTruyen& story = Component<game::CotTruyen>("Story");
    // Drops whatever played during the load. No time passes during the calls below, so the
    // animation cannot add sounds of its own.
    ln::Audio::ClearRecords();
    // 1 to 5 have their own sounds; 6, 0, 7 and -1 all end on the sixth, hence four "sound6" at
    // the end of the list.
    for (int i : {1, 2, 3, 4, 5, 6, 0, 7, -1}) story.PlayS(i);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound1", "sound2", "sound3", "sound4", "sound5", "sound6", "sound6",
                                                   "sound6", "sound6"}));
}

TEST_F(StoryTest, TheOpeningStoryPlaysItsSoundsAndOpensTheFirstLevelAtItsEnd) {
    Load("cot1");
    Seconds(10.0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound1", "sound2", "sound3", "sound4"}));
    EXPECT_EQ(Active(), "cot1");
    // 20 s in all: the last two sounds have played, but the story is not over yet.
    Seconds(10.0);
    EXPECT_EQ(Sounds().size(), 6u);
    // The first level, the tutorial's "truc1", found under its scene name whatever its case.
    ln::Log::Capture log;
    // The story ends between 20 and 26.6 s. The log capture has to be in place before this, or a
    // fall-back message would be missed.
    Seconds(6.6);
    EXPECT_EQ(Active(), "Truc1");
    EXPECT_FALSE(log.Contains("no scene 'truc1' in this build")) << "the story fell back to another level";
}

TEST_F(StoryTest, TheSkipButtonEndsTheOpeningStoryAtOnce) {
    Load("cot1");
    // Far short of the story's own end, so only the button can cause the scene change.
    Seconds(2.0);
    Click("Button_Skip");
    EXPECT_TRUE(Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Truc1");
}

TEST_F(StoryTest, TheEndingStoryChangesItsThemeTwice) {
    Load("cotend");
    EXPECT_EQ(Played("Theme"), (std::vector<std::string>{"theme_hell"}));
    // The first theme starts with the scene, and the second must have started by 7.1 s. The list
    // keeps growing, so each check also confirms the order.
    Seconds(7.1);
    EXPECT_EQ(Played("Theme"), (std::vector<std::string>{"theme_hell", "theme_story_home"}));
    // 7.1 + 7.5 makes 14.6 s, past the second change.
    Seconds(7.5);
    EXPECT_EQ(Played("Theme"), (std::vector<std::string>{"theme_hell", "theme_story_home", "theme_story_dawn"}));
    EXPECT_TRUE(Find("Theme")->GetComponent<ln::AudioSource>()->isPlaying());
    Click("Button_BackToMap");
    EXPECT_TRUE(Shown("Loading"));
    Frames(1);
    EXPECT_EQ(Active(), "Select");
}

TEST_F(StoryTest, PlayingAgainResetsTheFirstThreeRegionsAndKeepsEverythingElse) {
    // All four regions start fully open with 3 scrolls a level, so that both what is reset and
    // what is kept can be seen.
    for (const char* region : {"Truc", "Rung", "Nui", "Hell"})
        for (int i = 1; i <= 15; ++i) {
            ln::Prefs::SetInt(region + std::to_string(i), 1);
            ln::Prefs::SetInt(region + std::to_string(i) + "Scroll", 3);
        }
    ln::Prefs::SetInt("Boss1", 1);
    ln::Prefs::SetInt("Coin", 777);
    ln::Prefs::SetInt("DM", 88);
    ln::Prefs::SetString("NextLevel", "Hell15");
    ln::Prefs::SetInt("DashLevel", 4);
    ln::Prefs::SetInt("SkinHeroUsed", 3);
    ln::Prefs::SetFloat("AudioValue", 0.3f);
    Load("cotend");
    Click("Button_PlayAgain");
    for (const char* region : {"Truc", "Rung", "Nui"})
        for (int i = 1; i <= 15; ++i) {
            const std::string key = region + std::to_string(i);
            // Truc1 stays open, as on a fresh profile; with all its levels at 0 the map would have
            // none to play.
            EXPECT_EQ(ln::Prefs::GetInt(key), key == "Truc1" ? 1 : 0) << key;
            EXPECT_EQ(ln::Prefs::GetInt(key + "Scroll"), 0) << key;
        }
    // The fourth region keeps its levels and scrolls, although the boss key is cleared below.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(ln::Prefs::GetInt("Hell" + std::to_string(i)), 1);
        EXPECT_EQ(ln::Prefs::GetInt("Hell" + std::to_string(i) + "Scroll"), 3);
    }
    // This key has to go: while it is set the map opens on the "Hell" panel, whatever else is
    // open.
    EXPECT_EQ(ln::Prefs::GetInt("Boss1"), 0);
    EXPECT_EQ(ln::Prefs::GetInt("Coin"), 777);
    EXPECT_EQ(ln::Prefs::GetInt("DM"), 88);
    EXPECT_EQ(ln::Prefs::GetString("NextLevel"), "Hell15");
    EXPECT_EQ(ln::Prefs::GetInt("DashLevel"), 4);
    EXPECT_EQ(ln::Prefs::GetInt("SkinHeroUsed"), 3);
    EXPECT_FLOAT_EQ(ln::Prefs::GetFloat("AudioValue"), 0.3f);
    // The reset has been saved, not only made in memory.
    EXPECT_FALSE(ln::Prefs::store().dirty());

    // The map then opens on the bamboo grove with only its first level open and 0/30 everywhere.
    Frames(2);
    ASSERT_EQ(Active(), "Select");
    EXPECT_TRUE(Find("Truc")->activeSelf());
    EXPECT_FALSE(Find("Hell")->activeSelf());
    EXPECT_EQ(TextOf("Truc/ScrollTotal"), "0/30");
    // These two panels are not the one the map opens on, so each is shown through its tab and
    // given a frame before its total is read.
    for (const char* region : {"Rung", "Nui"}) {
        Click(std::string("Tab_") + region);
        Frames(1);
        EXPECT_EQ(Component<game::MainSlideLevels>(region).scrollTong, 0) << region;
    }
}

TEST_F(StoryTest, TheSerpentsDialogueStartsTheFightWhenItEnds) {
    // The type is registered before AddComponent creates one.
    ln::Types::Register<SerpentStandIn>();
    Load("cot1");
    ln::GameObject* serpent = ln::GameObject::Create("Orochi");
    auto* boss = serpent->AddComponent<SerpentStandIn>();
    auto* chat = ln::GameObject::Create("Chat")->AddComponent<game::ChatStory>();
    // The dialogue must know its target before Chien runs, since that is the object it sends the
    // order to.
    chat->orochi = serpent;
    // Called directly in place of the dialogue reaching its end. The count is read with no frame
    // between, so the order must arrive within the call.
    chat->Chien();
    EXPECT_EQ(boss->fights, 1);
}

}  // namespace
