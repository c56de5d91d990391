// SPDX-License-Identifier: GPL-3.0-or-later
// The whole course of a game without a window, as one table: choosing a set, its questions, wins,
// full victory, giving up, "Новая", the photos and the sample, with the window's handlers played
// by a driver in their order.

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
    }

    TGameBoard Game;
    TGameCourse Course{Game};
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
        const TSetChoice choice = Course.ChooseSet(k, chosen.Pattern, counts, chosen.Photos);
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

enum class TAct { Choose0, Choose1, Win, Hold, Sample, GiveUp, New, Next, Prev };

struct TStep {
    TAct Act;
    std::vector<std::string> Shown; // the log of the step
    TPhase Phase;
    std::int32_t Level, PhotoIndex;
    bool NextPhoto, PrevPhoto;
    bool CaptionHides = false;
};

struct TCourseCase {
    const char* Name;
    std::vector<TTestSet> Sets;
    std::vector<TStep> Steps;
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
     }},
};

void Play(TCourseDriver& d, TAct act) {
    switch (act) {
    case A::Choose0:
    case A::Choose1:
        d.Guarded([&] { d.IntroClick(act == A::Choose0 ? 0 : 1); });
        break;
    case A::Win:
        d.HoldTheLastPiece();
        d.Guarded([&] { d.AreaImageMouseUp(); });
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
    for (const TCourseCase& course : Courses) {
        SCOPED_TRACE(course.Name);
        TCourseDriver d(course.Sets);
        EXPECT_EQ(d.Course.Phase(), TPhase::Catalogue);
        int n = 0;
        for (const TStep& step : course.Steps) {
            SCOPED_TRACE("step " + std::to_string(n++));
            d.Log.clear();
            Play(d, step.Act);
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
