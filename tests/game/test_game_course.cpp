// SPDX-License-Identifier: GPL-3.0-or-later
// The whole course of a game without a window, as one table: choosing a set, its questions, wins,
// full victory, giving up, "Новая", the photos and the sample, with the window's handlers played
// by a driver in their order. The table runs twice: as designed, remembering nothing, and with
// the progress remembered (going on where the player stopped, starting over, best times).

#include "game/GameCourse.h"
#include "tests/game/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace boardtest;

namespace {

// A picture set as the course sees it, with the set's own Level and PhotoIndex, which the
// handlers keep with the course.
struct TTestSet {
    HFigura Pattern;
    std::vector<std::int32_t> Counts;
    std::int32_t Photos = 0;
    std::int32_t Level = 0;
    std::int32_t PhotoIndex = 0;
};

const TTestSet ThreePhotos{Bar(2, 2, 12), {2, 3, 4}, 3};
const TTestSet OnePhoto{Bar(2, 4, 9), {3}, 1};
// Offered, but its second level has no count.
const TTestSet OneCount{Bar(3, 3, 6), {1}, 3};

// The window's handlers in their order, without a window: what they show goes to the log.
struct TCourseDriver {
    explicit TCourseDriver(std::vector<TTestSet> sets) : Sets(std::move(sets)) {
        Game.SeedRandom(2002);
        Course.Clock = [this] { return Now; };
    }

    TGameBoard Game;
    TGameCourse Course{Game};
    HProgress Progress;
    std::int64_t Now = 0;
    std::vector<TTestSet> Sets;
    std::int32_t CurrentSet = 0;
    std::vector<std::string> Log;

    TTestSet& Set() { return Sets.at(static_cast<std::size_t>(CurrentSet)); }
    void Say(const std::string& text) { Log.push_back(text); }

    // The error box of a handler that raised; the game goes on.
    template <class F> void Guarded(F&& handler) {
        try {
            handler();
        } catch (...) {
            Say("error");
        }
    }

    void IntroClick(std::int32_t k) {
        TTestSet& chosen = Sets.at(static_cast<std::size_t>(k));
        POrderList<std::int32_t> counts{100};
        for (const std::int32_t c : chosen.Counts)
            counts.Add(c);
        const std::string key = "set" + std::to_string(k);
        const TSetChoice choice =
            Course.ChooseSet(k, key, key + ".p_g", chosen.Pattern, counts, chosen.Photos);
        CurrentSet = choice.Set;
        Set().PhotoIndex = choice.PhotoIndex;
        Set().Level = choice.Level;
        Say("photo " + std::to_string(choice.PhotoIndex));
        StartLevel();
    }

    void StartLevel() {
        try {
            Game.LeaveLevel();
            const TLevelStart start = Course.AskLevel();
            Say(start.Question == TLevelQuestion::Continue ? "Продолжим?" : "Начнем игру?");
            const TLevelDeal deal = Course.DealLevel();
            Say("deal " + std::to_string(deal.Figures));
        } catch (...) {
            Game.LeaveLevel();
            Course.DealFailed();
            throw;
        }
    }

    void LevelWon() {
        const TLevelWin win = Course.WinLevel();
        Set().Level = win.Level;
        Game.LeaveLevel();
        Say(win.FullVictory() ? "Полная победа!" : "Ты победил!");
        Set().PhotoIndex = Course.ShowWonPhoto().PhotoIndex;
        Say("photo " + std::to_string(Set().Level));
        StartLevel();
    }

    void NLoseClick() {
        Game.LeaveLevel();
        Course.GiveUp();
        Say("Повезет в другой раз!");
        StartLevel();
    }

    void NNewGameClick() {
        Game.LeaveLevel();
        Course.NewGame();
    }

    void NStartOverClick() {
        Game.LeaveLevel();
        Set().PhotoIndex = Course.StartOver(Now).PhotoIndex;
        Set().Level = Course.Chosen().Level;
        Say("photo " + std::to_string(Set().PhotoIndex));
        StartLevel();
    }

    void NNextPhotoClick() {
        Set().PhotoIndex = Course.NextPhoto().PhotoIndex;
        Say("photo " + std::to_string(Set().PhotoIndex));
    }

    void NPrevPhotoClick() {
        Set().PhotoIndex = Course.PrevPhoto().PhotoIndex;
        Say("photo " + std::to_string(Set().PhotoIndex));
    }

