/*
 * Lists the 299 narration clips with their files and wordings, and turns that list at start-up
 * into a table which adds each clip's spoken words and its limits. The builder gathers the scripts
 * of seven states through pageScript and hands them, with the list, to buildNarrationTable, which
 * fills both the table and the strings that its words point into. This happens once, during static
 * initialization, and the result is constant afterwards. Lookups count from 1, while the arrays
 * count from 0. The script rows name clips by their place in the list, so inserting or moving an
 * entry changes what the pages play.
 */
#include "lessons/instructions/narration_table.h"

#include <string>
#include <vector>

#include "lessons/instructions/lesson.h"
#include "lessons/instructions/pages.h"

namespace vm::instructions {

namespace {

// The clips' files and what the teacher says in them: most say their row's
// balloon; those that say something else give their words (why, beside
// them); sounds say nothing. The mouse click is no row's clip: the options
// page's scripted clicks play it, and it cuts the words of the row it falls
// in, whose clip ends before the press. "Hmmm" and the ding-dong are cut by
// no row of this lesson (the ding-dong rings on across the exercise's answer
// page).
constexpr NarrationLine kNarrationLines[kNarrationCount] = {
    sound("TuvkoDingDong.ogg"),  // 1
    sound("TuvkoMouseClick.ogg"),  // 2
    sound("TuvkoHmmm.ogg"),  // 3
    saysBalloon("TuvkoAquireAbsolutePitchUsing.ogg"),  // 4
    saysBalloon("TuvkoTheLearningBoxIs.ogg"),  // 5
    saysBalloon("TuvkoWhereNativeWords.ogg"),  // 6
    saysBalloon("TuvkoAndOnTheOtherSide.ogg"),  // 7
    saysBalloon("TuvkoTheirTranslations.ogg"),  // 8
    sound("TuvkoFlipPage.ogg"),  // 9
    saysBalloon("TuvkoTheStudentTranslates.ogg"),  // 10
    saysBalloon("TuvkoAnyCardsThatHe.ogg"),  // 11
    saysBalloon("TuvkoAreMovedToThe.ogg"),  // 12
    saysBalloon("TuvkoIfTheStudentMakes.ogg"),  // 13
    saysBalloon("TuvkoTheCardStaysIn.ogg"),  // 14
    saysBalloon("TuvkoTheTaskIsTo.ogg"),  // 15
    saysBalloon("TuvkoToTheLastBin.ogg"),  // 16
    saysBalloon("TuvkoBecauseIncorrectly.ogg"),  // 17
    saysBalloon("TuvkoAreReturnedTo.ogg"),  // 18
    saysBalloon("TuvkoYouRepeatWords.ogg"),  // 19
    saysBalloon("TuvkoSinceTheIncorrectAnswers.ogg"),  // 20
    saysBalloon("TuvkoInsteadOfWords.ogg"),  // 21
    saysBalloon("TuvkoFirstYouSelectUpTo.ogg"),  // 22
    saysBalloon("TuvkoStartWithAFewNotes.ogg"),  // 23
    saysBalloon("TuvkoForThisDemoIWillChoose.ogg"),  // 24
    saysBalloon("TuvkoChooseC4.ogg"),  // 25
    saysBalloon("TuvkoChooseD4.ogg"),  // 26
    saysBalloon("TuvkoChooseAndF4.ogg"),  // 27
    says("TuvkoIWillAlsoSelectTrainings.ogg", "I will also select the"),  // 28: the option's quoted name goes unsaid
    saysBalloon("TuvkoSoYouCanSeeThePitch.ogg"),  // 29
    saysBalloon("TuvkoWhenDoneWithTheSelection.ogg"),  // 30
    says("TuvkoClickGoToStartTheExercise.ogg", "click to start the exercise."),  // 31: the button's quoted name goes unsaid
    saysBalloon("TuvkoWhenTheExerciseStartsThe.ogg"),  // 32
    saysBalloon("TuvkoDependingOnTheExercise.ogg"),  // 33
    says("TuvkoYouWillHitTheBullsEye.ogg", "you will hit the bull / /"),  // 34: the recording breaks off where the balloon goes on
    saysBalloon("TuvkoInOurDemoWeHaveSelected.ogg"),  // 35
    saysBalloon("TuvkoHereWeSeeOurSelected.ogg"),  // 36
    saysBalloon("TuvkoTheFirstNoteIsAlso.ogg"),  // 37
    saysBalloon("TuvkoAfterAMomentTuvkoWill.ogg"),  // 38
    saysBalloon("TuvkoToRememberTheSoundsMore.ogg"),  // 39
    saysBalloon("TuvkoThatIsDoReMi.ogg"),  // 40
    saysBalloon("TuvkoSoundDoReMi.ogg"),  // 41
    saysBalloon("TuvkoSinceForAbsolutePitchIt.ogg"),  // 42
    saysBalloon("TuvkoWeRecommendThatYouStart.ogg"),  // 43
    saysBalloon("TuvkoThisAllowsYouToAdjust.ogg"),  // 44
    saysBalloon("TuvkoEssentiallyYouWillPut.ogg"),  // 45
    saysBalloon("TuvkoInThisWayWhenTheActual.ogg"),  // 46
    saysBalloon("TuvkoYouAreNotHindered.ogg"),  // 47
    saysBalloon("TuvkoTheFirstPitchEvaluated.ogg"),  // 48
    saysBalloon("TuvkoSoIfYouStartTooHigh.ogg"),  // 49
    saysBalloon("TuvkoIfYouStartTooLowTheArrow.ogg"),  // 50
    saysBalloon("TuvkoAndIfYourSungPitch.ogg"),  // 51
    saysBalloon("TuvkoThisInitialExpression.ogg"),  // 52
    saysBalloon("TuvkoThatThisDirection.ogg"),  // 53
    saysBalloon("TuvkoAsLongAsYouStay.ogg"),  // 54
    saysBalloon("TuvkoTheArrowWillGoStraight.ogg"),  // 55
    saysBalloon("TuvkoIfYouMissThatGoal.ogg"),  // 56
    saysBalloon("TuvkoTheArrowWillMoveAway.ogg"),  // 57
    saysBalloon("TuvkoYouCannotBring.ogg"),  // 58
    saysBalloon("TuvkoByChangingYourPitchTo.ogg"),  // 59
    saysBalloon("TuvkoBecauseTheArrowLine.ogg"),  // 60
    saysBalloon("TuvkoToSeeTheDeviationFrom.ogg"),  // 61
    says("TuvkoKeepInMindThatThePitchline.ogg", "Keep in mind that the realtime pitch line is only shown in ."),  // 62: the option's quoted name goes unsaid
    saysBalloon("TuvkoNowItIsYourTurn.ogg"),  // 63
    saysBalloon("TuvkoDoNotWorryIfYouCannot.ogg"),  // 64
    saysBalloon("TuvkoInTheExercisesOfThisMethod.ogg"),  // 65
    saysBalloon("TuvkoOkayLetUsGo1.ogg"),  // 66
    saysBalloon("TuvkoDidYouNoticeThatAfterTheFailure.ogg"),  // 67
    saysBalloon("TuvkoDidYouNoticeThatAfterTheSuccessful.ogg"),  // 68
    saysBalloon("TuvkoIfYouStayWithinTheLimits.ogg"),  // 69
    saysBalloon("TuvkoInCaseOfAFailureAFailure.ogg"),  // 70
    saysBalloon("TuvkoInTheFirstLesson.ogg"),  // 71
    saysBalloon("TuvkoAllowingYouToBeMore.ogg"),  // 72
    saysBalloon("TuvkoWithThisLarger.ogg"),  // 73
    saysBalloon("TuvkoThisWillShowYouThat.ogg"),  // 74
    saysBalloon("TuvkoToSingFromTheAural.ogg"),  // 75
    saysBalloon("TuvkoByRelaxingAnd.ogg"),  // 76
    saysBalloon("TuvkoHowYouPlaced.ogg"),  // 77
    saysBalloon("TuvkoWhenYouWereCorrect.ogg"),  // 78
    saysBalloon("TuvkoYouWillRepeatTheSame.ogg"),  // 79
    saysBalloon("TuvkoAndGetAHitOrNearHit.ogg"),  // 80
    saysBalloon("TuvkoTheLargeToleranceAllowed.ogg"),  // 81
    saysBalloon("TuvkoNotesAccepted.ogg"),  // 82
    saysBalloon("TuvkoTheGoalIsToGetAll.ogg"),  // 83
    saysBalloon("TuvkoConfused.ogg"),  // 84
    saysBalloon("TuvkoYouMightAskWhyANote.ogg"),  // 85
    saysBalloon("TuvkoSimplyToShowYouThat.ogg"),  // 86
    saysBalloon("TuvkoOrInThisCaseNear.ogg"),  // 87
    saysBalloon("TuvkoANoteFromYourAural.ogg"),  // 88
    saysBalloon("TuvkoIfYouSucceedToRememberTheNotes.ogg"),  // 89
    saysBalloon("TuvkoYouMoveOnToAMore.ogg"),  // 90
    saysBalloon("TuvkoLesson2Still.ogg"),  // 91
    saysBalloon("TuvkoHoweverInEachLessonYou.ogg"),  // 92
    saysBalloon("TuvkoDuringThisProcess.ogg"),  // 93
    saysBalloon("TuvkoYouWillDiscoverThatFor.ogg"),  // 94
    saysBalloon("TuvkoYouHaveLessProblems.ogg"),  // 95
    saysBalloon("TuvkoTheLearningBoxHelpsYouTo.ogg"),  // 96
    saysBalloon("TuvkoAtTheSameTimeYour.ogg"),  // 97
    saysBalloon("TuvkoNewTechniquesAndTricks.ogg"),  // 98
    saysBalloon("TuvkoYourAbilityToImagineA.ogg"),  // 99
    saysBalloon("TuvkoWhenYouHaveReachedThe.ogg"),  // 100
    saysBalloon("TuvkoGoToTheNextLevel.ogg"),  // 101
    saysBalloon("TuvkoToAquireAbsolutePitchYouHaveToDo.ogg"),  // 102
    saysBalloon("TuvkoSinceSingingAllowsAll.ogg"),  // 103
    saysBalloon("TuvkoThisWillForceYouTo.ogg"),  // 104
    saysBalloon("TuvkoIfYouCanHitAllTheNotes.ogg"),  // 105
    saysBalloon("TuvkoThenYouAreAProfessional.ogg"),  // 106
    saysBalloon("TuvkoToGetSuchGoodResults.ogg"),  // 107
    saysBalloon("TuvkoHoweverAPrecisionOf33.ogg"),  // 108
    saysBalloon("TuvkoAndAttainableWithout.ogg"),  // 109
    saysBalloon("TuvkoIfYouReachThatGoalYou.ogg"),  // 110
    saysBalloon("TuvkoThatYouHaveAbsolute.ogg"),  // 111
    saysBalloon("TuvkoYouEvenKnowToWhich.ogg"),  // 112
    saysBalloon("TuvkoMostLikelyYouDoNotHave.ogg"),  // 113
    saysBalloon("TuvkoThereforeWeHaveCreated.ogg"),  // 114
    saysBalloon("TuvkoInWhichYouHaveOnly.ogg"),  // 115
    saysBalloon("TuvkoThereIsNoSinging.ogg"),  // 116
    saysBalloon("TuvkoHoweverTheOctaveAnchorPitches.ogg"),  // 117
    saysBalloon("TuvkoThanTheSingingMethod.ogg"),  // 118
    saysBalloon("TuvkoWithTheSingingMethodYouHave.ogg"),  // 119
    saysBalloon("TuvkoWithYourInnerEar.ogg"),  // 120
    saysBalloon("TuvkoTheExerciseRecognizeThe.ogg"),  // 121
    says("TuvkoHasAlsoATrainingsMode.ogg", "has also a ."),  // 122: the option's quoted name goes unsaid
    saysBalloon("TuvkoAsABeginnerYouShould.ogg"),  // 123
    saysBalloon("TuvkoInCustomaryTests.ogg"),  // 124
    saysBalloon("TuvkoIfYouHaveHadLittle.ogg"),  // 125
    saysBalloon("TuvkoYouWouldLikelyFail.ogg"),  // 126
    saysBalloon("TuvkoTherforeYouCanExcludeSingle.ogg"),  // 127
    saysBalloon("TuvkoForExampleCSharp4.ogg"),  // 128
    saysBalloon("TuvkoOrEvenBetterAsAStarter.ogg"),  // 129
    saysBalloon("TuvkoInOurFirstTestWeWill.ogg"),  // 130
    saysBalloon("TuvkoThatIsWeSelect.ogg"),  // 131
    saysBalloon("TuvkoSelectC2.ogg"),  // 132
    saysBalloon("TuvkoSelectC3.ogg"),  // 133
    saysBalloon("TuvkoSelectC4.ogg"),  // 134
    saysBalloon("TuvkoSelectC5.ogg"),  // 135
    saysBalloon("TuvkoSelectAndC6.ogg"),  // 136
    saysBalloon("TuvkoWithTheseSettings.ogg"),  // 137
    saysBalloon("TuvkoYouShouldVeryFast.ogg"),  // 138
    saysBalloon("TuvkoSinceTheyArePretty.ogg"),  // 139
    saysBalloon("TuvkoOkayLetUsLookHow.ogg"),  // 140
    saysBalloon("TuvkoALessonPresentsYouWith.ogg"),  // 141
    saysBalloon("TuvkoIfYouRestartALesson.ogg"),  // 142
    saysBalloon("TuvkoEachNoteContainsACounter.ogg"),  // 143
    saysBalloon("TuvkoThisCounterTellsYou.ogg"),  // 144
    saysBalloon("TuvkoSimilarToTheLearningBox.ogg"),  // 145
    saysBalloon("TuvkoIfYouMakeAnError1.ogg"),  // 146
    saysBalloon("TuvkoIfYouHaveIdentified.ogg"),  // 147
    saysBalloon("TuvkoInThisWayIfYouReach35.ogg"),  // 148
    says("TuvkoYouHaveReached.ogg", "you have reached the maximum number of points possible."),  // 149: the sum in brackets goes unsaid
    saysBalloon("TuvkoNowItIsYourTurnClickOnTheNote.ogg"),  // 150
    saysBalloon("TuvkoRememberThatIfTomoprrow.ogg"),  // 151
    saysBalloon("TuvkoYouWillProbablyMiss.ogg"),  // 152
    saysBalloon("TuvkoButAfterThatYouWill.ogg"),  // 153
    saysBalloon("TuvkoThisIsBecauseYourBrainHas.ogg"),  // 154
    saysBalloon("TuvkoTheBrainWillGiveYouTheCorrect.ogg"),  // 155
    saysBalloon("TuvkoThenSingTheNote.ogg"),  // 156
    saysBalloon("TuvkoLetMeDemonstrateRelative.ogg"),  // 157
    sound("SilentNightC4.ogg"),  // 158
    sound("SilentNightG4.ogg"),  // 159
    saysBalloon("TuvkoCanYouRecognizeThe.ogg"),  // 160
    saysBalloon("TuvkoICanSaveliAssume.ogg"),  // 161
    saysBalloon("TuvkoTheMelodyIsRecognizedAs.ogg"),  // 162
    says("TuvkoSilentNightFrom.ogg", "Silent Night"),  // 163: the carol's name alone
    saysBalloon("TuvkoListenAgainTo.ogg"),  // 164
    saysBalloon("TuvkoHmmThereIsSomething.ogg"),  // 165
    says("TuvkoButYouWouldStill.ogg", "Would you say the melody is still ?"),  // 166: the song's quoted name goes unsaid
    saysBalloon("TuvkoTheOnlyDifferenceIs.ogg"),  // 167
    saysBalloon("TuvkoTheSecondSampleStarts.ogg"),  // 168
    saysBalloon("TuvkoInBothCasesYouCould.ogg"),  // 169
    saysBalloon("TuvkoThisIsBecauseTheNotesAfter.ogg"),  // 170
    saysBalloon("TuvkoHaveTheSameRelative.ogg"),  // 171
    saysBalloon("TuvkoRespectivlyToThe.ogg"),  // 172
    saysBalloon("TuvkoTheRedNumbersShowing.ogg"),  // 173
    saysBalloon("TuvkoNoComplexMathWasRequired.ogg"),  // 174
    saysBalloon("TuvkoWhichProvesThatYourBrain.ogg"),  // 175
    saysBalloon("TuvkoTheAbsolutePitchesOf.ogg"),  // 176
    saysBalloon("TuvkoInTheRecognitionProcessOf.ogg"),  // 177
    saysBalloon("TuvkoWhereIsTheCrux.ogg"),  // 178
    saysBalloon("TuvkoTheMainProblemIsThat.ogg"),  // 179
    saysBalloon("TuvkoThatMostLikely.ogg"),  // 180
    saysBalloon("TuvkoThatIsYouWillImprove.ogg"),  // 181
    saysBalloon("TuvkoWhichIsPerfect.ogg"),  // 182
    saysBalloon("TuvkoBecauseAsWePointedOut.ogg"),  // 183
    saysBalloon("TuvkoRelativePitchIsMore.ogg"),  // 184
    saysBalloon("TuvkoForExampleIfAnOutOfTune.ogg"),  // 185
    saysBalloon("TuvkoYouShouldTuneYour.ogg"),  // 186
    saysBalloon("TuvkoOtherwiseTheCombinedSounds.ogg"),  // 187
    saysBalloon("TuvkoThisPreferenceOfHarmony.ogg"),  // 188
    saysBalloon("TuvkoWhyInTheWesternWorld.ogg"),  // 189
    saysBalloon("TuvkoOurIntelligentBrain.ogg"),  // 190
    saysBalloon("TuvkoUnlessAsAChild.ogg"),  // 191
    saysBalloon("TuvkoOrMusicalTraining.ogg"),  // 192
    saysBalloon("TuvkoThereIsNothingRewardingIn.ogg"),  // 193
    saysBalloon("TuvkoAbsolutePitchIsNothingMore.ogg"),  // 194
    saysBalloon("TuvkoForExampleTheFrequency440.ogg"),  // 195
    saysBalloon("TuvkoInContrastRelativePitch.ogg"),  // 196
    saysBalloon("TuvkoYouBrainLikesToGeneralize.ogg"),  // 197
    saysBalloon("TuvkoForExampleWhenYouAre.ogg"),  // 198
    saysBalloon("TuvkoInWhichYouWillGeneralize.ogg"),  // 199
    saysBalloon("TuvkoThatIsYouProbablyWill.ogg"),  // 200
    saysBalloon("TuvkoInsteadOfMyBrotherWent.ogg"),  // 201
    saysBalloon("TuvkoTheBrainHasToLearn.ogg"),  // 202
    saysBalloon("TuvkoRelativePitchIsAGeneral.ogg"),  // 203
    saysBalloon("TuvkoTheStartingFrequencyInFact.ogg"),  // 204
    saysBalloon("TuvkoWhichHarmonizeWith.ogg"),  // 205
    saysBalloon("TuvkoToBeAbleToDetectA.ogg"),  // 206
    saysBalloon("TuvkoIsJustAnAssignment.ogg"),  // 207
    saysBalloon("TuvkoNothingMoreCan.ogg"),  // 208
    saysBalloon("TuvkoThereIsNoRelationToOther.ogg"),  // 209
    saysBalloon("TuvkoItIsAnIsolated.ogg"),  // 210
    saysBalloon("TuvkoLetUsAssumeYouCanDetect.ogg"),  // 211
    saysBalloon("TuvkoThenThereIsNoNeed.ogg"),  // 212
    saysBalloon("TuvkoYouCouldAnswerQuestions.ogg"),  // 213
    saysBalloon("TuvkoWhenYouHearASound.ogg"),  // 214
    saysBalloon("TuvkoAndThenAnotherWhich.ogg"),  // 215
    saysBalloon("TuvkoThenIfYouCanDifferentiate.ogg"),  // 216
    saysBalloon("TuvkoIfTheyAreAnHour.ogg"),  // 217
    saysBalloon("TuvkoCongratulationsVeryGood.ogg"),  // 218
    saysBalloon("TuvkoAPersonWithAbsolutePitch.ogg"),  // 219
    saysBalloon("TuvkoItSoundsLikeAC6.ogg"),  // 220
    saysBalloon("TuvkoEvenSoTheExact.ogg"),  // 221
    saysBalloon("TuvkoInTheEqualTempered.ogg"),  // 222
    saysBalloon("TuvkoForC6Is.ogg"),  // 223
    saysBalloon("TuvkoSoTheAssignmentProcess.ogg"),  // 224
    saysBalloon("TuvkoButGoodEnoughFor.ogg"),  // 225
    saysBalloon("TuvkoHowEverEarTrainingTo.ogg"),  // 226
    saysBalloon("TuvkoLetUsAssumeAFlute.ogg"),  // 227
    saysBalloon("TuvkoWhichYouShouldAccompany.ogg"),  // 228
    saysBalloon("TuvkoUnfortunatelyItIsAVery.ogg"),  // 229
    saysBalloon("TuvkoTheIncreaseOfTheAir.ogg"),  // 230
    says("TuvkoTheFluteIsTunedFor.ogg", "The flute is tuned for normal room temperature, about 21 degrees."),  // 231: the teacher words the temperature his own way
    saysBalloon("TuvkoTheLengthExpansionThrough.ogg"),  // 232
    saysBalloon("TuvkoButNotEnough.ogg"),  // 233
    saysBalloon("TuvkoThereforeThePipe.ogg"),  // 234
    saysBalloon("TuvkoToAlittleBitHigher.ogg"),  // 235
    saysBalloon("TuvkoATemperatureIncreaseOf.ogg"),  // 236
    saysBalloon("TuvkoTheHighTemperatureAlters.ogg"),  // 237
    saysBalloon("TuvkoSoThatTheNotesStill.ogg"),  // 238
    saysBalloon("TuvkoIfYourEarIsTrained.ogg"),  // 239
    saysBalloon("TuvkoAndYouRecognizeSuch.ogg"),  // 240
    saysBalloon("TuvkoYouShouldTuneYourGuitar.ogg"),  // 241
    saysBalloon("TuvkoInThisWayYourGuitar.ogg"),  // 242
    saysBalloon("TuvkoItDoesNotMakeSense.ogg"),  // 243
    saysBalloon("TuvkoItIsMoreImportantToHarmonize.ogg"),  // 244
    saysBalloon("TuvkoThanToHaveAnIsolated.ogg"),  // 245
    saysBalloon("TuvkoOfCourseItWill.ogg"),  // 246
    saysBalloon("TuvkoHoweverToBeInPerfect.ogg"),  // 247
    saysBalloon("TuvkoWillSoundAwsome.ogg"),  // 248
    saysBalloon("TuvkoComingBackToOurEar.ogg"),  // 249
    saysBalloon("TuvkoSoonerOrLaterYou.ogg"),  // 250
    saysBalloon("TuvkoThatYouCanCarryThese.ogg"),  // 251
    saysBalloon("TuvkoOrEvenLonger.ogg"),  // 252
    saysBalloon("TuvkoIfYouAreSuccessfulWith.ogg"),  // 253
    saysBalloon("TuvkoThenYouCanSayYou.ogg"),  // 254
    saysBalloon("TuvkoAlbeitWithAnInaccuracyOf1200.ogg"),  // 255
    saysBalloon("TuvkoThatIsYouCanRecognize.ogg"),  // 256
    saysBalloon("TuvkoIfTheyArePlayedCorrectly.ogg"),  // 257
    saysBalloon("TuvkoYouCanNowStartAdding.ogg"),  // 258
    saysBalloon("TuvkoAndSlowlyImprove.ogg"),  // 259
    saysBalloon("TuvkoRememberItIsNotAbsolutePitch.ogg"),  // 260
    saysBalloon("TuvkoItIsEarTrainingTo.ogg"),  // 261
    saysBalloon("TuvkoHoweverToSetTheGoal.ogg"),  // 262
    saysBalloon("TuvkoHelpsYouToTrack.ogg"),  // 263
    saysBalloon("TuvkoEvenSoTheProgramAllows.ogg"),  // 264
    saysBalloon("TuvkoYouWillDoMostOfTheTime.ogg"),  // 265
    saysBalloon("TuvkoToDoAbsolutePitchTraining.ogg"),  // 266
    saysBalloon("TuvkoSinceYouHaveToTurnOff.ogg"),  // 267
    saysBalloon("TuvkoDuringThatTimeYouShould.ogg"),  // 268
    saysBalloon("TuvkoOtherwiseAfterAFew.ogg"),  // 269
    saysBalloon("TuvkoOnTheOtherHand.ogg"),  // 270
    saysBalloon("TuvkoSoBeImpatientAnd.ogg"),  // 271
    saysBalloon("TuvkoAbsolutePitchMayBecome.ogg"),  // 272
    saysBalloon("TuvkoIfYouTrainOnA.ogg"),  // 273
    saysBalloon("TuvkoWhichForcesYouTo.ogg"),  // 274
    saysBalloon("TuvkoYouMayGetAbsolute.ogg"),  // 275
    saysBalloon("TuvkoThisIsNotSurprising.ogg"),  // 276
    saysBalloon("TuvkoYouWillGetMoreSecure.ogg"),  // 277
    saysBalloon("TuvkoThatAParticularNoteLies.ogg"),  // 278
    saysBalloon("TuvkoBingo.ogg"),  // 279
    saysBalloon("TuvkoYouCanNameThe.ogg"),  // 280
    saysBalloon("TuvkoAsAMusicianYouShould.ogg"),  // 281
    saysBalloon("TuvkoToGetAPreciseEar.ogg"),  // 282
    saysBalloon("TuvkoHenceTheProgramAllows.ogg"),  // 283
    saysBalloon("TuvkoAFactAbsolutePitch.ogg"),  // 284
    saysBalloon("TuvkoDuringThatTimeThe.ogg"),  // 285
    saysBalloon("TuvkoAndAlsoStarts.ogg"),  // 286
    saysBalloon("TuvkoInThisWayThereIsAClose.ogg"),  // 287
    saysBalloon("TuvkoOrMoreGeneralizedThe.ogg"),  // 288
    saysBalloon("TuvkoThisIsWhatTheSingingMethod.ogg"),  // 289
    saysBalloon("TuvkoThisIsAlsoAReason.ogg"),  // 290
    saysBalloon("TuvkoThanAnyNoteGuessing.ogg"),  // 291
    saysBalloon("TuvkoAndAnotherTip.ogg"),  // 292
    saysBalloon("TuvkoUseScaleDegreeNumbers.ogg"),  // 293
    saysBalloon("TuvkoScaleDegreeNumbersRepresent.ogg"),  // 294
    saysBalloon("TuvkoThanSolfegeSyllables.ogg"),  // 295
    saysBalloon("TuvkoUseFixedDo.ogg"),  // 296
    saysBalloon("TuvkoHaveFunWithTheProgramVMC.ogg"),  // 297
    saysBalloon("TuvkoAndFindOutToWhich.ogg"),  // 298
    saysBalloon("TuvkoChooseE4.wav"),  // 299
};

// The pages that play clips from their rows.
constexpr int32_t kNarratedStates[] = {welcome,          selectNotesToSing, introSingExerciseIntro, singExerciseFeedBack,
                                       introGuessExercise, relativePitchIsMoreImportant, relativePitchToTheCent};

}  // namespace

// Each clip's words and its limits from the rows of the pages that play
// it: a clip that more than one row plays gets the shortest.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    // The braces value-initialize all 299 elements, so the builder starts from a defined state and
    // not from leftover memory. The array is a local that is returned by value, so nothing may
    // keep the address of one of its elements. The finished elements are reached through
    // narrationClips or narrationClip.
    std::array<NarrationClip, kNarrationCount> clips{};
    // Holds one script for each narrated state, a pair of rows and events, in the order of
    // kNarratedStates. The vector is gone when the lambda returns, so the finished table must not
    // point at its elements. The row tables that pages.cpp puts into its scripts are static and
    // stay.
    std::vector<NarratedScript> pages;
    // A state left out of kNarratedStates adds no rows, so a clip played only there would get
    // neither balloon words nor a limit; a new page with speech has to be entered in that list as
    // well as in pageScript. The state demoExercisePart1 has a script too, but its single row
    // plays narration 0 and so has nothing to add. This loop runs before main, possibly before
    // other files' run-time initializers. The rows and events in pages.cpp are constexpr and
    // therefore ready by then; a script table filled at run time might still be empty here.
    for (int32_t state : kNarratedStates) pages.push_back(pageScript(state));
    // The words of the clips that say their balloon, joined from its lines,
    // which the clips' words point into: made with the table, they outlive it.
    static std::array<std::string, kNarrationCount> balloonWords;
    buildNarrationTable(clips, balloonWords, kNarrationLines, pages, nullptr);
    // Handing the array out by value does not disturb the words, because they point into the
    // static strings and not into the array itself. The table is filled by code at start-up,
    // though, and the order of such initializers between source files is not fixed. Until this
    // lambda has run, narrationClips holds only zeros, so another file's static initializer must
    // not read it; from main on it is complete.
    return clips;
}();

// The span covers the whole constexpr list, so it stays valid for the life of the program and can
// be read even while other statics are still being initialized, unlike narrationClips. Element 0
// is narration 1. An entry shows only what the list itself says; for a clip marked saysBalloon the
// words are found in narrationClips, after the rows have been joined in.
std::span<const NarrationLine> narrationLines() { return kNarrationLines; }

// Expects a number from 1 to 299. Script rows also carry values in their narration field that name
// no clip, such as 0 for a row without speech and kStopOnly, so a caller that takes the number
// from a row has to sort those out before asking. The reference is to the table's own element and
// stays valid while the program runs.
const NarrationClip& narrationClip(int32_t number) {
    // Number 158 gives element 157, SilentNightC4.ogg, and 299 gives the last element, 298. The
    // index is not checked: 0 would become -1 and, after the cast, a huge unsigned index far
    // outside the array. The subtraction is done before the cast, while the value is still signed.
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::instructions
