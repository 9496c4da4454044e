#include "lessons/intervals_instructions/narration_table.h"

namespace vm::intervals_instructions {

// The clips' files, the words the teacher says (none for a sound) and the
// frames of the shortest row that plays each. The ding-dong rings on over
// the frames the answer page jumps past; the short cheer is lesson 102's. The click and "Hmmm" are never played. The clips of the
// pages still to come say the opening words of what their pages show.
const std::array<NarrationClip, kNarrationCount> narrationClips{{
    {"TuvkoDingDong.ogg", "", 3298, 3377, 37},  // 1
    {"TuvkoMouseClick.ogg", "", 0, -1},  // 2
    {"TuvkoYupeSound.ogg", "Yippee!", 4080, 4104},  // 3
    {"TuvkoHmmm.ogg", "", 0, -1},  // 4
    {"TuvkoToImproveYourIntervalIdentifying.ogg", "To improve your interval identifying skills,", 22, 82},  // 5
    {"TuvkoyouHaveToSharpen.ogg", "you have to sharpen your listening competence.", 83, 148},  // 6
    {"TuvkoinOrderToIdentifyIntervals.ogg", "In order to identify intervals you have to learn to categorize sounds.", 149, 249},  // 7
    {"TuvkothatIsYouHaveToExtract.ogg", "So, you have to identify specific characteristics within a sound.", 250, 355},  // 8
    {"TuvkothatIsEasyToSay.ogg", "This is easy to say, if you know how to do it.", 356, 438},  // 9
    {"TuvkobutAsABeginnerYou.ogg", "But as a beginner you may have no clue about what properties to look for.", 439, 548},  // 10
    {"TuvkoletMeSoundThreeHarmonically.ogg", "Let me play three \"harmonic\" Unisons for you.", 549, 617},  // 11
    {"TuvkoFirstUnison.ogg", "Here's the first Unison.", 618, 654},  // 12
    {"TuvkoNowListenToSecond.ogg", "Now the second Unison.", 770, 804},  // 13
    {"TuvkoNowListenToTheThird.ogg", "And finally the third Unison.", 920, 964},  // 14
    {"TuvkoitSoundedLikeThereWere.ogg", "It perhaps sounded to you as if three single notes were played along a scale.", 1065, 1174},  // 15
    {"TuvkowhatTheHeckIsThen.ogg", "\"What the heck is a Unison then\", you might ask?", 1175, 1249},  // 16
    {"TuvkoyouAreRight.ogg", "You are right to ask this question!", 1250, 1296},  // 17
    {"TuvkoitIsDifficultTo.ogg", "It is difficult to explain a Unison if it is played harmonically with the same instrument.", 1297, 1416},  // 18
    {"TuvkoaUnisonIsTheSameSound.ogg", "A harmonically played Unison is defined as the same pitch played simultaneously from two sources.", 1417, 1551},  // 19
    {"TuvkoifTheSourcesHave.ogg", "But if we double the same instrument and play from exactly the same location,", 1552, 1651},  // 20
    {"TuvkothenItIsJustOne.ogg", "then we hear just one sound, but more volume than if only one instrument sounded the tone.", 1652, 1782},  // 21
    {"TuvkobutThenHowCanYou.ogg", "So how can you be sure that it was a Unison and not simply one sound?", 1783, 1882},  // 22
    {"Tuvkonever.ogg", "You cannot!", 1883, 1913},  // 23
    {"TuvkohoweverInReality.ogg", "However, realistically the location of the sound sources", 1914, 2001},  // 24
    {"TuvkoandTheSoundsOf.ogg", "and the sounds of the two sources", 2002, 2050},  // 25
    {"TuvkowillAlwaysBeALittle.ogg", "will always be a little bit different.", 2051, 2105},  // 26
    {"TuvkosoToExplain.ogg", "So, to explain the properties of intervals,", 2106, 2182},  // 27
    {"TuvkoitIsEasierToTake.ogg", "it is easier to take a second interval with a different interval characteristic", 2183, 2278},  // 28
    {"TuvkoandToCompareTheTwo.ogg", "and to compare the two properties.", 2279, 2338},  // 29
    {"TuvkolistenCarefullyToTheFollowing.ogg", "Listen carefully to the following three intervals:", 2399, 2466},  // 30
    {"TuvkowhichIntervalDidNot.ogg", "Which interval did not sound like a Unison?", 2945, 3014},  // 31
    {"TuvkoclickTheCorrespondingIntervalNo.ogg", "Click the corresponding button!", 3015, 3057},  // 32
    {"TuvkoSorryTryAgain.ogg", "Sorry, try again!", 3378, 3429},  // 33
    {"TuvkoOfCourseTheFirst.ogg", "Of course the first one.", 3378, 3429},  // 34
    {"TuvkoOfCourseTheSecond.ogg", "Of course the second one.", 3378, 3429},  // 35
    {"TuvkoOfCourseTheThird.ogg", "Of course the third one.", 3378, 3429},  // 36
    {"TuvkoonTheStaffItIsVeryEasy.ogg", "On the staff it is very easy to see:", 3430, 3491},  // 37
    {"TuvkoinTheFirstIntervalNo.ogg", "In the first interval the pitches of the two sources were an octave apart.", 3492, 3590},  // 38
    {"TuvkoinTheSecondIntervalNo.ogg", "In the second interval the pitches of the two sources were an octave apart.", 3492, 3590},  // 39
    {"TuvkoinTheThirdIntervalNo.ogg", "In the third interval the pitches of the two sources were an octave apart.", 3492, 3590},  // 40
    {"TuvkocongratulationsYouHaveLearned.ogg", "Congratulations! You have learned to listen for interval properties.", 3591, 3699},  // 41
    {"TuvkoNowThatWeKnowWhat.ogg", "Now, that we know what an interval characteristic is, we can start to learn to identify the intervals.", 3700, 3859},  // 42
    {"TuvkoThereAre13.ogg", "There are 13 Simple Intervals, here depicted as ascending melodically.", 3860, 3977},  // 43
    {"TuvkoweWillFirstLearn.ogg", "First we will learn only 8 of them: the Perfect and Major intervals.", 3978, 4079},  // 44
    {"TuvkoActuallyWeWillLearn.ogg", "Actually, we will learn them one by one.", 4145, 4212},  // 45
    {"TuvkotoTrackOurProgress.ogg", "To track your progress we will use the Learningbox.", 4298, 4374},  // 46
    {"TuvkoifYouAreNotFamiliar.ogg", "If you are not familiar with the Learningbox see our video: Cards on the Move.", 4375, 4517},  // 47
    {"TuvkoifThereIsOnlyOneCard.ogg", "If there is only one card - the Unison - in the Learningbox", 4518, 4608},  // 48
    {"TuvkoyouCannotFailTheTest.ogg", "you cannot fail the test: the answer will always be the Unison.", 4609, 4714},  // 49
    {"TuvkoasSoonAsWeAdd.ogg", "As soon as we add a new interval you must distinguish between them.", 4715, 4805},  // 50
    {"TuvkoAnEasyWayToDistingiush.ogg", "An easy way to distinguish between these intervals is by a process of exclusion.", 4806, 4923},  // 51
    {"TuvkoifYouCanRecognizeOne.ogg", "If you can recognize one component for certain,", 4924, 4996},  // 52
    {"TuvkothenYouCanIdentify.ogg", "then you can identify the other by exclusion.", 4997, 5065},  // 53
    {"TuvkothatMeansWeMustThoroughly.ogg", "That means, we must thoroughly learn interval characteristics,", 5121, 5207},  // 54
    {"TuvkountilWeAreSure.ogg", "until we are sure that we have them internalized.", 5208, 5282},  // 55
    {"TuvkoinThisWayWeCanAdd.ogg", "In this way we can add new intervals to our repertoire", 5283, 5357},  // 56
    {"TuvkoandLearnTheNew.ogg", "and learn the new characteristic by exploring its differences,", 5358, 5442},  // 57
    {"TuvkoandExcludingAlready.ogg", "and exclude already learned and recognizable characteristics.", 5443, 5537},  // 58
    {"TuvkoduringTheIntroduction.ogg", "During the introduction we used this technique to distinguish between and recognize", 5538, 5644},  // 59
    {"TuvkotheOctaveCharacteristic.ogg", "the Octave characteristic from the Unison characteristic.", 5645, 5727},  // 60
    {"TuvkoyouCouldEasilySpot.ogg", "You could easily spot the Octave among the Unisons.", 5728, 5808},  // 61
    {"TuvkoYouWillLearnTheCharacteristics.ogg", "You will learn the characteristics of the other intervals the same way.", 5809, 5910},  // 62
    {"TuvkoThisStepByStep.ogg", "This step-by-step approach makes sure", 6471, 6537},  // 63
    {"TuvkoThatYouExpandYour.ogg", "that you expand your repertoire by differentiating interval characteristics from each other.", 6538, 6663},  // 64
    {"TuvkoinOrderThatTheExclusion.ogg", "In order that the exclusion method is efficient,", 6664, 6725},  // 65
    {"TuvkotheOrderOfTheSkill.ogg", "the order of the skill-acquiring process is important.", 6726, 6811},  // 66
    {"TuvkobeforeWeGoIntoTheoretical.ogg", "Before we go into theoretical details let's look at how our exercises work.", 6812, 6925},  // 67
    {"TuvkoafterAllThereAre.ogg", "After all, these are the exercises where you can improve your listening skills by practicing.", 6926, 7063},  // 68
    {"TuvkotheIntervalExercisesLook.ogg", "The interval exercises look ...", 0, -1},  // 69
    {"TuvkobeforeWeStartAnExercise.ogg", "Before we start an exercise ...", 0, -1},  // 70
    {"TuvkotheseOptionsAllowUs.ogg", "These options allow us ...", 0, -1},  // 71
    {"TuvkoifYouSelectTrainingsmode.ogg", "If you select trainingsmode ...", 0, -1},  // 72
    {"TuvkothenYouCanInclude.ogg", "Then you can include ...", 0, -1},  // 73
    {"TuvkoandExcludeIndividual.ogg", "And exclude individual ...", 0, -1},  // 74
    {"TuvkoyouCanAlsoSetThe.ogg", "You can also set the ...", 0, -1},  // 75
    {"TuvkotoAscendingDescending.ogg", "To ascending descending ...", 0, -1},  // 76
    {"TuvkoandChangeOtherParameters.ogg", "And change other parameters ...", 0, -1},  // 77
    {"TuvkoAsWeHaveSaid.ogg", "As we have said ...", 0, -1},  // 78
    {"TuvkoTheExercisesWillStart.ogg", "The exercises will start ...", 0, -1},  // 79
    {"TuvkoThisMakesTheTaskLess.ogg", "This makes the task less ...", 0, -1},  // 80
    {"TuvkoSinceYuoCanAssociate.ogg", "Since yuo can associate ...", 0, -1},  // 81
    {"TuvkoThisApproachAlso.ogg", "This approach also ...", 0, -1},  // 82
    {"TuvkoSinceYouMustCarry.ogg", "Since you must carry ...", 0, -1},  // 83
    {"TuvkoIntoTheSecondNote.ogg", "Into the second note ...", 0, -1},  // 84
    {"TuvkoOrTheChangOf.ogg", "Or the chang of ...", 0, -1},  // 85
    {"TuvkoforDetailsSee.ogg", "For details see ...", 0, -1},  // 86
    {"TuvkowhenYouAreDoneWith.ogg", "When you are done with ...", 0, -1},  // 87
    {"TuvkotoExplainTheExercises.ogg", "To explain the exercises ...", 0, -1},  // 88
    {"TuvkoweDidNotChoose.ogg", "We did not choose ...", 0, -1},  // 89
    {"TuvkotheProgramWillStartToPlay.ogg", "The program will start to play ...", 0, -1},  // 90
    {"TuvkoyourTaskIsToClickTheHeard.ogg", "Your task is to click the heard ...", 0, -1},  // 91
    {"TuvkoInThisExerciseItIs.ogg", "In this exercise it is ...", 0, -1},  // 92
    {"TuvkoOrThePerfectOctave.ogg", "Or the perfect octave ...", 0, -1},  // 93
    {"TuvkoyouMustDoThisWithin.ogg", "You must do this within ...", 0, -1},  // 94
    {"TuvkoforMelodicIntervals.ogg", "For melodic intervals ...", 0, -1},  // 95
    {"TuvkookayLetUsGoThrough.ogg", "Okay let us go through ...", 0, -1},  // 96
    {"TuvkowhenYouHaveMade.ogg", "When you have made ...", 0, -1},  // 97
    {"TuvkotheFeedbackCycleStarts.ogg", "The feedback cycle starts ...", 0, -1},  // 98
    {"TuvkoafterThatTheCorrect.ogg", "After that the correct ...", 0, -1},  // 99
    {"TuvkoTheScoreForTheInvolved.ogg", "The score for the involved ...", 0, -1},  // 100
    {"TuvkoInThisCaseAWrong.ogg", "In this case awrong ...", 0, -1},  // 101
    {"TuvkoifYouDoNothing.ogg", "If you do nothing ...", 0, -1},  // 102
    {"TuvkootherwiseYouHave.ogg", "Otherwise you have ...", 0, -1},  // 103
    {"TuvkoyouCanAlsoChoose.ogg", "You can also choose ...", 0, -1},  // 104
    {"TuvkotoEasierRememberTheInterval.ogg", "To easier remember the interval ...", 0, -1},  // 105
    {"TuvkoyouAlsoHaveThePossibilty.ogg", "You also have the possibilty ...", 0, -1},  // 106
    {"TuvkothatBeginsWith.ogg", "That begins with ...", 0, -1},  // 107
    {"TuvkoclickEitherPlay.ogg", "Click either play ...", 0, -1},  // 108
    {"TuvkoWeStronglyBelieve.ogg", "We strongly believe ...", 0, -1},  // 109
    {"TuvkoDoingMeansActivity.ogg", "Doing means activity ...", 0, -1},  // 110
    {"TuvkoThereforeWeGiveYou.ogg", "Therefore we give you ...", 0, -1},  // 111
    {"TuvkoWeCanBringTheInterval.ogg", "We can bring the interval ...", 0, -1},  // 112
    {"TuvkoByClickingOnThePlus.ogg", "By clicking on the plus ...", 0, -1},  // 113
    {"TuvkoOrMinusButton.ogg", "Or minus button ...", 0, -1},  // 114
    {"TuvkoClickingGoBrings.ogg", "Clicking go brings ...", 0, -1},  // 115
    {"TuvkoTheSingingTrainingWill.ogg", "The singing training will ...", 0, -1},  // 116
    {"TuvkoAsWithAllOurSinging.ogg", "As with all our singing ...", 0, -1},  // 117
    {"TuvkoARealTimeVisual.ogg", "Areal time visual ...", 0, -1},  // 118
    {"TuvkoThePitchLineShowsYou.ogg", "The pitch line shows you ...", 0, -1},  // 119
    {"TuvkoOrTooLow.ogg", "Or too low ...", 0, -1},  // 120
    {"TuvkoOrTooHigh.ogg", "Or too high ...", 0, -1},  // 121
    {"TuvkoAfterAbout4Sec.ogg", "After about 4 sec ...", 0, -1},  // 122
    {"TuvkoHereYouCanRestart.ogg", "Here you can restart ...", 0, -1},  // 123
    {"TuvkoOrListenToAn.ogg", "Or listen to an ...", 0, -1},  // 124
    {"TuvkoOrContinueWithThe.ogg", "Or continue with the ...", 0, -1},  // 125
    {"TuvkoARemarkAboutTheSinging.ogg", "Aremark about the singing ...", 0, -1},  // 126
    {"TuvkoUnfortunatelyTheFirstInterval.ogg", "Unfortunately the first interval ...", 0, -1},  // 127
    {"TuvkoToSingAnOctaveIsNot.ogg", "To sing an octave is not ...", 0, -1},  // 128
    {"TuvkoThusTheMuscleMovement.ogg", "Thus the muscle movement ...", 0, -1},  // 129
    {"TuvkoThereforeIfYouAreNotYet.ogg", "Therefore if you are not yet ...", 0, -1},  // 130
    {"TuvkoWeReccommandToSkip.ogg", "We reccommand to skip ...", 0, -1},  // 131
    {"TuvkoAreSmallEnough.ogg", "Are small enough ...", 0, -1},  // 132
    {"TuvkoContinuingTheTraining.ogg", "Continuing the training ...", 0, -1},  // 133
    {"TuvkoThisCycleContinues.ogg", "This cycle continues ...", 0, -1},  // 134
    {"TuvkoAfter25Tests.ogg", "After 25 tests ...", 0, -1},  // 135
    {"TuvkoAndProposesTo.ogg", "And proposes to ...", 0, -1},  // 136
    {"TuvkoIfYouFeelThatYou.ogg", "If you feel that you ...", 0, -1},  // 137
    {"TuvkoWeRecommendThatYouRepeat.ogg", "We recommend that you repeat ...", 0, -1},  // 138
    {"TuvkoOtherwiseContinueWith.ogg", "Otherwise continue with ...", 0, -1},  // 139
    {"TuvkoThisExerciseAdds.ogg", "This exercise adds ...", 0, -1},  // 140
    {"TuvkoNowItIsYourTurnToDo.ogg", "Now it is your turn to do ...", 0, -1},  // 141
    {"TuvkoExpandYourIntervalRecognition.ogg", "Expand your interval recognition ...", 0, -1},  // 142
    {"TuvkoFeelTheConfidence.ogg", "Feel the confidence ...", 0, -1},  // 143
    {"TuvkoInCaseOfSetbacks.ogg", "In case of setbacks ...", 0, -1},  // 144
    {"TuvkoEnjoyTheProgress.ogg", "Enjoy the progress ...", 0, -1},  // 145
}};

const NarrationClip& narrationClip(int32_t number) { return narrationClips[static_cast<std::size_t>(number - 1)]; }

}  // namespace vm::intervals_instructions