    // The mouse released on the board: a drop that completes the pattern wins.
    void AreaImageMouseUp() {
        if (Game.InputRelease(TMouseButton::mbLeft).Won)
            LevelWon();
    }

    void NSampleClick() {
        if (Course.Phase() == TPhase::Playing) {
            AreaImageMouseUp();
            if (Course.ShowSample())
                Say("sample");
        } else if (Course.HideSample()) {
            Say("figures");
        }
    }

    // Every figure put in its place by hand, and the first one pressed: held, it completes
    // the pattern when it is dropped.
    void HoldTheLastPiece() {
        for (std::int32_t i = 0; i < Game.BoardFigures.Count(); ++i)
            Game.BoardFigures.Items(i).Assign(Game.SolvedFigures.Items(i));
        Game.InputPress(Game.BoardFigures.Items(0).Items(0), TMouseButton::mbLeft);
        ASSERT_TRUE(Game.Holding());
    }
};

enum class TAct { Choose0, Choose1, Win, Hold, Sample, GiveUp, New, Next, Prev, StartOver };

struct TStep {
    TAct Act;
    std::vector<std::string> Shown; // the log of the step
    TPhase Phase;
    std::int32_t Level, PhotoIndex;
    bool NextPhoto, PrevPhoto;
    bool CaptionHides = false;
    // Remembering: what set 0's record holds after the step (levels reached, full victories,
    // then each level's best as level:ms/moves); nothing to check when null.
    const char* Kept = nullptr;
    // A win: how long after the deal the winning drop comes.
    std::int64_t Took = 1000;
};

struct TCourseCase {
    const char* Name;
    std::vector<TTestSet> Sets;
    std::vector<TStep> Steps;
    // Remembering, where it goes otherwise than designed: these steps instead.
    std::vector<TStep> Remembered = {};
    bool RememberedOnly = false;
};

using P = TPhase;
using A = TAct;
const std::string Begin = "Начнем игру?";
const std::string Continue = "Продолжим?";
const std::string Won = "Ты победил!";
const std::string Full = "Полная победа!";
const std::string Lost = "Повезет в другой раз!";

const TCourseCase Courses[] = {
    {"three photos: to full victory, browsing only the photos earned",
     {ThreePhotos},
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::Win, {Won, "photo 1", Continue, "deal 3"}, P::Playing, 1, 1, false, true},
         {A::Prev, {"photo 0"}, P::Playing, 1, 0, true, false},
         // Won while browsing back: the photo just earned, and nothing after it.
         {A::Win, {Won, "photo 2", Continue, "deal 4"}, P::Playing, 2, 2, false, true},
         {A::Prev, {"photo 1"}, P::Playing, 2, 1, true, true},
         {A::Prev, {"photo 0"}, P::Playing, 2, 0, true, false},
         {A::Prev, {"photo 0"}, P::Playing, 2, 0, true, false}, // no photo before the first
         {A::Next, {"photo 1"}, P::Playing, 2, 1, true, true},
         {A::Next, {"photo 2"}, P::Playing, 2, 2, false, true},
         {A::Next, {"photo 2"}, P::Playing, 2, 2, false, true}, // none earned beyond
         {A::Win, {Full, "photo 2", Continue, "deal 4"}, P::Playing, 2, 2, false, true},
         {A::Win, {Full, "photo 2", Continue, "deal 4"}, P::Playing, 2, 2, false, true},
     }},
    {"a single photo: the first level is the last",
     {OnePhoto},
     {
         {A::Choose0, {"photo 0", Begin, "deal 3"}, P::Playing, 0, 0, false, false},
         {A::Win, {Full, "photo 0", Begin, "deal 3"}, P::Playing, 0, 0, false, false},
     }},
    {"giving up level 1 deals it again with as many figures",
     {ThreePhotos},
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::Win, {Won, "photo 1", Continue, "deal 3"}, P::Playing, 1, 1, false, true},
         {A::GiveUp, {Lost, Continue, "deal 3"}, P::Playing, 1, 1, false, true},
         {A::GiveUp, {Lost, Continue, "deal 3"}, P::Playing, 1, 1, false, true},
     }},
    {"\"Новая\" in the middle of a level, then the same set again from its first level",
     {ThreePhotos, OnePhoto},
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::Win, {Won, "photo 1", Continue, "deal 3"}, P::Playing, 1, 1, false, true},
         {A::Hold, {}, P::Playing, 1, 1, false, true},
         {A::New, {}, P::Catalogue, 1, 1, false, false},
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::New, {}, P::Catalogue, 0, 0, false, false},
         {A::Choose1, {"photo 0", Begin, "deal 3"}, P::Playing, 0, 0, false, false},
     },
     // Remembered, the same set goes on at the level reached, every photo earned browsable.
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false, false, "L0 V0"},
         {A::Win,
          {Won, "photo 1", Continue, "deal 3"},
          P::Playing,
          1,
          1,
          false,
          true,
          false,
          "L1 V0 0:1000/0"},
         {A::Hold, {}, P::Playing, 1, 1, false, true},
         {A::New, {}, P::Catalogue, 1, 1, false, false},
         {A::Choose0, {"photo 1", Continue, "deal 3"}, P::Playing, 1, 1, false, true},
         {A::Prev, {"photo 0"}, P::Playing, 1, 0, true, false},
         {A::New, {}, P::Catalogue, 1, 0, false, false},
         {A::Choose1,
          {"photo 0", Begin, "deal 3"},
          P::Playing,
          0,
          0,
          false,
          false,
          false,
          "L1 V0 0:1000/0"},
     }},
    {"the sample: shown and hidden, and F2 during a drag that completes the pattern",
     {ThreePhotos},
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::Sample, {"sample"}, P::Sample, 0, 0, false, false, true},
         {A::Sample, {"figures"}, P::Playing, 0, 0, false, false},
         // The drop wins first, the next level is asked and dealt; then its sample shows.
         {A::Hold, {}, P::Playing, 0, 0, false, false},
         {A::Sample,
          {Won, "photo 1", Continue, "deal 3", "sample"},
          P::Sample,
          1,
          1,
          false,
          true,
          true},
         // Given up from the sample: only the sample turns the caption back.
         {A::GiveUp, {Lost, Continue, "deal 3"}, P::Playing, 1, 1, false, true, true},
         {A::Sample, {"sample"}, P::Sample, 1, 1, false, true, true},
         {A::New, {}, P::Catalogue, 1, 1, false, false, true},
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false, true},
     },
     // Remembered, the same, but chosen again the set goes on at the level reached.
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false},
         {A::Sample, {"sample"}, P::Sample, 0, 0, false, false, true},
         {A::Sample, {"figures"}, P::Playing, 0, 0, false, false},
         {A::Hold, {}, P::Playing, 0, 0, false, false},
         {A::Sample,
          {Won, "photo 1", Continue, "deal 3", "sample"},
          P::Sample,
          1,
          1,
          false,
          true,
          true,
          "L1 V0 0:0/0"},
         {A::GiveUp, {Lost, Continue, "deal 3"}, P::Playing, 1, 1, false, true, true},
         {A::Sample, {"sample"}, P::Sample, 1, 1, false, true, true},
         // Started over from the sample: the caption stays, as after a give-up.
         {A::StartOver,
          {"photo 0", Begin, "deal 2"},
          P::Playing,
          0,
          0,
          false,
          false,
          true,
          "L0 V0"},
         {A::New, {}, P::Catalogue, 0, 0, false, false, true},
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false, true},
     }},
    {"a level without a figure count leaves nothing to play until \"Новая\"",
     {OneCount},
     {
         {A::Choose0, {"photo 0", Begin, "deal 1"}, P::Playing, 0, 0, false, false},
         {A::Win, {Won, "photo 1", Continue, "error"}, P::NoLevel, 1, 1, false, true},
         {A::GiveUp, {}, P::NoLevel, 1, 1, false, true},
         {A::Sample, {}, P::NoLevel, 1, 1, false, true},
         {A::New, {}, P::Catalogue, 1, 1, false, false},
         {A::Choose0, {"photo 0", Begin, "deal 1"}, P::Playing, 0, 0, false, false},
     },
     // Remembered, the level reached has no count either: starting over plays again.
     {
         {A::Choose0, {"photo 0", Begin, "deal 1"}, P::Playing, 0, 0, false, false},
         {A::Win,
          {Won, "photo 1", Continue, "error"},
          P::NoLevel,
          1,
          1,
          false,
          true,
          false,
          "L1 V0 0:1000/0"},
         // Chosen again, it is stuck at that level; starting over plays again.
         {A::New, {}, P::Catalogue, 1, 1, false, false},
         {A::Choose0, {"photo 1", Continue, "error"}, P::NoLevel, 1, 1, false, true},
         {A::StartOver,
          {"photo 0", Begin, "deal 1"},
          P::Playing,
          0,
          0,
          false,
          false,
          false,
          "L0 V0"},
     }},
    {"remembered: a full victory counted, the best time kept only when better, starting over",
     {ThreePhotos},
     {},
     {
         {A::Choose0, {"photo 0", Begin, "deal 2"}, P::Playing, 0, 0, false, false, false, "L0 V0"},
         {A::Win,
          {Won, "photo 1", Continue, "deal 3"},
          P::Playing,
          1,
          1,
          false,
          true,
          false,
          "L1 V0 0:4000/0",
          4000},
         {A::Win,
          {Won, "photo 2", Continue, "deal 4"},
          P::Playing,
          2,
          2,
          false,
          true,
          false,
          "L2 V0 0:4000/0 1:6000/0",
          6000},
         {A::Win,
          {Full, "photo 2", Continue, "deal 4"},
          P::Playing,
          2,
          2,
          false,
          true,
          false,
          "L2 V1 0:4000/0 1:6000/0 2:5000/0",
          5000},
         // Slower: the best stays; faster: it is the new best.
         {A::Win,
          {Full, "photo 2", Continue, "deal 4"},
          P::Playing,
          2,
          2,
          false,
          true,
          false,
          "L2 V2 0:4000/0 1:6000/0 2:5000/0",
          7000},
         {A::Win,
          {Full, "photo 2", Continue, "deal 4"},
          P::Playing,
          2,
          2,
          false,
          true,
          false,
          "L2 V3 0:4000/0 1:6000/0 2:3000/0",
          3000},
         // Given up or left, nothing is recorded; the set goes on at its last level.
         {A::GiveUp,
          {Lost, Continue, "deal 4"},
          P::Playing,
          2,
          2,
          false,
          true,
          false,
          "L2 V3 0:4000/0 1:6000/0 2:3000/0"},
         {A::New, {}, P::Catalogue, 2, 2, false, false},
         {A::Choose0, {"photo 2", Continue, "deal 4"}, P::Playing, 2, 2, false, true},
         // Started over: everything earned goes, the set begins again.
         {A::StartOver,
          {"photo 0", Begin, "deal 2"},
          P::Playing,
          0,
          0,
          false,
          false,
          false,
          "L0 V0"},
         {A::Win,
          {Won, "photo 1", Continue, "deal 3"},
          P::Playing,
          1,
          1,
          false,
          true,
          false,
          "L1 V0 0:9000/0",
          9000},
         {A::New, {}, P::Catalogue, 1, 1, false, false},
         {A::Choose0, {"photo 1", Continue, "deal 3"}, P::Playing, 1, 1, false, true},
     },
     true},
};

