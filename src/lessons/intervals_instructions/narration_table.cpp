#include "lessons/intervals_instructions/narration_table.h"

namespace vm::intervals_instructions {

// The clips' files, the words the teacher says (none for a sound) and the
// frames of the shortest row that plays each. A clip says the words of the
// balloon shown with it (spelt right where the balloon is not); the data kit
// speaks them to end as the teacher's talking in that row ends. The
// ding-dong rings on over the frames the answer page jumps past; the short
// cheer is lesson 102's. The click and "Hmmm" are never played.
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
    {"TuvkotheIntervalExercisesLook.ogg", "The interval exercises look similar to the Rerede Ruvavo Vurudez exercises.", 7144, 7258},  // 69
    {"TuvkobeforeWeStartAnExercise.ogg", "Before we start a lesson, we have the possibility to set some options", 7259, 7365},  // 70
    {"TuvkotheseOptionsAllowUs.ogg", "These options allow us to do special training if desired.", 7366, 7454},  // 71
    {"TuvkoifYouSelectTrainingsmode.ogg", "If you select \"Trainings Mode\",", 7455, 7495},  // 72
    {"TuvkothenYouCanInclude.ogg", "then you can include individual intervals you wish to practice,", 7496, 7578},  // 73
    {"TuvkoandExcludeIndividual.ogg", "and exclude individual intervals you do not wish to practice.", 7693, 7802},  // 74
    {"TuvkoyouCanAlsoSetThe.ogg", "You can also set the test mode", 7803, 7849},  // 75
    {"TuvkotoAscendingDescending.ogg", "to play an interval as ascending, descending or harmonic,", 7850, 7942},  // 76
    {"TuvkoandChangeOtherParameters.ogg", "and change other parameters.", 7943, 7997},  // 77
    {"TuvkoAsWeHaveSaid.ogg", "As we have said in the Introduction to intervals,", 7998, 8067},  // 78
    {"TuvkoTheExercisesWillStart.ogg", "the lessons will start with melodic ascending intervals.", 8068, 8148},  // 79
    {"TuvkoThisMakesTheTaskLess.ogg", "This makes it easier to recall an interval property", 8149, 8222},  // 80
    {"TuvkoSinceYuoCanAssociate.ogg", "since you can associate melodies to the intervals.", 8223, 8300},  // 81
    {"TuvkoThisApproachAlso.ogg", "This approach also improves your tonal memory", 8301, 8369},  // 82
    {"TuvkoSinceYouMustCarry.ogg", "since you must remember the pitch of the first note", 8370, 8434},  // 83
    {"TuvkoIntoTheSecondNote.ogg", "until the second note is played, in order to hear the change of the pitches;", 8435, 8537},  // 84
    {"TuvkoOrTheChangOf.ogg", "or better yet, to hear the interval characteristic.", 8538, 8623},  // 85
    {"TuvkoforDetailsSee.ogg", "For detailed parameter descriptions see the Velmaroc user's manual.", 8624, 8739},  // 86
    {"TuvkowhenYouAreDoneWith.ogg", "When you are done with the options, click \"Go\" to begin the lesson.", 8740, 8839},  // 87
    {"TuvkotoExplainTheExercises.ogg", "To explain the exercises, we have chosen the settings for the first lesson: Recognize Ascending P1+P8.", 8920, 9122},  // 88
    {"TuvkoweDidNotChoose.ogg", "We did not choose \"Show Notes on Staff\", therefore we will only see question-marks on the staff.", 9123, 9267},  // 89
    {"TuvkotheProgramWillStartToPlay.ogg", "The program will start to play the interval in question.", 9268, 9349},  // 90
    {"TuvkoyourTaskIsToClickTheHeard.ogg", "Your task is to click on the interval you heard by pressing the corresponding button.", 9350, 9454},  // 91
    {"TuvkoInThisExerciseItIs.ogg", "In this exercise it will either be the Perfect Unison,", 9455, 9533},  // 92
    {"TuvkoOrThePerfectOctave.ogg", "or the Perfect Octave", 9534, 9587},  // 93
    {"TuvkoyouMustDoThisWithin.ogg", "You must make your choice within the given timeframe.", 9588, 9654},  // 94
    {"TuvkoforMelodicIntervals.ogg", "For melodic intervals the countdown will be displayed as soon as the second note starts playing.", 9655, 9785},  // 95
    {"TuvkookayLetUsGoThrough.ogg", "Okay, let's go through the exercise.", 9786, 9848},  // 96
    {"TuvkowhenYouHaveMade.ogg", "When you have made your choice the selected interval gets a yellow frame.", 10084, 10168},  // 97
    {"TuvkotheFeedbackCycleStarts.ogg", "The feedback cycle starts by displaying and playing your selected interval.", 10333, 10433},  // 98
    {"TuvkoafterThatTheCorrect.ogg", "After that the correct answer is displayed and played.", 10554, 10621},  // 99
    {"TuvkoTheScoreForTheInvolved.ogg", "The score for the interval in question, as well as the interval clicked get updated.", 10742, 10862},  // 100
    {"TuvkoInThisCaseAWrong.ogg", "In this case, a wrong answer, the scoring for both intervals will be reset to zero.", 10863, 11002},  // 101
    {"TuvkoifYouDoNothing.ogg", "If you do nothing, then after about a second the program continues with the next question.", 11003, 11127},  // 102
    {"TuvkootherwiseYouHave.ogg", "Otherwise, you have the option to hear your answer again, and/or the correct answer.", 11128, 11276},  // 103
    {"TuvkoyouCanAlsoChoose.ogg", "You can even choose to hear the interval as a harmonic, melodic ascending, or descending interval.", 11277, 11418},  // 104
    {"TuvkotoEasierRememberTheInterval.ogg", "To more easily remember the interval,", 11565, 11617},  // 105
    {"TuvkoyouAlsoHaveThePossibilty.ogg", "You also have the option to listen to a sample song.", 11618, 11695},  // 106
    {"TuvkothatBeginsWith.ogg", "that begins with the interval in question.", 11696, 11754},  // 107
    {"TuvkoclickEitherPlay.ogg", "Click either: Ascending Melody or Descending Melody to start the sample song.", 11755, 11869},  // 108
    {"TuvkoWeStronglyBelieve.ogg", "We strongly believe in learning by doing.", 12080, 12137},  // 109
    {"TuvkoDoingMeansActivity.ogg", "Doing means activity using muscles.", 12138, 12195},  // 110
    {"TuvkoThereforeWeGiveYou.ogg", "Therefore, we make it possible to quickly learn and feel the placement of the vocal muscles of an interval characteristic by actively singing the interval.", 12196, 12397},  // 111
    {"TuvkoWeCanBringTheInterval.ogg", "You can bring the interval in a range that suits you", 12398, 12467},  // 112
    {"TuvkoByClickingOnThePlus.ogg", "by clicking on the Plus button,", 12468, 12518},  // 113
    {"TuvkoOrMinusButton.ogg", "or the Minus button.", 12519, 12554},  // 114
    {"TuvkoClickingGoBrings.ogg", "Clicking Go brings you to the training for interval singing", 12665, 12740},  // 115
    {"TuvkoTheSingingTrainingWill.ogg", "The Singing Training will start with a countoff to let you synchronize with the notes.", 12861, 12973},  // 116
    {"TuvkoAsWithAllOurSinging.ogg", "As with all our singing exercises", 12974, 13024},  // 117
    {"TuvkoARealTimeVisual.ogg", "a realtime visual feedback will help you to identify the interval correctly.", 13025, 13138},  // 118
    {"TuvkoThePitchLineShowsYou.ogg", "The pitch line shows you if you are on track,", 13139, 13197},  // 119
    {"TuvkoOrTooLow.ogg", "or too low", 13198, 13226},  // 120
    {"TuvkoOrTooHigh.ogg", "or too high", 13227, 13259},  // 121
    {"TuvkoAfterAbout4Sec.ogg", "After about 4 seconds the program will return to the replay screen.", 13260, 13365},  // 122
    {"TuvkoHereYouCanRestart.ogg", "Here you can continue with the singing training,", 13366, 13430},  // 123
    {"TuvkoOrListenToAn.ogg", "or listen to a song associated with the interval,", 13431, 13500},  // 124
    {"TuvkoOrContinueWithThe.ogg", "or continue with the recognition exercise.", 13501, 13574},  // 125
    {"TuvkoARemarkAboutTheSinging.ogg", "A remark about the singing training:", 13575, 13623},  // 126
    {"TuvkoUnfortunatelyTheFirstInterval.ogg", "Unfortunately, the first interval we learn to differentiate is the Octave from the Unison.", 13624, 13745},  // 127
    {"TuvkoToSingAnOctaveIsNot.ogg", "To sing an Octave may not be easy, since the pitches are an octave apart.", 13746, 13852},  // 128
    {"TuvkoThusTheMuscleMovement.ogg", "Thus, the muscle movements to bring the voice up or down an Octave are large.", 13853, 13955},  // 129
    {"TuvkoThereforeIfYouAreNotYet.ogg", "Therefore, if you are not yet a singer that has a range of an Octave,", 13956, 14048},  // 130
    {"TuvkoWeReccommandToSkip.ogg", "we recommend skipping the singing training until the distance between the pitches of the intervals,", 14049, 14161},  // 131
    {"TuvkoAreSmallEnough.ogg", "is small enough to achieve the muscle movement without any stress.", 14162, 14264},  // 132
    {"TuvkoContinuingTheTraining.ogg", "Continuing the lesson will play another interval to identify.", 14265, 14361},  // 133
    {"TuvkoThisCycleContinues.ogg", "This cycle continues until 25 interval exercises are given.", 14362, 14461},  // 134
    {"TuvkoAfter25Tests.ogg", "After these 25 exercises the program summarizes the score for this lesson", 14462, 14580},  // 135
    {"TuvkoAndProposesTo.ogg", "and proposes to continue with the next leson.", 14581, 14657},  // 136
    {"TuvkoIfYouFeelThatYou.ogg", "If you feel that you have not yet mastered how to distinguish the Unison from the Octave", 14658, 14771},  // 137
    {"TuvkoWeRecommendThatYouRepeat.ogg", "we recommend that you repeat the lesson.", 14772, 14826},  // 138
    {"TuvkoOtherwiseContinueWith.ogg", "Otherwise, continue with the next proposed lesson.", 14827, 14919},  // 139
    {"TuvkoThisExerciseAdds.ogg", "This next lesson adds the Perfect Fifth to the Unison and Octave", 14920, 15022},  // 140
    {"TuvkoNowItIsYourTurnToDo.ogg", "Now it is your turn to do the exercises.", 15023, 15088},  // 141
    {"TuvkoExpandYourIntervalRecognition.ogg", "Expand your interval recognition repertoire slowly.", 15089, 15171},  // 142
    {"TuvkoFeelTheConfidence.ogg", "Feel the confidence of having mastered a step toward your goal.", 15172, 15259},  // 143
    {"TuvkoInCaseOfSetbacks.ogg", "In case of setbacks, remember you have succeeded once, so you can do it again - faster.", 15260, 15413},  // 144
    {"TuvkoEnjoyTheProgress.ogg", "Enjoy the progress you make.", 15414, 15468},  // 145
}};

const NarrationClip& narrationClip(int32_t number) { return narrationClips[static_cast<std::size_t>(number - 1)]; }

}  // namespace vm::intervals_instructions
