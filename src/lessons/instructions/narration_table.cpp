#include "lessons/instructions/narration_table.h"

namespace vm::instructions {

// The clips' files, the words the teacher says (none for a sound) and the
// frames of the shortest row that plays each (on the options page, up to the
// teacher's mouse click, whose sound takes the narration's source). Where a balloon holds a figure
// in brackets, the teacher leaves it unsaid. The mouse click sounds for one
// frame; "Hmmm" and the ding-dong are cut by no row of this lesson (the
// ding-dong rings on across the exercise's answer page).
const std::array<NarrationClip, kNarrationCount> narrationClips{{
    {"TuvkoDingDong.ogg", "", 0, -1},  // 1
    {"TuvkoMouseClick.ogg", "", 3268, 3268},  // 2
    {"TuvkoHmmm.ogg", "", 0, -1},  // 3
    {"TuvkoAquireAbsolutePitchUsing.ogg", "Acquire absolute pitch using a Learning Box.", 16, 83},  // 4
    {"TuvkoTheLearningBoxIs.ogg", "The Learning Box is used to memorize words in a foreign language,", 84, 180},  // 5
    {"TuvkoWhereNativeWords.ogg", "where native words are written on one side of the card.", 181, 254},  // 6
    {"TuvkoAndOnTheOtherSide.ogg", "And on the other side", 255, 289},  // 7
    {"TuvkoTheirTranslations.ogg", "their translations are written.", 310, 364},  // 8
    {"TuvkoFlipPage.ogg", "", 290, 309},  // 9
    {"TuvkoTheStudentTranslates.ogg", "The student translates the foreign word on one side and then checks for the correct answer on the back.", 365, 497},  // 10
    {"TuvkoAnyCardsThatHe.ogg", "Any cards that he or she correctly answers", 498, 577},  // 11
    {"TuvkoAreMovedToThe.ogg", "are moved to the last position, in the next bin", 578, 652},  // 12
    {"TuvkoIfTheStudentMakes.ogg", "If the student makes an error,", 653, 692},  // 13
    {"TuvkoTheCardStaysIn.ogg", "the card stays in the first bin, but is placed at the end of the stack.", 693, 790},  // 14
    {"TuvkoTheTaskIsTo.ogg", "The task is to move all cards", 791, 841},  // 15
    {"TuvkoToTheLastBin.ogg", "to the last bin.", 842, 870},  // 16
    {"TuvkoBecauseIncorrectly.ogg", "Because incorrectly remembered words", 2536, 2592},  // 17
    {"TuvkoAreReturnedTo.ogg", "are returned to the first bin,", 2593, 2643},  // 18
    {"TuvkoYouRepeatWords.ogg", "you repeat words more often if you fail to remember them correctly,", 2644, 2733},  // 19
    {"TuvkoSinceTheIncorrectAnswers.ogg", "since the incorrect answers must work through all bins again. Make sense?", 2734, 2850},  // 20
    {"TuvkoInsteadOfWords.ogg", "Instead of words the Velmaroc uses musical notes.", 2851, 2945},  // 21
    {"TuvkoFirstYouSelectUpTo.ogg", "First you select up to 18, (out of 48) notes.", 3026, 3129},  // 22
    {"TuvkoStartWithAFewNotes.ogg", "Start with a few notes that you can sing comfortably.", 3130, 3200},  // 23
    {"TuvkoForThisDemoIWillChoose.ogg", "For this demo we will use:", 3201, 3247},  // 24
    {"TuvkoChooseC4.ogg", "C4,", 3248, 3267},  // 25
    {"TuvkoChooseD4.ogg", "D4,", 3301, 3318},  // 26
    {"TuvkoChooseAndF4.ogg", "and F4.,", 3402, 3422},  // 27
    {"TuvkoIWillAlsoSelectTrainings.ogg", "I will also select the", 3464, 3509},  // 28
    {"TuvkoSoYouCanSeeThePitch.ogg", "so you can see the pitch progression.", 3528, 3568},  // 29
    {"TuvkoWhenDoneWithTheSelection.ogg", "When you have finished selecting your notes and options,", 3588, 3656},  // 30
    {"TuvkoClickGoToStartTheExercise.ogg", "click to start the exercise.", 3657, 3724},  // 31
    {"TuvkoWhenTheExerciseStartsThe.ogg", "When the exercise starts the following screen is presented:", 3818, 3898},  // 32
    {"TuvkoDependingOnTheExercise.ogg", "Depending on the lesson you started", 3899, 3944},  // 33
    {"TuvkoYouWillHitTheBullsEye.ogg", "you will hit the bull / /", 3945, 4045},  // 34
    {"TuvkoInOurDemoWeHaveSelected.ogg", "For this demo we have selected an accuracy deviation of 50 cents.", 4046, 4150},  // 35
    {"TuvkoHereWeSeeOurSelected.ogg", "Here are our selected notes.", 4151, 4200},  // 36
    {"TuvkoTheFirstNoteIsAlso.ogg", "The first note is also shown on the staff.", 4201, 4265},  // 37
    {"TuvkoAfterAMomentTuvkoWill.ogg", "After a moment, I will start counting: Three, Four.", 4266, 4367},  // 38
    {"TuvkoToRememberTheSoundsMore.ogg", "To remember the sounds more easily, we recommend using solfege syllables.", 4404, 4517},  // 39
    {"TuvkoThatIsDoReMi.ogg", "That is:", 4518, 4543},  // 40
    {"TuvkoSoundDoReMi.ogg", "That is: Do (Doh), Re (Ray), Mi (Mee), Fa (Fah) ...", 4544, 4696},  // 41
    {"TuvkoSinceForAbsolutePitchIt.ogg", "Since for absolute pitch it is important to have the sound correct in your mind", 4697, 4799},  // 42
    {"TuvkoWeRecommendThatYouStart.ogg", "we recommend that you start singing your note during the count-off.", 4800, 4880},  // 43
    {"TuvkoThisAllowsYouToAdjust.ogg", "This allows you to adjust your voice, in case the tension and resulting pitch is not what you expected.", 4881, 5023},  // 44
    {"TuvkoEssentiallyYouWillPut.ogg", "Essentially you will put your vocal cords in a position to match the sound you remember.", 5024, 5135},  // 45
    {"TuvkoInThisWayWhenTheActual.ogg", "In this way when the actual evaluation starts", 5136, 5208},  // 46
    {"TuvkoYouAreNotHindered.ogg", "you are not hindered by mechanics of executing the pitch, and your inner ear is tested more accurately.", 5209, 5347},  // 47
    {"TuvkoTheFirstPitchEvaluated.ogg", "The first pitch evaluated also sets the direction of the arrow showing whether the note sung is below or above the written pitch.", 5348, 5506},  // 48
    {"TuvkoSoIfYouStartTooHigh.ogg", "So, if you start too high, the arrow points down", 5507, 5596},  // 49
    {"TuvkoIfYouStartTooLowTheArrow.ogg", "if you start too low the arrow points up", 5597, 5659},  // 50
    {"TuvkoAndIfYourSungPitch.ogg", "and if your sung pitch lies within the lesson's tolerance the arrow will be straight.", 5660, 5765},  // 51
    {"TuvkoThisInitialExpression.ogg", "This initial expression of your inner ear is so important", 5766, 5839},  // 52
    {"TuvkoThatThisDirection.ogg", "that this direction of the arrow will be kept until the target is reached.", 5840, 5938},  // 53
    {"TuvkoAsLongAsYouStay.ogg", "As long as you stay within the selected deviation in cents", 5939, 6019},  // 54
    {"TuvkoTheArrowWillGoStraight.ogg", "the arrow will go straight towards the target.", 6020, 6085},  // 55
    {"TuvkoIfYouMissThatGoal.ogg", "If you miss that goal", 6086, 6131},  // 56
    {"TuvkoTheArrowWillMoveAway.ogg", "the arrow will move away from the centerline.", 6132, 6193},  // 57
    {"TuvkoYouCannotBring.ogg", "You won't be able to bring the arrow back to the center line,", 6194, 6275},  // 58
    {"TuvkoByChangingYourPitchTo.ogg", "by changing your pitch going up or down,", 6276, 6336},  // 59
    {"TuvkoBecauseTheArrowLine.ogg", "because the arrow line shows the cumulated error.", 6337, 6413},  // 60
    {"TuvkoToSeeTheDeviationFrom.ogg", "To see the deviation from the target pitch you have to refer to the pitch line on the staff.", 6414, 6535},  // 61
    {"TuvkoKeepInMindThatThePitchline.ogg", "Keep in mind that the realtime pitch line is only shown in .", 6536, 6632},  // 62
    {"TuvkoNowItIsYourTurn.ogg", "Now it is your turn: Sing the note C4.", 6633, 6706},  // 63
    {"TuvkoDoNotWorryIfYouCannot.ogg", "Do not worry if you cannot hit the note:", 6707, 6761},  // 64
    {"TuvkoInTheExercisesOfThisMethod.ogg", "in the exercises of this method you will be able to choose notes that better fit your voice.", 6762, 6884},  // 65
    {"TuvkoOkayLetUsGo1.ogg", "Okay, lets go!", 6885, 6926},  // 66
    {"TuvkoDidYouNoticeThatAfterTheFailure.ogg", "Did you notice that after an incorrectly sung pitch the correct pitch was played twice?", 7047, 7158},  // 67
    {"TuvkoDidYouNoticeThatAfterTheSuccessful.ogg", "Did you notice that after a successful pitch match, or if you stayed within the deviation, an arpeggiated Major triad is played along with the tested note as the root?", 7047, 7278},  // 68
    {"TuvkoIfYouStayWithinTheLimits.ogg", "If you successfully match a pitch, or if you stay within the deviation, an arpeggiated Major triad is played along with the tested note as the root.", 7279, 7491},  // 69
    {"TuvkoInCaseOfAFailureAFailure.ogg", "In case of an incorrectly sung pitch, a failure-sound is played, followed by the correct pitch played twice.", 7279, 7436},  // 70
    {"TuvkoInTheFirstLesson.ogg", "In the first lesson, the program will accept a very large tolerance:", 7492, 7597},  // 71
    {"TuvkoAllowingYouToBeMore.ogg", "allowing you to be more than a whole tone off.", 7598, 7662},  // 72
    {"TuvkoWithThisLarger.ogg", "With this larger tolorance, a note sung a whole step or even farther away from the targeted pitch will be evaluated as correct.", 7663, 7836},  // 73
    {"TuvkoThisWillShowYouThat.ogg", "This will show you - in broad terms -,", 7837, 7896},  // 74
    {"TuvkoToSingFromTheAural.ogg", "how to sing using your aural memory.", 7897, 7957},  // 75
    {"TuvkoByRelaxingAnd.ogg", "By relaxing and remembering approximately", 7958, 8023},  // 76
    {"TuvkoHowYouPlaced.ogg", "how you placed your vocal cords,", 8024, 8074},  // 77
    {"TuvkoWhenYouWereCorrect.ogg", "- i.e., when you were correct -", 8075, 8128},  // 78
    {"TuvkoYouWillRepeatTheSame.ogg", "you will repeat the same sound", 8129, 8175},  // 79
    {"TuvkoAndGetAHitOrNearHit.ogg", "and get a hit or near-hit for the note you sang.", 8176, 8254},  // 80
    {"TuvkoTheLargeToleranceAllowed.ogg", "The larger tolerance allowed, will accept it as a match, even if it's more than a whole tone off.", 8255, 8394},  // 81
    {"TuvkoNotesAccepted.ogg", "Notes accepted as correctly matched will travel to the right.", 8395, 8479},  // 82
    {"TuvkoTheGoalIsToGetAll.ogg", "The goal is to get all the notes you selected to the right-most bin.", 8480, 8576},  // 83
    {"TuvkoConfused.ogg", "Confused?", 8577, 8608},  // 84
    {"TuvkoYouMightAskWhyANote.ogg", "You might ask why a note is evaluated as correct when it was sung a whole note off?", 8609, 8720},  // 85
    {"TuvkoSimplyToShowYouThat.ogg", "Simply, to show you that you can match,", 8721, 8787},  // 86
    {"TuvkoOrInThisCaseNear.ogg", "- or in this case nearly match -", 8788, 8836},  // 87
    {"TuvkoANoteFromYourAural.ogg", "a note from your aural memory.", 8837, 8889},  // 88
    {"TuvkoIfYouSucceedToRememberTheNotes.ogg", "If you succeeded in remembering the notes in this wide tolerance,", 8890, 8975},  // 89
    {"TuvkoYouMoveOnToAMore.ogg", "you can move on to a narrower tolerance.", 8976, 9041},  // 90
    {"TuvkoLesson2Still.ogg", "Lesson 2 still accepts notes sang more than a whole tone away.", 9042, 9134},  // 91
    {"TuvkoHoweverInEachLessonYou.ogg", "However, in each lesson you must remember more precisely than the previous lesson.", 9135, 9253},  // 92
    {"TuvkoDuringThisProcess.ogg", "During this process,", 9254, 9290},  // 93
    {"TuvkoYouWillDiscoverThatFor.ogg", "you will discover that for some notes", 9291, 9344},  // 94
    {"TuvkoYouHaveLessProblems.ogg", "you have fewer problems than for others matching the pitch.", 9345, 9418},  // 95
    {"TuvkoTheLearningBoxHelpsYouTo.ogg", "The Learning Box helps you to improve these uncertain notes.", 9434, 9518},  // 96
    {"TuvkoAtTheSameTimeYour.ogg", "At the same time your brain will develop", 9519, 9574},  // 97
    {"TuvkoNewTechniquesAndTricks.ogg", "new techniques and tricks for remembering a note better.", 9575, 9652},  // 98
    {"TuvkoYourAbilityToImagineA.ogg", "Your ability to imagine a sound will improve.", 9653, 9727},  // 99
    {"TuvkoWhenYouHaveReachedThe.ogg", "When you have reached the goal of your near-hits at a narrower tolerance range,", 9728, 9819},  // 100
    {"TuvkoGoToTheNextLevel.ogg", "go to the next level, which will have an even narrower band of tolerance.", 9820, 9930},  // 101
    {"TuvkoToAquireAbsolutePitchYouHaveToDo.ogg", "To acquire absolute pitch, you must do exercises for smaller tolerances.", 9931, 10054},  // 102
    {"TuvkoSinceSingingAllowsAll.ogg", "Since you may sing pitches in between the semitones", 10055, 10124},  // 103
    {"TuvkoThisWillForceYouTo.ogg", "this will force you to better memorize the note and get hits with smaller tolerances.", 10125, 10243},  // 104
    {"TuvkoIfYouCanHitAllTheNotes.ogg", "If you can hit all the notes with a precision of 7 cents", 10244, 10322},  // 105
    {"TuvkoThenYouAreAProfessional.ogg", "then you are a professional singer and have perfect pitch.", 10323, 10399},  // 106
    {"TuvkoToGetSuchGoodResults.ogg", "To get such good results also involves voice training.", 10400, 10484},  // 107
    {"TuvkoHoweverAPrecisionOf33.ogg", "However, a precision of 33 cents is perfectly acceptable,", 10485, 10581},  // 108
    {"TuvkoAndAttainableWithout.ogg", "and attainable without special voice training.", 10582, 10648},  // 109
    {"TuvkoIfYouReachThatGoalYou.ogg", "If you reach this goal, you can also argue,", 10649, 10713},  // 110
    {"TuvkoThatYouHaveAbsolute.ogg", "that you have absolute pitch.", 10714, 10757},  // 111
    {"TuvkoYouEvenKnowToWhich.ogg", "You even know to which precision you can hit the notes.", 10758, 10845},  // 112
    {"TuvkoMostLikelyYouDoNotHave.ogg", "Next, we'll do another activity. Most likely, you do not have a voice range of 4 octaves,", 10846, 10992},  // 113
    {"TuvkoThereforeWeHaveCreated.ogg", "therefore we have created another exercise,", 10993, 11064},  // 114
    {"TuvkoInWhichYouHaveOnly.ogg", "in which you have only to identify the sounded note.", 11065, 11141},  // 115
    {"TuvkoThereIsNoSinging.ogg", "No singing is required.", 11142, 11184},  // 116
    {"TuvkoHoweverTheOctaveAnchorPitches.ogg", "However, the Rerede Ruvavo Vurudez method is far less effective for learning", 11185, 11295},  // 117
    {"TuvkoThanTheSingingMethod.ogg", "than the Dererar Ezerar method.", 11296, 11337},  // 118
    {"TuvkoWithTheSingingMethodYouHave.ogg", "With the Dererar Ezerar method, you must conceptualize the note", 11338, 11417},  // 119
    {"TuvkoWithYourInnerEar.ogg", "with your inner ear and thus you will build tonal memory.", 11418, 11494},  // 120
    {"TuvkoTheExerciseRecognizeThe.ogg", "The exercise: Recognize the Note", 11575, 11638},  // 121
    {"TuvkoHasAlsoATrainingsMode.ogg", "has also a .", 11639, 11694},  // 122
    {"TuvkoAsABeginnerYouShould.ogg", "As a beginner you should really use this mode extensively.", 11695, 11774},  // 123
    {"TuvkoInCustomaryTests.ogg", "In customary tests you are presented a note randomly within the range of C2 to C6.", 11775, 11904},  // 124
    {"TuvkoIfYouHaveHadLittle.ogg", "If you have had little formal training in recognizing notes,", 11905, 11986},  // 125
    {"TuvkoYouWouldLikelyFail.ogg", "you would likely fail at these recognition tests.", 11987, 12055},  // 126
    {"TuvkoTherforeYouCanExcludeSingle.ogg", "Therefore, in our method we exclude single notes, giving you ease of recognition at first, and building skills by adding notes gradually.", 12056, 12250},  // 127
    {"TuvkoForExampleCSharp4.ogg", "For example, starting with C#4,", 12251, 12328},  // 128
    {"TuvkoOrEvenBetterAsAStarter.ogg", "or, even better, excluding whole octaves at the start", 12329, 12415},  // 129
    {"TuvkoInOurFirstTestWeWill.ogg", "In our first test, we will include only a few notes, an octave apart:", 12486, 12595},  // 130
    {"TuvkoThatIsWeSelect.ogg", "That is: we select", 12596, 12641},  // 131
    {"TuvkoSelectC2.ogg", "C2,", 12642, 12693},  // 132
    {"TuvkoSelectC3.ogg", "C3", 12694, 12745},  // 133
    {"TuvkoSelectC4.ogg", "C4", 12746, 12798},  // 134
    {"TuvkoSelectC5.ogg", "C5", 12799, 12852},  // 135
    {"TuvkoSelectAndC6.ogg", "and C6.", 12853, 12913},  // 136
    {"TuvkoWithTheseSettings.ogg", "With these settings, the following exercise will present you with these five notes only.", 12914, 13037},  // 137
    {"TuvkoYouShouldVeryFast.ogg", "You should very soon recognize all five notes with ease", 13038, 13119},  // 138
    {"TuvkoSinceTheyArePretty.ogg", "since they are fairly far apart.", 13120, 13176},  // 139
    {"TuvkoOkayLetUsLookHow.ogg", "Okay, let's look at how the exercise works.", 13177, 13247},  // 140
    {"TuvkoALessonPresentsYouWith.ogg", "A lesson presents you with 25 exercises.", 13261, 13333},  // 141
    {"TuvkoIfYouRestartALesson.ogg", "If you restart a lesson, you will continue scoring from where you left.", 13334, 13442},  // 142
    {"TuvkoEachNoteContainsACounter.ogg", "Each note contains a counter in the corner", 13443, 13503},  // 143
    {"TuvkoThisCounterTellsYou.ogg", "This counter tells you how many times you have hit the note correctly.", 13504, 13596},  // 144
    {"TuvkoSimilarToTheLearningBox.ogg", "Similar to the Learning Box, the counter resets to 0", 13597, 13685},  // 145
    {"TuvkoIfYouMakeAnError1.ogg", "if you make an error.", 13686, 13726},  // 146
    {"TuvkoIfYouHaveIdentified.ogg", "If you have identified a note correctly 7 times in a row, the count will not increase further.", 13727, 13864},  // 147
    {"TuvkoInThisWayIfYouReach35.ogg", "Thus, if you reach a total of 35 points for all 5 notes in this test,", 13865, 13981},  // 148
    {"TuvkoYouHaveReached.ogg", "you have reached the maximum number of points possible.", 13982, 14063},  // 149
    {"TuvkoNowItIsYourTurnClickOnTheNote.ogg", "Now it is your turn: Click on the note you hear!", 14064, 14136},  // 150
    {"TuvkoRememberThatIfTomoprrow.ogg", "Remember that if tomorrow you repeat the exercise,", 14487, 14559},  // 151
    {"TuvkoYouWillProbablyMiss.ogg", "you may likely miss the first note,", 14560, 14611},  // 152
    {"TuvkoButAfterThatYouWill.ogg", "but after that you will begin to recognize these 5 notes more easily, even after a substantial break.", 14612, 14764},  // 153
    {"TuvkoThisIsBecauseYourBrainHas.ogg", "This is because your brain quickly switches to identifying notes using its sense of relative pitch.", 14765, 14899},  // 154
    {"TuvkoTheBrainWillGiveYouTheCorrect.ogg", "Thus giving the correct answer based on relating the sounded note to a previously sounded note.", 14900, 15023},  // 155
    {"TuvkoThenSingTheNote.ogg", "Then sing the note.", 4368, 4403},  // 156
    {"TuvkoLetMeDemonstrateRelative.ogg", "Let me demonstrate relative pitch with a well-known song:", 15040, 15122},  // 157
    {"SilentNightC4.ogg", "", 15177, 15401},  // 158
    {"SilentNightG4.ogg", "", 15653, 15877},  // 159
    {"TuvkoCanYouRecognizeThe.ogg", "Do you recognize the following melody?", 15123, 15176},  // 160
    {"TuvkoICanSaveliAssume.ogg", "I will assume that to most Western ears", 15402, 15458},  // 161
    {"TuvkoTheMelodyIsRecognizedAs.ogg", "the melody is recognizable as:", 15459, 15513},  // 162
    {"TuvkoSilentNightFrom.ogg", "Silent Night", 15514, 15590},  // 163
    {"TuvkoListenAgainTo.ogg", "Listen again to the same melody.", 15591, 15652},  // 164
    {"TuvkoHmmThereIsSomething.ogg", "Is something different here?", 15878, 15916},  // 165
    {"TuvkoButYouWouldStill.ogg", "Would you say the melody is still ?", 15917, 15983},  // 166
    {"TuvkoTheOnlyDifferenceIs.ogg", "If you did then you are correct. The only difference is that", 15984, 16062},  // 167
    {"TuvkoTheSecondSampleStarts.ogg", "the second sample starts on G4 instead from C4.", 16063, 16154},  // 168
    {"TuvkoInBothCasesYouCould.ogg", "In both cases you easily could recognize and label the melody as Silent Night,", 16155, 16265},  // 169
    {"TuvkoThisIsBecauseTheNotesAfter.ogg", "because the notes following the starting pitch", 16266, 16324},  // 170
    {"TuvkoHaveTheSameRelative.ogg", "have the same relative distance to that pitch,", 16325, 16410},  // 171
    {"TuvkoRespectivlyToThe.ogg", "and respectively to the previous note.", 16411, 16488},  // 172
    {"TuvkoTheRedNumbersShowing.ogg", "The red numbers - showing the changes - all correspond to each other.", 16489, 16602},  // 173
    {"TuvkoNoComplexMathWasRequired.ogg", "No complex math was needed to recognize the melody,", 16603, 16684},  // 174
    {"TuvkoWhichProvesThatYourBrain.ogg", "which proves that the brain works well in identifying melodies through relative pitch.", 16685, 16795},  // 175
    {"TuvkoTheAbsolutePitchesOf.ogg", "The absolute pitches of the notes do not pertain to", 16796, 16869},  // 176
    {"TuvkoInTheRecognitionProcessOf.ogg", "the recognition process of a melody.", 16870, 16945},  // 177
    {"TuvkoWhereIsTheCrux.ogg", "Where is the crux?", 16946, 16983},  // 178
    {"TuvkoTheMainProblemIsThat.ogg", "The main problem is that when you start an exercise and have correctly matched the first tones,", 16984, 17114},  // 179
    {"TuvkoThatMostLikely.ogg", "most likely you will detect the next notes using relative pitch skills.", 17115, 17218},  // 180
    {"TuvkoThatIsYouWillImprove.ogg", "And thereby improve your relative pitch skills,", 17219, 17291},  // 181
    {"TuvkoWhichIsPerfect.ogg", "which is good!", 17292, 17322},  // 182
    {"TuvkoBecauseAsWePointedOut.ogg", "Because - as we have pointed out elsewhere -", 17323, 17387},  // 183
    {"TuvkoRelativePitchIsMore.ogg", "relative pitch is more important than absolute pitch.", 17388, 17463},  // 184
    {"TuvkoForExampleIfAnOutOfTune.ogg", "For example, if an out-of-tune piano is accompanying or giving the pitches,", 17464, 17575},  // 185
    {"TuvkoYouShouldTuneYour.ogg", "you should tune your instrument to that tuning,", 17587, 17646},  // 186
    {"TuvkoOtherwiseTheCombinedSounds.ogg", "otherwise the combined sounds will not be in harmony!", 17660, 17745},  // 187
    {"TuvkoThisPreferenceOfHarmony.ogg", "This preference of harmony is probably also the reason", 17746, 17826},  // 188
    {"TuvkoWhyInTheWesternWorld.ogg", "why in the Western world absolute pitch is rare:", 17827, 17898},  // 189
    {"TuvkoOurIntelligentBrain.ogg", "Our intelligent brain did not find a good reason to learn absolute pitch.", 17899, 18000},  // 190
    {"TuvkoUnlessAsAChild.ogg", "Unless, as a child, you were exposed to pitch exercises", 18001, 18102},  // 191
    {"TuvkoOrMusicalTraining.ogg", "or musical training in some form,", 18103, 18155},  // 192
    {"TuvkoThereIsNothingRewardingIn.ogg", "there is nothing to reward you - in childhood - for having absolute pitch.", 18156, 18279},  // 193
    {"TuvkoAbsolutePitchIsNothingMore.ogg", "Absolute pitch is nothing more than a relation between a frequency and a name,", 18280, 18381},  // 194
    {"TuvkoForExampleTheFrequency440.ogg", "as, for example the frequency 440 Hz is called: concert pitch A4.", 18382, 18527},  // 195
    {"TuvkoInContrastRelativePitch.ogg", "In contrast, using relative pitch we notice harmonic and melodic relationships.", 18528, 18654},  // 196
    {"TuvkoYouBrainLikesToGeneralize.ogg", "Your brain likes to generalize concepts and apply these concepts afterwards.", 18655, 18765},  // 197
    {"TuvkoForExampleWhenYouAre.ogg", "For example a child goes through a stage", 18766, 18833},  // 198
    {"TuvkoInWhichYouWillGeneralize.ogg", "in which he or she generalizes grammatical rules.", 18834, 18909},  // 199
    {"TuvkoThatIsYouProbablyWill.ogg", "Saying, for example, My brother goed to school", 18910, 19004},  // 200
    {"TuvkoInsteadOfMyBrotherWent.ogg", "instead of My brother went to school", 19005, 19073},  // 201
    {"TuvkoTheBrainHasToLearn.ogg", "The brain must learn exceptions in a separate effort.", 19074, 19148},  // 202
    {"TuvkoRelativePitchIsAGeneral.ogg", "Relative pitch is a general concept that is prevalent throughout the world.", 19149, 19243},  // 203
    {"TuvkoTheStartingFrequencyInFact.ogg", "The starting frequency - in fact the key - determines the overtones: the other frequencies,", 19244, 19383},  // 204
    {"TuvkoWhichHarmonizeWith.ogg", "which harmonize with a given key.", 19384, 19445},  // 205
    {"TuvkoToBeAbleToDetectA.ogg", "To detect a frequency and give it a name", 19446, 19504},  // 206
    {"TuvkoIsJustAnAssignment.ogg", "is simply an assignment process.", 19505, 19562},  // 207
    {"TuvkoNothingMoreCan.ogg", "Nothing else need be done with it in terms", 19563, 19617},  // 208
    {"TuvkoThereIsNoRelationToOther.ogg", "of a relation to other notes.", 19618, 19667},  // 209
    {"TuvkoItIsAnIsolated.ogg", "It is an isolated - albeit, highly specialized - detection skill.", 19668, 19781},  // 210
    {"TuvkoLetUsAssumeYouCanDetect.ogg", "Let us assume you can detect the frequencies to a precision of one Hertz.", 19782, 19886},  // 211
    {"TuvkoThenThereIsNoNeed.ogg", "Then no need arises for note names:", 19887, 19945},  // 212
    {"TuvkoYouCouldAnswerQuestions.ogg", "You could answer questions about pitch with the physical unit: the frequency.", 19946, 20046},  // 213
    {"TuvkoWhenYouHearASound.ogg", "Assume you hear a sound that swings with 1043 Hz", 20047, 20145},  // 214
    {"TuvkoAndThenAnotherWhich.ogg", "and then another that swings with 1041 Hz.", 20146, 20234},  // 215
    {"TuvkoThenIfYouCanDifferentiate.ogg", "If you can differentiate these two sounds", 20235, 20295},  // 216
    {"TuvkoIfTheyAreAnHour.ogg", "- played for you an hour apart -, then:", 20296, 20359},  // 217
    {"TuvkoCongratulationsVeryGood.ogg", "Well Congratulations: That's very good!", 20360, 20434},  // 218
    {"TuvkoAPersonWithAbsolutePitch.ogg", "A person with absolute pitch might answer:", 20435, 20494},  // 219
    {"TuvkoItSoundsLikeAC6.ogg", "that it sounds like a C6.", 20495, 20548},  // 220
    {"TuvkoEvenSoTheExact.ogg", "Even so, the exact frequency", 20549, 20608},  // 221
    {"TuvkoInTheEqualTempered.ogg", "in the equal-tempered tuning system", 20609, 20658},  // 222
    {"TuvkoForC6Is.ogg", "for C6 is 1046.5 Hz.", 20659, 20751},  // 223
    {"TuvkoSoTheAssignmentProcess.ogg", "So, assigning a frequency to a note name is not exact,", 20752, 20845},  // 224
    {"TuvkoButGoodEnoughFor.ogg", "but good enough for most situations.", 20846, 20905},  // 225
    {"TuvkoHowEverEarTrainingTo.ogg", "Ear training to the cent is very helpful for relative pitch too:", 20926, 21026},  // 226
    {"TuvkoLetUsAssumeAFlute.ogg", "Let's assume a flute plays the lead melody", 21027, 21085},  // 227
    {"TuvkoWhichYouShouldAccompany.ogg", "which you are accompanying with your guitar.", 21086, 21149},  // 228
    {"TuvkoUnfortunatelyItIsAVery.ogg", "Let's say it's a very hot day.", 21150, 21200},  // 229
    {"TuvkoTheIncreaseOfTheAir.ogg", "The increase of air speed with the temperature causes the flute to produce higher frequencies.", 21343, 21471},  // 230
    {"TuvkoTheFluteIsTunedFor.ogg", "The flute is tuned for normal room temperature, about 21 degrees.", 21201, 21270},  // 231
    {"TuvkoTheLengthExpansionThrough.ogg", "The length expansion caused by the high temperature compensates for that effect a bit,", 21544, 21661},  // 232
    {"TuvkoButNotEnough.ogg", "but not enough.", 21734, 21768},  // 233
    {"TuvkoThereforeThePipe.ogg", "Therefore the flute deviates from the perfect equal-tempered tuning", 21849, 21931},  // 234
    {"TuvkoToAlittleBitHigher.ogg", "to slightly higher frequencies. That is the flute will be a few cents sharp.", 21932, 22045},  // 235
    {"TuvkoATemperatureIncreaseOf.ogg", "A temperature increase of 5, 10, or 20 degree corresponds to 14, 29, or 57 cents.", 22046, 22249},  // 236
    {"TuvkoTheHighTemperatureAlters.ogg", "The high temperature alters all notes of the flute", 22250, 22318},  // 237
    {"TuvkoSoThatTheNotesStill.ogg", "so it still sounds harmonically for itself.", 22319, 22390},  // 238
    {"TuvkoIfYourEarIsTrained.ogg", "If your ear is trained to hear small differences", 22391, 22457},  // 239
    {"TuvkoAndYouRecognizeSuch.ogg", "and you recognize such subtle relative pitch differences,", 22458, 22538},  // 240
    {"TuvkoYouShouldTuneYourGuitar.ogg", "you would tune your guitar to the frequencies of the lead flute.", 22539, 22626},  // 241
    {"TuvkoInThisWayYourGuitar.ogg", "In this way your guitar or instrument would harmonize well.", 22627, 22710},  // 242
    {"TuvkoItDoesNotMakeSense.ogg", "It makes little sense to keep to perfect equal-tempered frequencies.", 22711, 22805},  // 243
    {"TuvkoItIsMoreImportantToHarmonize.ogg", "It is more important to harmonize with the flute", 22806, 22873},  // 244
    {"TuvkoThanToHaveAnIsolated.ogg", "than to isolate the instrument tuned perfectly using equal temperament.", 22874, 22976},  // 245
    {"TuvkoOfCourseItWill.ogg", "Of course, - if there is no extreme situation -, it will sound okay,", 22977, 23087},  // 246
    {"TuvkoHoweverToBeInPerfect.ogg", "but if it's in perfect harmony", 23088, 23129},  // 247
    {"TuvkoWillSoundAwsome.ogg", "it will sound awesome!!", 23130, 23174},  // 248
    {"TuvkoComingBackToOurEar.ogg", "Let's return to our ear training:", 23175, 23225},  // 249
    {"TuvkoSoonerOrLaterYou.ogg", "Sooner or later, you will discover", 23226, 23283},  // 250
    {"TuvkoThatYouCanCarryThese.ogg", "that your ear can retain the five notes in the example exercise until to the next day,", 23284, 23404},  // 251
    {"TuvkoOrEvenLonger.ogg", "or even longer after some training, by concentrating on the recognition process, rather than simply guessing.", 23405, 23560},  // 252
    {"TuvkoIfYouAreSuccessfulWith.ogg", "If you are successful with these five notes", 23561, 23621},  // 253
    {"TuvkoThenYouCanSayYou.ogg", "then you can say that you are a step nearer to acquiring absolute pitch.", 23622, 23715},  // 254
    {"TuvkoAlbeitWithAnInaccuracyOf1200.ogg", "Albeit, with an inaccuracy of 1200 cents.", 23716, 23813},  // 255
    {"TuvkoThatIsYouCanRecognize.ogg", "In other words, you can recognize the notes C2, C3, C4, C5 and C6", 23814, 23982},  // 256
    {"TuvkoIfTheyArePlayedCorrectly.ogg", "if they are played in tune.", 23983, 24030},  // 257
    {"TuvkoYouCanNowStartAdding.ogg", "Now, you can start adding other notes", 24031, 24090},  // 258
    {"TuvkoAndSlowlyImprove.ogg", "and slowly improve your absolute pitch ability.", 24091, 24168},  // 259
    {"TuvkoRememberItIsNotAbsolutePitch.ogg", "Remember, the ultimate goal is not absolute pitch:", 24169, 24250},  // 260
    {"TuvkoItIsEarTrainingTo.ogg", "best is to use ear training to improve relative pitch.", 24251, 24335},  // 261
    {"TuvkoHoweverToSetTheGoal.ogg", "However, to set the goal to acquire absolute pitch,", 24336, 24426},  // 262
    {"TuvkoHelpsYouToTrack.ogg", "helps you to track the progress of your listening skills.", 24427, 24512},  // 263
    {"TuvkoEvenSoTheProgramAllows.ogg", "Even as the program allows you to train in acquiring absolute pitch,", 24513, 24609},  // 264
    {"TuvkoYouWillDoMostOfTheTime.ogg", "most of the time you will train to improve relative pitch.", 24610, 24693},  // 265
    {"TuvkoToDoAbsolutePitchTraining.ogg", "To do absolute pitch training can be labor-intensive,", 24694, 24773},  // 266
    {"TuvkoSinceYouHaveToTurnOff.ogg", "as you have to take breaks - of about 15 minutes -", 24774, 24853},  // 267
    {"TuvkoDuringThatTimeYouShould.ogg", "in order to clear your ear of known pitches, perhaps doing some non-music related activity.", 24854, 24986},  // 268
    {"TuvkoOtherwiseAfterAFew.ogg", "Otherwise after a few successful notes you will most likely be using your relative pitch.", 24997, 25124},  // 269
    {"TuvkoOnTheOtherHand.ogg", "On the other hand, - as explained above - you really want to improve your relative pitch.", 25125, 25248},  // 270
    {"TuvkoSoBeImpatientAnd.ogg", "So, you are invited to be impatient in pursuing that goal.", 25249, 25346},  // 271
    {"TuvkoAbsolutePitchMayBecome.ogg", "Absolute pitch may become less important for you to acquire once you fully realize the advantages of relative pitch.", 25347, 25512},  // 272
    {"TuvkoIfYouTrainOnA.ogg", "If you train on a daily basis, with the Dererar Ezerar method", 25513, 25597},  // 273
    {"TuvkoWhichForcesYouTo.ogg", "which forces you to conceptualize the notes with your inner ear,", 25598, 25688},  // 274
    {"TuvkoYouMayGetAbsolute.ogg", "you may acquire absolute pitch, without specifically pursuing it.", 25689, 25790},  // 275
    {"TuvkoThisIsNotSurprising.ogg", "Not a surprising outcome, given that your skill in differentiating pitches becomes more and more precise.", 25791, 25930},  // 276
    {"TuvkoYouWillGetMoreSecure.ogg", "Consequently, you become more secure", 25931, 25994},  // 277
    {"TuvkoThatAParticularNoteLies.ogg", "that a particular note lies within the tolerance required to be assigned a particular name.", 25995, 26127},  // 278
    {"TuvkoBingo.ogg", "And Bam! Bingo!", 26128, 26175},  // 279
    {"TuvkoYouCanNameThe.ogg", "- you can name the note with confidence.", 26176, 26235},  // 280
    {"TuvkoAsAMusicianYouShould.ogg", "As a musician you should train your ear", 26236, 26290},  // 281
    {"TuvkoToGetAPreciseEar.ogg", "in order to attain precision, distinguishing between subtle frequency differences.", 26291, 26408},  // 282
    {"TuvkoHenceTheProgramAllows.ogg", "Hence the program allows you to train up to a precision of 7 cents.", 26409, 26531},  // 283
    {"TuvkoAFactAbsolutePitch.ogg", "A fact: absolute pitch is acquired most quickly in childhood:", 26532, 26630},  // 284
    {"TuvkoDuringThatTimeThe.ogg", "when we first listen to language", 26631, 26684},  // 285
    {"TuvkoAndAlsoStarts.ogg", "and begin to utter sounds.", 26685, 26727},  // 286
    {"TuvkoInThisWayThereIsAClose.ogg", "Thus, a close relationship lies between speaking and listening.", 26728, 26824},  // 287
    {"TuvkoOrMoreGeneralizedThe.ogg", "Or more specifically, the child learns to control the vocal cords by listening.", 26825, 26942},  // 288
    {"TuvkoThisIsWhatTheSingingMethod.ogg", "The Dererar Ezerar method also does this: it brings you back to a similar environment for learning.", 26943, 27080},  // 289
    {"TuvkoThisIsAlsoAReason.ogg", "That's why this method for improving your listening skills is more effective", 27081, 27177},  // 290
    {"TuvkoThanAnyNoteGuessing.ogg", "than any note-guessing game.", 27178, 27238},  // 291
    {"TuvkoAndAnotherTip.ogg", "One more tip if you strive for absolute pitch,", 27239, 27318},  // 292
    {"TuvkoUseScaleDegreeNumbers.ogg", "use scale-degree numbers for learning scales and doing warm-ups.", 27319, 27420},  // 293
    {"TuvkoScaleDegreeNumbersRepresent.ogg", "Scale-degree numbers represent the function of a note better", 27421, 27500},  // 294
    {"TuvkoThanSolfegeSyllables.ogg", "than solfege syllables.", 27501, 27553},  // 295
    {"TuvkoUseFixedDo.ogg", "Use the Fixed-Do system for ear training as it helps associate specific sounds to unvarying note-names.", 27554, 27718},  // 296
    {"TuvkoHaveFunWithTheProgramVMC.ogg", "Have fun with the program Velmaroc", 27719, 27789},  // 297
    {"TuvkoAndFindOutToWhich.ogg", "and find out how well and accurately you can remember the notes.", 27790, 27905},  // 298
    {"TuvkoChooseE4.wav", "E4,", 3352, 3368},  // 299
}};

const NarrationClip& narrationClip(int32_t number) {
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::instructions