// A record as the table writes it.
std::string Describe(const HSetRecord* record) {
    if (!record)
        return "L0 V0";
    std::string text =
        "L" + std::to_string(record->Level) + " V" + std::to_string(record->FullVictories);
    for (const HLevelBest& best : record->Best)
        text += " " + std::to_string(best.Level) + ":" + std::to_string(best.Millis) + "/" +
                std::to_string(best.Moves);
    return text;
}

void Play(TCourseDriver& d, const TStep& step) {
    const TAct act = step.Act;
    switch (act) {
    case A::Choose0:
    case A::Choose1:
        d.Guarded([&] { d.IntroClick(act == A::Choose0 ? 0 : 1); });
        break;
    case A::Win:
        d.HoldTheLastPiece();
        d.Now += step.Took;
        d.Guarded([&] { d.AreaImageMouseUp(); });
        break;
    case A::StartOver:
        if (d.Course.Commands().StartOver)
            d.Guarded([&] { d.NStartOverClick(); });
        break;
    case A::Hold:
        d.HoldTheLastPiece();
        break;
    case A::Sample:
        // The menu item is there only while a level is played or its sample shown.
        if (d.Course.Commands().Sample)
            d.Guarded([&] { d.NSampleClick(); });
        break;
    case A::GiveUp:
        if (d.Course.Commands().GiveUp)
            d.Guarded([&] { d.NLoseClick(); });
        break;
    case A::New:
        d.Guarded([&] { d.NNewGameClick(); });
        break;
    case A::Next:
        d.Guarded([&] { d.NNextPhotoClick(); });
        break;
    case A::Prev:
        d.Guarded([&] { d.NPrevPhotoClick(); });
        break;
    }
}

} // namespace

