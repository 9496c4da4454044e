/*
 * Pairs each narration number with its sound file and the words spoken in it, and builds from
 * these lines the clip table that narrationClip reads. A line's place is its number less one, so
 * inserting or dropping a line renumbers the clips after it, and with them the numbers in the
 * script rows, the named narration constants and the loader's batches. The clip table is filled
 * once, during static initialisation, by going through the rows of the narrated pages, and is
 * constant from then on. The raw lines stay available beside it through narrationLines.
 */
#include "lessons/intervals_instructions/narration_table.h"

#include <string>

#include "lessons/intervals_instructions/pages.h"

namespace vm::intervals_instructions {

namespace {

// The clips' files and what the teacher says in them: most say their row's
// balloon; those that say something else give their words (why, beside
// them); sounds say nothing. The ding-dong rings on over the frames the
// answer page jumps past; the short cheer is lesson 102's. The click is
// played by the walk-through's simulated clicks, not by a row, and "Hmmm"
// is never played.
constexpr NarrationLine kNarrationLines[kNarrationCount] = {
    sound("TuvkoDingDong.ogg"),  // 1
    sound("TuvkoMouseClick.ogg"),  // 2
    says("TuvkoYupeSound.ogg", "Yippee!"),  // 3: the cheer has no balloon
    sound("TuvkoHmmm.ogg"),  // 4
    saysBalloon("TuvkoToImproveYourIntervalIdentifying.ogg"),  // 5
    saysBalloon("TuvkoyouHaveToSharpen.ogg"),  // 6
    saysBalloon("TuvkoinOrderToIdentifyIntervals.ogg"),  // 7
    saysBalloon("TuvkothatIsYouHaveToExtract.ogg"),  // 8
    saysBalloon("TuvkothatIsEasyToSay.ogg"),  // 9
    saysBalloon("TuvkobutAsABeginnerYou.ogg"),  // 10
    saysBalloon("TuvkoletMeSoundThreeHarmonically.ogg"),  // 11
    saysBalloon("TuvkoFirstUnison.ogg"),  // 12
    saysBalloon("TuvkoNowListenToSecond.ogg"),  // 13
    saysBalloon("TuvkoNowListenToTheThird.ogg"),  // 14
    saysBalloon("TuvkoitSoundedLikeThereWere.ogg"),  // 15
    saysBalloon("TuvkowhatTheHeckIsThen.ogg"),  // 16
    saysBalloon("TuvkoyouAreRight.ogg"),  // 17
    saysBalloon("TuvkoitIsDifficultTo.ogg"),  // 18
    saysBalloon("TuvkoaUnisonIsTheSameSound.ogg"),  // 19
    saysBalloon("TuvkoifTheSourcesHave.ogg"),  // 20
    saysBalloon("TuvkothenItIsJustOne.ogg"),  // 21
    saysBalloon("TuvkobutThenHowCanYou.ogg"),  // 22
    saysBalloon("Tuvkonever.ogg"),  // 23
    saysBalloon("TuvkohoweverInReality.ogg"),  // 24
    saysBalloon("TuvkoandTheSoundsOf.ogg"),  // 25
    saysBalloon("TuvkowillAlwaysBeALittle.ogg"),  // 26
    saysBalloon("TuvkosoToExplain.ogg"),  // 27
    saysBalloon("TuvkoitIsEasierToTake.ogg"),  // 28
    saysBalloon("TuvkoandToCompareTheTwo.ogg"),  // 29
    saysBalloon("TuvkolistenCarefullyToTheFollowing.ogg"),  // 30
    saysBalloon("TuvkowhichIntervalDidNot.ogg"),  // 31
    saysBalloon("TuvkoclickTheCorrespondingIntervalNo.ogg"),  // 32
    saysBalloon("TuvkoSorryTryAgain.ogg"),  // 33
    saysBalloon("TuvkoOfCourseTheFirst.ogg"),  // 34
    saysBalloon("TuvkoOfCourseTheSecond.ogg"),  // 35
    saysBalloon("TuvkoOfCourseTheThird.ogg"),  // 36
    saysBalloon("TuvkoonTheStaffItIsVeryEasy.ogg"),  // 37
    saysBalloon("TuvkoinTheFirstIntervalNo.ogg"),  // 38
    saysBalloon("TuvkoinTheSecondIntervalNo.ogg"),  // 39
    saysBalloon("TuvkoinTheThirdIntervalNo.ogg"),  // 40
    saysBalloon("TuvkocongratulationsYouHaveLearned.ogg"),  // 41
    says("TuvkoNowThatWeKnowWhat.ogg", "Now, that we know what an interval characteristic is, we can start to learn to identify the intervals."),  // 42: the balloon misspells "characteristic"
    saysBalloon("TuvkoThereAre13.ogg"),  // 43
    saysBalloon("TuvkoweWillFirstLearn.ogg"),  // 44
    saysBalloon("TuvkoActuallyWeWillLearn.ogg"),  // 45
    saysBalloon("TuvkotoTrackOurProgress.ogg"),  // 46
    saysBalloon("TuvkoifYouAreNotFamiliar.ogg"),  // 47
    saysBalloon("TuvkoifThereIsOnlyOneCard.ogg"),  // 48
    saysBalloon("TuvkoyouCannotFailTheTest.ogg"),  // 49
    saysBalloon("TuvkoasSoonAsWeAdd.ogg"),  // 50
    saysBalloon("TuvkoAnEasyWayToDistingiush.ogg"),  // 51
    saysBalloon("TuvkoifYouCanRecognizeOne.ogg"),  // 52
    saysBalloon("TuvkothenYouCanIdentify.ogg"),  // 53
    saysBalloon("TuvkothatMeansWeMustThoroughly.ogg"),  // 54
    saysBalloon("TuvkountilWeAreSure.ogg"),  // 55
    saysBalloon("TuvkoinThisWayWeCanAdd.ogg"),  // 56
    saysBalloon("TuvkoandLearnTheNew.ogg"),  // 57
    saysBalloon("TuvkoandExcludingAlready.ogg"),  // 58
    saysBalloon("TuvkoduringTheIntroduction.ogg"),  // 59
    saysBalloon("TuvkotheOctaveCharacteristic.ogg"),  // 60
    saysBalloon("TuvkoyouCouldEasilySpot.ogg"),  // 61
    saysBalloon("TuvkoYouWillLearnTheCharacteristics.ogg"),  // 62
    saysBalloon("TuvkoThisStepByStep.ogg"),  // 63
    saysBalloon("TuvkoThatYouExpandYour.ogg"),  // 64
    saysBalloon("TuvkoinOrderThatTheExclusion.ogg"),  // 65
    saysBalloon("TuvkotheOrderOfTheSkill.ogg"),  // 66
    saysBalloon("TuvkobeforeWeGoIntoTheoretical.ogg"),  // 67
    saysBalloon("TuvkoafterAllThereAre.ogg"),  // 68
    saysBalloon("TuvkotheIntervalExercisesLook.ogg"),  // 69
    saysBalloon("TuvkobeforeWeStartAnExercise.ogg"),  // 70
    saysBalloon("TuvkotheseOptionsAllowUs.ogg"),  // 71
    saysBalloon("TuvkoifYouSelectTrainingsmode.ogg"),  // 72
    saysBalloon("TuvkothenYouCanInclude.ogg"),  // 73
    saysBalloon("TuvkoandExcludeIndividual.ogg"),  // 74
    saysBalloon("TuvkoyouCanAlsoSetThe.ogg"),  // 75
    saysBalloon("TuvkotoAscendingDescending.ogg"),  // 76
    saysBalloon("TuvkoandChangeOtherParameters.ogg"),  // 77
    saysBalloon("TuvkoAsWeHaveSaid.ogg"),  // 78
    saysBalloon("TuvkoTheExercisesWillStart.ogg"),  // 79
    saysBalloon("TuvkoThisMakesTheTaskLess.ogg"),  // 80
    saysBalloon("TuvkoSinceYuoCanAssociate.ogg"),  // 81
    saysBalloon("TuvkoThisApproachAlso.ogg"),  // 82
    saysBalloon("TuvkoSinceYouMustCarry.ogg"),  // 83
    saysBalloon("TuvkoIntoTheSecondNote.ogg"),  // 84
    saysBalloon("TuvkoOrTheChangOf.ogg"),  // 85
    saysBalloon("TuvkoforDetailsSee.ogg"),  // 86
    saysBalloon("TuvkowhenYouAreDoneWith.ogg"),  // 87
    saysBalloon("TuvkotoExplainTheExercises.ogg"),  // 88
    saysBalloon("TuvkoweDidNotChoose.ogg"),  // 89
    saysBalloon("TuvkotheProgramWillStartToPlay.ogg"),  // 90
    saysBalloon("TuvkoyourTaskIsToClickTheHeard.ogg"),  // 91
    saysBalloon("TuvkoInThisExerciseItIs.ogg"),  // 92
    saysBalloon("TuvkoOrThePerfectOctave.ogg"),  // 93
    saysBalloon("TuvkoyouMustDoThisWithin.ogg"),  // 94
    saysBalloon("TuvkoforMelodicIntervals.ogg"),  // 95
    saysBalloon("TuvkookayLetUsGoThrough.ogg"),  // 96
    saysBalloon("TuvkowhenYouHaveMade.ogg"),  // 97
    saysBalloon("TuvkotheFeedbackCycleStarts.ogg"),  // 98
    saysBalloon("TuvkoafterThatTheCorrect.ogg"),  // 99
    saysBalloon("TuvkoTheScoreForTheInvolved.ogg"),  // 100
    saysBalloon("TuvkoInThisCaseAWrong.ogg"),  // 101
    saysBalloon("TuvkoifYouDoNothing.ogg"),  // 102
    saysBalloon("TuvkootherwiseYouHave.ogg"),  // 103
    saysBalloon("TuvkoyouCanAlsoChoose.ogg"),  // 104
    saysBalloon("TuvkotoEasierRememberTheInterval.ogg"),  // 105
    saysBalloon("TuvkoyouAlsoHaveThePossibilty.ogg"),  // 106
    saysBalloon("TuvkothatBeginsWith.ogg"),  // 107
    says("TuvkoclickEitherPlay.ogg", "Click either: Ascending Melody or Descending Melody to start the sample song."),  // 108: the balloon brackets the button names
    saysBalloon("TuvkoWeStronglyBelieve.ogg"),  // 109
    saysBalloon("TuvkoDoingMeansActivity.ogg"),  // 110
    saysBalloon("TuvkoThereforeWeGiveYou.ogg"),  // 111
    saysBalloon("TuvkoWeCanBringTheInterval.ogg"),  // 112
    saysBalloon("TuvkoByClickingOnThePlus.ogg"),  // 113
    saysBalloon("TuvkoOrMinusButton.ogg"),  // 114
    saysBalloon("TuvkoClickingGoBrings.ogg"),  // 115
    saysBalloon("TuvkoTheSingingTrainingWill.ogg"),  // 116
    saysBalloon("TuvkoAsWithAllOurSinging.ogg"),  // 117
    saysBalloon("TuvkoARealTimeVisual.ogg"),  // 118
    saysBalloon("TuvkoThePitchLineShowsYou.ogg"),  // 119
    saysBalloon("TuvkoOrTooLow.ogg"),  // 120
    saysBalloon("TuvkoOrTooHigh.ogg"),  // 121
    saysBalloon("TuvkoAfterAbout4Sec.ogg"),  // 122
    saysBalloon("TuvkoHereYouCanRestart.ogg"),  // 123
    saysBalloon("TuvkoOrListenToAn.ogg"),  // 124
    saysBalloon("TuvkoOrContinueWithThe.ogg"),  // 125
    saysBalloon("TuvkoARemarkAboutTheSinging.ogg"),  // 126
    saysBalloon("TuvkoUnfortunatelyTheFirstInterval.ogg"),  // 127
    saysBalloon("TuvkoToSingAnOctaveIsNot.ogg"),  // 128
    saysBalloon("TuvkoThusTheMuscleMovement.ogg"),  // 129
    saysBalloon("TuvkoThereforeIfYouAreNotYet.ogg"),  // 130
    saysBalloon("TuvkoWeReccommandToSkip.ogg"),  // 131
    saysBalloon("TuvkoAreSmallEnough.ogg"),  // 132
    saysBalloon("TuvkoContinuingTheTraining.ogg"),  // 133
    saysBalloon("TuvkoThisCycleContinues.ogg"),  // 134
    saysBalloon("TuvkoAfter25Tests.ogg"),  // 135
    saysBalloon("TuvkoAndProposesTo.ogg"),  // 136
    saysBalloon("TuvkoIfYouFeelThatYou.ogg"),  // 137
    saysBalloon("TuvkoWeRecommendThatYouRepeat.ogg"),  // 138
    saysBalloon("TuvkoOtherwiseContinueWith.ogg"),  // 139
    saysBalloon("TuvkoThisExerciseAdds.ogg"),  // 140
    saysBalloon("TuvkoNowItIsYourTurnToDo.ogg"),  // 141
    saysBalloon("TuvkoExpandYourIntervalRecognition.ogg"),  // 142
    saysBalloon("TuvkoFeelTheConfidence.ogg"),  // 143
    saysBalloon("TuvkoInCaseOfSetbacks.ogg"),  // 144
    saysBalloon("TuvkoEnjoyTheProgress.ogg"),  // 145
};

// The words of the clips that say their balloon, joined from its lines.
std::array<std::string, kNarrationCount> balloonWordsOfClips;

}  // namespace

// Each clip's words and its limits from the rows of the pages that play it:
// a clip that more than one row plays gets the shortest.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    // The lambda runs once, while the program's static objects are being initialised. Two things
    // it uses must be ready by then: kNarrationLines is constexpr and so needs no start-up code,
    // and balloonWordsOfClips is defined above this table, which makes the language construct it
    // first. Moving the string array below the table would have it filled before its constructor
    // ran. For the same reason an initialiser of a static object in another source file must not
    // read narrationClips, since the order between source files is not fixed.
    std::array<NarrationClip, kNarrationCount> clips{};
    // The pages come from a function call and not from a global array, so they are built on demand
    // even this early. The joined balloon words go into balloonWordsOfClips, which lives as long
    // as the program, while clips itself is a local that is handed back by value. The limits
    // follow the script rows: shortening a row's frame range in a page can tighten the limit of
    // the clip it plays, without any change here. cueClips gives an empty range for every cue in
    // this lesson, so cues add no clips of their own.
    buildNarrationTable(clips, balloonWordsOfClips, kNarrationLines, narratedPages(), cueClips);
    return clips;
}();

// The span looks straight into the constexpr table, so it stays valid for the whole run and costs
// no copy. Element 0 is narration 1, as in narrationClips; the limits taken from the rows are not
// in these lines but only in the built clips.
std::span<const NarrationLine> narrationLines() { return kNarrationLines; }

// Numbers start at 1 and elements at 0: narration 1 is element 0 and narration 145 is element 144.
// The index is not checked. A number of 0, which script rows carry when they start no clip, would
// turn into a huge index after the subtraction and the cast, so a caller has to sort such rows out
// before it asks. The reference points into the static table and stays valid.
const NarrationClip& narrationClip(int32_t number) { return narrationClips[static_cast<std::size_t>(number - 1)]; }

}  // namespace vm::intervals_instructions