TEST(GameCourse, TheWholeCourseOfAGame) {
    for (const bool remembering : {false, true})
        for (const TCourseCase& course : Courses) {
            if (course.RememberedOnly && !remembering)
                continue;
            SCOPED_TRACE(std::string(course.Name) + (remembering ? ", remembering" : ""));
            TCourseDriver d(course.Sets);
            if (remembering)
                d.Course.Remember(&d.Progress);
            EXPECT_EQ(d.Course.Phase(), TPhase::Catalogue);
            int n = 0;
            const bool own = remembering && !course.Remembered.empty();
            for (const TStep& step : own ? course.Remembered : course.Steps) {
                SCOPED_TRACE("step " + std::to_string(n++));
                d.Log.clear();
                Play(d, step);
                if (step.Kept && remembering) {
                    EXPECT_EQ(Describe(d.Progress.Find("set0")), step.Kept);
                }
                // Remembering nothing, nothing is kept.
                EXPECT_TRUE(remembering || d.Progress.Sets().empty());
                EXPECT_EQ(d.Log, step.Shown);
                EXPECT_EQ(d.Course.Phase(), step.Phase);
                const TSetProgress& chosen = d.Course.Chosen();
                EXPECT_EQ(chosen.Set, d.CurrentSet);
                EXPECT_EQ(chosen.Level, step.Level);
                EXPECT_EQ(chosen.PhotoIndex, step.PhotoIndex);
                // The set's own fields say the same as the course.
                EXPECT_EQ(d.Set().Level, step.Level);
                EXPECT_EQ(d.Set().PhotoIndex, step.PhotoIndex);
                const TFlowCommands c = d.Course.Commands();
                EXPECT_EQ(c.NextPhoto, step.NextPhoto);
                EXPECT_EQ(c.PrevPhoto, step.PrevPhoto);
                EXPECT_EQ(c.SampleCaptionHides, step.CaptionHides);
                // What each phase holds: the pattern as the sample while a set is played, a dealt
                // board of at least the level's figures, and nothing left of a level not dealt.
                const bool played = step.Phase == P::Playing || step.Phase == P::Sample;
                EXPECT_EQ(d.Game.SampleFigures.Count(), played ? 1 : 0);
                if (played) {
                    EXPECT_TRUE(d.Game.SampleFigures.Items(0).Equals(d.Set().Pattern));
                    EXPECT_GE(d.Game.BoardFigures.Count(),
                              d.Set().Counts.at(static_cast<std::size_t>(step.Level)));
                }
                if (step.Phase == P::NoLevel) {
                    EXPECT_EQ(d.Game.BoardFigures.Count() + d.Game.SolvedFigures.Count(), 0);
                }
                if (step.Act != A::Hold) {
                    EXPECT_FALSE(d.Game.Holding());
                }
            }
        }
}

TEST(GameCourse, ASetChosenAtALaterLevelShowsItsPhotoAndBrowsesBack) {
    // Room for progress kept elsewhere: a choice may begin at a later level, never beyond the
    // last, and every photo up to it can be browsed at once.
    TCourseDriver d({ThreePhotos});
    POrderList<std::int32_t> counts{100};
    for (const std::int32_t c : ThreePhotos.Counts)
        counts.Add(c);
    struct Row {
        std::int32_t Asked, Level;
        TLevelQuestion Question;
    };
    for (const Row row : {Row{0, 0, TLevelQuestion::Begin}, Row{2, 2, TLevelQuestion::Continue},
                          Row{7, 2, TLevelQuestion::Continue}, Row{-3, 0, TLevelQuestion::Begin}}) {
        SCOPED_TRACE(row.Asked);
        const TSetChoice choice = d.Course.ChooseSet(0, ThreePhotos.Pattern, counts, 3, row.Asked);
        EXPECT_EQ(choice.Level, row.Level);
        EXPECT_EQ(choice.PhotoIndex, row.Level);
        EXPECT_FALSE(d.Course.Commands().NextPhoto);
        EXPECT_EQ(d.Course.Commands().PrevPhoto, row.Level > 0);
        EXPECT_EQ(d.Course.AskLevel().Question, row.Question);
        EXPECT_EQ(d.Course.DealLevel().Figures, ThreePhotos.Counts[std::size_t(row.Level)]);
        EXPECT_EQ(d.Course.PrevPhoto().PhotoIndex, std::max(row.Level - 1, 0));
        d.Course.NewGame();
    }
}
