/*
 * Holds the absolute-pitch lesson's narration: a hand-written list of sound files, with the spoken
 * words where a balloon can't supply them, is joined at startup with the pages' scripts to make
 * the finished clips. Data runs one way, from kNarrationLines and the scripts through
 * buildNarrationTable into narrationClips, which is constant from then on. Callers look a clip up
 * by number with narrationClip, while narrationLines hands out the raw list. Position alone ties a
 * number to its file, so a line inserted or removed in the middle shifts the numbers after it, and
 * the constants and batches that name them must follow.
 */
#include "lessons/absolute_pitch/narration_table.h"

#include "lessons/absolute_pitch/script.h"

namespace vm::absolute_pitch {

namespace {

// The clips' files, narration k as element k - 1: most say the balloon of
// the row that first plays them; the rest give their words, where the
// balloon's signs and brackets would be read out or a clip has no balloon
// (the note names, the octave numbers, the criteria read aloud). Clips 22
// and 35 are loaded but never played.
constexpr std::array<NarrationLine, kNarrationCount> kNarrationLines{{
    sound("TuvkoDingDong.ogg"),  // 1
    saysBalloon("TuvkoIAmTuvko.ogg"),  // 2
    saysBalloon("TuvkoDidYouKnowThat.ogg"),  // 3
    saysBalloon("TuvkoLetMeDemonstrateIt.ogg"),  // 4
    saysBalloon("TuvkoIfYouSingFromTime.ogg"),  // 5
    saysBalloon("TuvkoTheNoteOnTheBottom.ogg"),  // 6
    saysBalloon("TuvkoWillGoUpAndDown.ogg"),  // 7
    saysBalloon("TuvkoHumAnyNoteYouFeel.ogg"),  // 8
    says("TuvkoWatchTheNoteYouSing.ogg", "Watch the note you sing on the staff and try to hold it in one place for a short time, at least 1.5 seconds."),  // 9
    saysBalloon("TuvkoWhenTheMicrophoneAppears.ogg"),  // 10
    saysBalloon("TuvkoBeginHummingYourNote.ogg"),  // 11
    saysBalloon("TuvkoOkayInOrderToContinue.ogg"),  // 12
    says("TuvkoLetUsAssumeYou.ogg", "let's assume you hummed the note C sharp 4."),  // 13
    saysBalloon("TuvkoICouldNotDetermineAPitch.ogg"),  // 14
    says("TuvkoHumAgain.ogg", "Hum again, keep the pitch stable for at least 1.5 seconds."),  // 15
    saysBalloon("TuvkoOkayLetUsMoveTheNote.ogg"),  // 16
    saysBalloon("TuvkoToTheLeftSide.ogg"),  // 17
    saysBalloon("TuvkoNowHumTheSameNote.ogg"),  // 18
    saysBalloon("TuvkoAsASingerYou.ogg"),  // 19
    saysBalloon("TuvkoOkayItIsYourTurn.ogg"),  // 20
    saysBalloon("TuvkoOkayLetUsAssumeYouHummedTheNoteAgain.ogg"),  // 21
    says("TuvkoSoWeCanContinue1.ogg", "So we can continue."),  // 22
    saysBalloon("TuvkoTryToHumAgainTakeANote.ogg"),  // 23
    saysBalloon("TuvkoOkayLetUsCompareTheTwoNotes.ogg"),  // 24
    saysBalloon("TuvkoVeryGood1.ogg"),  // 25
    saysBalloon("TuvkoUnfortunatelyYouDidNotSingTheSame.ogg"),  // 26
    saysBalloon("TuvkoTryAgainAndTry.ogg"),  // 27
    saysBalloon("TuvkoChooseANoteYouCan.ogg"),  // 28
    saysBalloon("TuvkoIDidLetYouRepeat.ogg"),  // 29
    saysBalloon("TuvkoSinceConsistencyIs.ogg"),  // 30
    saysBalloon("TuvkoIRecognizedYourInitial.ogg"),  // 31
    saysBalloon("TuvkoNowInsteadOfAsking.ogg"),  // 32
    saysBalloon("TuvkoIAskYouToHum.ogg"),  // 33
    saysBalloon("TuvkoStartHummingThe.ogg"),  // 34
    says("TuvkoOkayLetUsAssumeYou.ogg", "Okay, let's assume you hummed the written note."),  // 35
    saysBalloon("TuvkoOneOfTheCriteria.ogg"),  // 36
    says("TuvkoAccuratelySingANamed.ogg", "Accurately sing a named pitch without an external reference."),  // 37
    saysBalloon("TuvkoHmmMaybeItWas.ogg"),  // 38
    saysBalloon("TuvkoLetUsDoTheComparisson.ogg"),  // 39
    saysBalloon("TuvkoInsteadOfYourInitially.ogg"),  // 40
    saysBalloon("TuvkoYouWereClosest.ogg"),  // 41
    saysBalloon("TuvkoYouHavePartiallyAbsolute.ogg"),  // 42
    saysBalloon("TuvkoNowIWillUseTheOfficial.ogg"),  // 43
    saysBalloon("TuvkoThatMeansANoteWillAlways.ogg"),  // 44
    saysBalloon("TuvkoOnALine.ogg"),  // 45
    saysBalloon("TuvkoOrInASpace.ogg"),  // 46
    saysBalloon("TuvkoButNotSomewhere.ogg"),  // 47
    says("TuvkoInAdditionToTheOfficial.ogg", "In addition to the standard notation, I will put a red dot where the defined pitch or frequency for that note is located."),  // 48
    saysBalloon("TuvkoNowIMakeAGreenLine.ogg"),  // 49
    saysBalloon("TuvkoWhichStillHasTheRed.ogg"),  // 50
    saysBalloon("TuvkoThatIsYourNoteIs.ogg"),  // 51
    saysBalloon("TuvkoIWillNowMakeABlue.ogg"),  // 52
    saysBalloon("TuvkoInThisWayWeCanSeeHowMuchYour.ogg"),  // 53
    saysBalloon("TuvkoIfTheLinesMeetExactly.ogg"),  // 54
    saysBalloon("TuvkoInOurMusicSystemTheDeviation.ogg"),  // 55
    saysBalloon("TuvkoADeviationOf100.ogg"),  // 56
    saysBalloon("TuvkoAHalfStepOrSemitone.ogg"),  // 57
    saysBalloon("TuvkoOrTheSmallestDistanceBetweenTwo.ogg"),  // 58
    saysBalloon("TuvkoHereIsYourDeviation.ogg"),  // 59
    saysBalloon("TuvkoDoNotWorryIfYou.ogg"),  // 60
    saysBalloon("TuvkoMoreImportantIsConsistancy.ogg"),  // 61
    says("TuvkoIfYouAreAbleToReproduce.ogg", "If you are able to reproduce one sound consistently, that is, to sing the same pitch without external reference,"),  // 62
    saysBalloon("TuvkoYouCanUseThisPitch.ogg"),  // 63
    says("TuvkoOtherCriteriaForAbsolute.ogg", "Other criteria for defining whether one has absolute pitch, as listed in Wikipedia, are:"),  // 64
    says("TuvkoIdentifyByNameIndividual.ogg", "Identify by name individual pitches, for example A, B, C, played on various instruments."),  // 65
    says("TuvkoNameTheKeyOfAGivenPiece.ogg", "Name the key of a given piece of tonal music just by listening, without reference to an external tone."),  // 66
    says("TuvkoIdentifyAndNameAll.ogg", "Identify and name all the tones of a given chord or other tonal mass."),  // 67
    says("TuvkoNameThePitchesOfCommon.ogg", "Name the pitches of common everyday sounds, such as car horns and alarms."),  // 68
    saysBalloon("TuvkoPrettyAmbitious.ogg"),  // 69
    saysBalloon("TuvkoOfCourseYouFulfolled.ogg"),  // 70
    saysBalloon("TuvkoNeverthelessItIsAGood.ogg"),  // 71
    saysBalloon("TuvkoHoweverIfIAskYouTomorrow.ogg"),  // 72
    says("TuvkoYouWillProbaly.ogg", "You will probably not hum exactly the same note."),  // 73
    saysBalloon("TuvkoBecauseYouAreInADifferent.ogg"),  // 74
    saysBalloon("TuvkoAndYourVoiceMuscles.ogg"),  // 75
    saysBalloon("TuvkoYetTheNoteStillWill.ogg"),  // 76
    saysBalloon("TuvkoThisHitOrNearHit.ogg"),  // 77
    saysBalloon("TuvkoIfYouCanSing.ogg"),  // 78
    saysBalloon("TuvkoItGetsEasyToFulfill.ogg"),  // 79
    saysBalloon("TuvkoTheMoreComplexTasks.ogg"),  // 80
    saysBalloon("TuvkoOrNameTheTonesOf.ogg"),  // 81
    saysBalloon("TuvkoAreAllBasedOn.ogg"),  // 82
    saysBalloon("TuvkoSingingAPitchAccuratelyInvolves.ogg"),  // 83
    saysBalloon("TuvkoToSolvrTheMoreComplexTasks.ogg"),  // 84
    says("TuvkoInAdditionToTheImportant.ogg", "in addition to the important listening skill,"),  // 85
    saysBalloon("TuvkoTheKnowledgeOfMusic.ogg"),  // 86
    saysBalloon("TuvkoHoweverItIsEasierToFeel.ogg"),  // 87
    saysBalloon("TuvkoAsYouGoDeeper.ogg"),  // 88
    saysBalloon("TuvkoFinallyYouWillStart.ogg"),  // 89
    saysBalloon("TuvkoThatIsThePointWhere.ogg"),  // 90
    saysBalloon("TuvkoAsYouCanSeeYou.ogg"),  // 91
    saysBalloon("TuvkoSoAsASingerYouCan.ogg"),  // 92
    saysBalloon("TuvkoByMakingYourNearHits.ogg"),  // 93
    saysBalloon("TuvkoThatIsYouSouldTrain.ogg"),  // 94
    saysBalloon("TuvkoInThisWayYouCanAlways.ogg"),  // 95
    saysBalloon("TuvkoOverAndOverAgain.ogg"),  // 96
    saysBalloon("TuvkoThisActionWillAutomatically.ogg"),  // 97
    saysBalloon("TuvkoSinceTheBrainWillCompare.ogg"),  // 98
    saysBalloon("TuvkoIfThatSoundsMore.ogg"),  // 99
    saysBalloon("TuvkoYesItIsAConcentrated.ogg"),  // 100
    saysBalloon("TuvkoWhixhAllowsYouToControl.ogg"),  // 101
    saysBalloon("TuvkoLikeAnyProfessionalSports.ogg"),  // 102
    saysBalloon("TuvkoToGetTheBestResults.ogg"),  // 103
    saysBalloon("TuvkoYouHaveToRemember.ogg"),  // 104
    saysBalloon("TuvkoTheStateOfYourMuscels.ogg"),  // 105
    says("TuvkoHowToImproveYourAural.ogg", "Lesson 2, Instructions, will explain how you can improve your aural memory using the Dererar Ezerar method."),  // 106
    saysBalloon("TuvkoButWhatIfITell.ogg"),  // 107
    saysBalloon("TuvkoLetMeProveIt.ogg"),  // 108
    saysBalloon("TuvkoAbsolutePitchIsRelated.ogg"),  // 109
    says("TuvkoOurWesternMusicUses.ogg", "Western music uses the equal-tempered system, organized on a scale that divides an octave, a pattern of 8 pitches, into 12, equally measured, half steps."),  // 110
    says("TuvkoNoteThatEveryHalfStep.ogg", "Thus every half step is one twelfth of an octave."),  // 111
    says("TuvkoButThereAreManyOther.ogg", "However, there are many other tuning systems besides the equal-tempered, 12 tone system:"),  // 112
    says("TuvkoForExampleWikipedia.ogg", "For example, Wikipedia lists, among other systems, the following three tonal, equal-tempered systems:"),  // 113
    says("TuvkoNineTeenTwentyFour.ogg", "19, 24, or 31 tone equal temperament."),  // 114
    saysBalloon("TuvkoThatIsTheOctave.ogg"),  // 115
    says("TuvkoForExampleA19.ogg", "So, a 19 tone, equal-temperament scale would look like this:"),  // 116
    saysBalloon("TuvkoNoticeThatTherAreNow.ogg"),  // 117
    saysBalloon("TuvkoOrFlatted.ogg"),  // 118
    saysBalloon("TuvkoAndSharpedNotes.ogg"),  // 119
    saysBalloon("TuvkoInAdditionAnotherInterval.ogg"),  // 120
    saysBalloon("TuvkoSoLetMeIntroduce.ogg"),  // 121
    saysBalloon("TuvkoTheTwoNoteSystem.ogg"),  // 122
    saysBalloon("TuvkoActuallyItIsAOneTone.ogg"),  // 123
    saysBalloon("TuvkoWeWillWorkWith.ogg"),  // 124
    saysBalloon("TuvkoALowNoteAnd.ogg"),  // 125
    saysBalloon("TuvkoToDepictTheNotes.ogg"),  // 126
    saysBalloon("TuvkoWeAreUsedTo.ogg"),  // 127
    saysBalloon("TuvkoButWeWillUseIt.ogg"),  // 128
    saysBalloon("TuvkoToDistinguishTheSystem.ogg"),  // 129
    saysBalloon("TuvkoTherAreOnlyTheseTwo.ogg"),  // 130
    saysBalloon("TuvkoALowNote.ogg"),  // 131
    saysBalloon("TuvkoAndAHighNote.ogg"),  // 132
    saysBalloon("TuvkoIfYouDidNotHear.ogg"),  // 133
    saysBalloon("TuvkoTheBuiltInLoudspeakers.ogg"),  // 134
    saysBalloon("TuvkoIfYouAreSerious.ogg"),  // 135
    saysBalloon("TuvkoSoNowLetUsMakeTheTest.ogg"),  // 136
    saysBalloon("TuvkoIWillRandomlyPlay.ogg"),  // 137
    says("TuvkoYourTaskIsToIdentify.ogg", "Your task is to identify the note by clicking on the low note or high note."),  // 138
    saysBalloon("TuvkoListenToTheNoteAndThen.ogg"),  // 139
    saysBalloon("TuvkoIThinkYouPressed.ogg"),  // 140
    saysBalloon("TuvkoPleasTryAgain2.ogg"),  // 141
    saysBalloon("TuvkoExelenntIWillNotReapeat.ogg"),  // 142
    saysBalloon("TuvkoYouHaveAbsolutePitch.ogg"),  // 143
    saysBalloon("TuvkoYouCanNameTheNote.ogg"),  // 144
    saysBalloon("TuvkoHowEverInTheNextTest.ogg"),  // 145
    saysBalloon("TuvkoWhichIsAWholeOctave.ogg"),  // 146
    saysBalloon("TuvkoWhichYouThink.ogg"),  // 147
    saysBalloon("TuvkoThePitchIsNearer.ogg"),  // 148
    saysBalloon("TuvkoWrongButton.ogg"),  // 149
    saysBalloon("TuvkoHmmThisWasNotTo.ogg"),  // 150
    saysBalloon("TuvkoThePitchPositionOnThe.ogg"),  // 151
    saysBalloon("TuvkoThatTheDistancesTo.ogg"),  // 152
    saysBalloon("TuvkoThreeOctaves.ogg"),  // 153
    saysBalloon("TuvkoVersusOneOctave.ogg"),  // 154
    says("TuvkoICouldArgueThatAllFreqHigher.ogg", "Arguably all frequencies nearer to the higher note, or those pitches that fall in the light yellow area,"),  // 155
    says("TuvkoICouldArgueThatAllFreqLower.ogg", "Arguably all frequencies nearer the lower note, or those pitches that fall in the light blue area,"),  // 156
    saysBalloon("TuvkoShouldBeAssignedToHigher.ogg"),  // 157
    saysBalloon("TuvkoShouldBeAssignedToTheLower.ogg"),  // 158
    saysBalloon("TuvkoAndNotesWhichAreHigher.ogg"),  // 159
    saysBalloon("TuvkoAndNotesWhichAreLower1.ogg"),  // 160
    saysBalloon("TuvkoInTheNextTestIWillGet.ogg"),  // 161
    says("TuvkoWhichIsOnlyASemitone.ogg", "which is only a semitone, or half step,"),  // 162
    saysBalloon("TuvkoHigherOrLowerThanTheNote.ogg"),  // 163
    saysBalloon("TuvkoTheMiddleNoteIsTwo.ogg"),  // 164
    saysBalloon("TuvkoThatMeansTheNoteI.ogg"),  // 165
    saysBalloon("TuvkoWillOnlyBeASemitone.ogg"),  // 166
    saysBalloon("TuvkoCanYouStillAssignThePitch.ogg"),  // 167
    saysBalloon("TuvkoYouMissedTheNote.ogg"),  // 168
    saysBalloon("TuvkoOkayWasItJustLuck.ogg"),  // 169
    saysBalloon("TuvkoAnywayTheSameDifficultyTo.ogg"),  // 170
    says("TuvkoWhichIsOffToANoteIn.ogg", "not within the 12 tone, equal-tempered system"),  // 171
    saysBalloon("TuvkoIsAlsoDifficultFor.ogg"),  // 172
    saysBalloon("TuvkoInFactItMay.ogg"),  // 173
    saysBalloon("TuvkoLetUsTakeACloser.ogg"),  // 174
    saysBalloon("TuvkoIfYouSoundAPitch.ogg"),  // 175
    saysBalloon("TuvkoThenItIsImpossible.ogg"),  // 176
    saysBalloon("TuvkoOrIfTheSoundIsOnly.ogg"),  // 177
    says("TuvkoLetUsSayTheFrequency.ogg", "say, only 0.0000001 percent higher than a quarter-step,"),  // 178
    saysBalloon("TuvkoThenTechnicallyYouCould.ogg"),  // 179
    says("TuvkoSinceTheHigherOfficial.ogg", "since the higher notated pitch, C sharp 4, is nearer to the sounded pitch."),  // 180
    says("TuvkoInOtherWordsTheSound.ogg", "In other words, the sound falls in the yellow band, which delimits the acceptable range of the note C sharp 4."),  // 181
    saysBalloon("TuvkoHoweverOurEarIs.ogg"),  // 182
    says("TuvkoOkayYouCouldJust.ogg", "Therefore, if you recognize the situation, your answer might be:"),  // 183
    saysBalloon("TuvkoIRecognizeTheNoteTheSound.ogg"),  // 184
    saysBalloon("TuvkoThePitchIsInBetween.ogg"),  // 185
    saysBalloon("TuvkoSoWeCouldIntroduceNew.ogg"),  // 186
    saysBalloon("TuvkoThisWouldGiveUsSmaller.ogg"),  // 187
    saysBalloon("TuvkoButThisAnswerDoes.ogg"),  // 188
    saysBalloon("TuvkoWhereIsTheLimitUntil.ogg"),  // 189
    saysBalloon("TuvkoInsteadOfAssigningIt.ogg"),  // 190
    saysBalloon("TuvkoHoweverTheIdentifyingAnd.ogg"),  // 191
    saysBalloon("TuvkoBecausseWeAreIntroducing.ogg"),  // 192
    saysBalloon("TuvkoNowThereAreTwelve.ogg"),  // 193
    says("TuvkoForExampleInBetweenCAndCSharp.ogg", "For example: a note would be called in between C and C sharp."),  // 194
    saysBalloon("TuvkoButThenTheSameProblem.ogg"),  // 195
    saysBalloon("TuvkoWhereIsThePoint.ogg"),  // 196
    saysBalloon("TuvkoWhenWeWillAssignASound.ogg"),  // 197
    saysBalloon("TuvkoNoMoreToTheNoteC.ogg"),  // 198
    says("TuvkoButToTheNewNoteInBetween.ogg", "but instead assign it to the new note in between C and C sharp?"),  // 199
    saysBalloon("TuvkoAllRightBackTo.ogg"),  // 200
    saysBalloon("TuvkoWhichKnowsTheHalfstep.ogg"),  // 201
    saysBalloon("TuvkoWhatDoesTheAboveExperiment.ogg"),  // 202
    saysBalloon("TuvkoItGivesUsHints.ogg"),  // 203
    saysBalloon("TuvkoTheMainFactor.ogg"),  // 204
    saysBalloon("TuvkoSoWeCanBetter.ogg"),  // 205
    saysBalloon("TuvkoWhenYouHaveToAssign.ogg"),  // 206
    saysBalloon("TuvkoTheTaskIsTheSame.ogg"),  // 207
    saysBalloon("TuvkoOrBroadBands.ogg"),  // 208
    saysBalloon("TuvkoToIllustrateTheDecision.ogg"),  // 209
    saysBalloon("TuvkoDontLetYpouConfuseThat.ogg"),  // 210
    saysBalloon("TuvkoThereIsNoMiddleC.ogg"),  // 211
    says("TuvkoAHighNoteEquivalent.ogg", "a high note, equivalent to C 6 in the equal tempered system,"),  // 212
    says("TuvkoAndALowNoteEquivalent.ogg", "and a low note, equivalent to C 2 in the equal tempered system."),  // 213
    saysBalloon("TuvkoInThe2NoteSystem.ogg"),  // 214
    saysBalloon("TuvkoLikewiseThereAreNoNotes.ogg"),  // 215
    saysBalloon("TuvkoTheDecisionProcessGoes.ogg"),  // 216
    saysBalloon("TuvkoYouEitherHaveToRemember.ogg"),  // 217
    saysBalloon("TuvkoIfTheLineBetween.ogg"),  // 218
    saysBalloon("TuvkoAndThenYouHaveToDecide.ogg"),  // 219
    saysBalloon("TuvkoIfTheSoundIsHigher.ogg"),  // 220
    saysBalloon("TuvkoOrLower.ogg"),  // 221
    saysBalloon("TuvkoOrYouHaveToRememberTheFreq.ogg"),  // 222
    saysBalloon("TuvkoOfTheLower.ogg"),  // 223
    saysBalloon("TuvkoAbdHigherNote.ogg"),  // 224
    saysBalloon("TuvkoAndThenDecide.ogg"),  // 225
    saysBalloon("TuvkoTheSoundIsNearer.ogg"),  // 226
    saysBalloon("TuvkoSinceWeAreUsedToListen.ogg"),  // 227
    saysBalloon("TuvkoAndOtherDistinctTuned.ogg"),  // 228
    saysBalloon("TuvkoItIsEasierToRemember.ogg"),  // 229
    saysBalloon("TuvkoWhichWeHearAll.ogg"),  // 230
    saysBalloon("TuvkoThanTheFrequenciesOf.ogg"),  // 231
    saysBalloon("TuvkoWhichAreTheFlipping.ogg"),  // 232
    saysBalloon("TuvkoHoweverEearTrainingWithAPiano.ogg"),  // 233
    saysBalloon("TuvkoSinceThePianoOnly.ogg"),  // 234
    saysBalloon("TuvkoToTrainTheAbilityToBetter.ogg"),  // 235
    saysBalloon("TuvkoWeNeedAnInstrument.ogg"),  // 236
    saysBalloon("TuvkoAGoodInstrumentIs.ogg"),  // 237
    saysBalloon("TuvkoIfWeHavent.ogg"),  // 238
    saysBalloon("TuvkoTheSolutionIs.ogg"),  // 239
    saysBalloon("TuvkoThatMeansYouHaveToLearn.ogg"),  // 240
    saysBalloon("TuvkoWhenSingingYouHaveTo.ogg"),  // 241
    saysBalloon("TuvkoBeforeYouCanSingTheNote.ogg"),  // 242
    saysBalloon("TuvkoThatMeansYouMustListen.ogg"),  // 243
    saysBalloon("TuvkoOnceThePitchIsInYour.ogg"),  // 244
    saysBalloon("TuvkoToBuildAnInnerEar.ogg"),  // 245
    saysBalloon("TuvkoWhichGuidesYouTo.ogg"),  // 246
    saysBalloon("TuvkoToEvaluateYourInnerEar.ogg"),  // 247
    says("TuvkoYouMustExpressYourConceptualized.ogg", "you will express your conceptualized pitch, by adjusting your vocal cords, in before and while singing."),  // 248
    saysBalloon("TuvkoTheExternalFeedback.ogg"),  // 249
    saysBalloon("TuvkoToGetAbsolutePitch.ogg"),  // 250
    saysBalloon("TuvkoByGainingControl.ogg"),  // 251
    saysBalloon("TuvkoYourMindEnablesYou.ogg"),  // 252
    saysBalloon("TuvkoCombiningTheTwoPillars.ogg"),  // 253
    says("TuvkoConsistencyAndPrecision.ogg", "consistency and precision,"),  // 254
    says("TuvkoAndTakingTheBest.ogg", "and using our system, the best we know for memorizing,"),  // 255
    saysBalloon("TuvkoWeHaveComeUp.ogg"),  // 256
    saysBalloon("TuvkoVelmaroc.ogg"),  // 257
    saysBalloon("TuvkoContinuedInTheNextLesson.ogg"),  // 258
    says("TuvkoHmmmQuestionmark.wav", "Hmmm?"),  // 259
    saysBalloon("TuvkoHi1.wav"),  // 260
    says("TuvkoNoteNameC.wav", "C"),  // 261
    says("TuvkoNoteNameCSharp.wav", "C sharp"),  // 262
    says("TuvkoNoteNameD.wav", "D"),  // 263
    says("TuvkoNoteNameDSharp.wav", "D sharp"),  // 264
    says("TuvkoNoteNameE.wav", "E"),  // 265
    says("TuvkoNoteNameF.wav", "F"),  // 266
    says("TuvkoNoteNameFSharp.wav", "F sharp"),  // 267
    says("TuvkoNoteNameG.wav", "G"),  // 268
    says("TuvkoNoteNameGSharp.wav", "G sharp"),  // 269
    says("TuvkoNoteNameA.wav", "A"),  // 270
    says("TuvkoNoteNameASharp.wav", "A sharp"),  // 271
    says("TuvkoNoteNameB.wav", "B"),  // 272
    says("TuvkoOctaveNumberOne.wav", "One"),  // 273
    says("TuvkoOctaveNumberTwo.wav", "Two"),  // 274
    says("TuvkoOctaveNumberThree.wav", "Three"),  // 275
    says("TuvkoOctaveNumberFour.wav", "Four"),  // 276
    says("TuvkoOctaveNumberFive.wav", "Five"),  // 277
    says("TuvkoOctaveNumberSix.wav", "Six"),  // 278
}};

}  // namespace

// Each clip's words and limits from the script rows that play it and the
// events of their pages: a clip that more than one row plays gets the shortest.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    // Start from empty clips in a plain local array, because narrationClips itself is const and
    // can't be filled in place. The size comes from kNarrationCount, as does that of
    // kNarrationLines, so the constant has to move together with the list when a clip is added.
    // One line too many stops the build, but with one too few the language fills the last element
    // from empty braces where the type allows it. The count also closes other ranges: the last
    // loading batch ends at 278, and the six octave numbers end at 273 + 5 = 278.
    std::array<NarrationClip, kNarrationCount> clips{};
    // One slot per page, filled completely before the table is built. Building page by page
    // wouldn't do: a clip's limits depend on the rows that play it, and those may lie on different
    // pages. If one page left a clip 90 units of time and a later one 120, the 90 has to win,
    // which can be told only once both are at hand. The array serves just this build and goes away
    // when the lambda returns, so nothing in the finished clips may point into it; the balloon
    // words have lasting storage of their own for that reason.
    std::array<NarratedScript, kPageCount> pages{};
    // The index doubles as the page's enum value, so pages[p] belongs to the Page with value p.
    // This needs the Page values to run from 0 to kPageCount - 1 without gaps: casting a number
    // that names no page still compiles, and a page whose value is kPageCount or more would be
    // passed over, so its rows would not count towards the limits of the clips they play.
    // narratedScript is called here while globals are being initialised, so it can't rely on
    // anything that main sets up later.
    for (std::size_t p = 0; p < kPageCount; ++p) pages[p] = narratedScript(static_cast<Page>(p));
    // The balloon words of the clips that say them, which the clips' words
    // point into: made with the table, they outlive it.
    static std::array<std::string, kNarrationCount> balloonWords;
    // clips and balloonWords go in empty and are the two to be filled; the lines, the pages and
    // cueClips are what they are filled from. There is a string for each clip number, though a
    // line written with says brings its own words: those are string literals, which last for the
    // whole run and need no storage here. A fixed array suits the rest because its strings are not
    // moved by growth, as a vector's could be, so a view taken of one stays valid. Don't change a
    // string after this call, or a view of it could dangle.
    buildNarrationTable(clips, balloonWords, kNarrationLines, pages, cueClips);
    // Returning the local array doesn't disturb the words: whether it is built in place or moved,
    // the balloon text stays where it was, in the static strings. The lambda is called in one
    // place, the initialiser of narrationClips, so those strings are made and filled a single
    // time. That initialisation happens at run time, and C++ gives no fixed order between such
    // globals in different source files. A global elsewhere therefore mustn't read narrationClips,
    // directly or through narrationClip, from its own initialiser, as the table may not be filled
    // yet.
    return clips;
}();

// Gives a view, not a copy, of the list, which is otherwise private to this source file. The array
// is constexpr with static storage, so the span stays valid for the whole run and can be read even
// while other globals are being initialised, unlike the finished clips. Its 278 elements are in
// number order: narration 9, for example, is element 8 and carries its own words, while element 9,
// narration 10, names a file and leaves the words to a balloon. A caller comparing this list with
// narrationClips can walk both with one index.
std::span<const NarrationLine> narrationLines() { return kNarrationLines; }

// Turns the script's numbers, which start at 1, into a place in the table, so callers needn't
// subtract 1 themselves. Numbers with a role are reached by adding to the header's constants: D
// sharp, three semitones above C, is 261 + 3 = 264, and the word "Four" is 273 + 4 - 1 = 276. The
// returned reference is to an element of the global table, so it may be kept for as long as the
// program runs, and the clip can't be changed through it.
const NarrationClip& narrationClip(int32_t number) {
    // The number must be from 1 to 278, and the caller has to see to that, as operator[] of
    // std::array promises no check of its own. Number 1 gives element 0 and 278 gives element 277,
    // the last. A 0 would become -1 and then, cast to the unsigned size_t, the largest index there
    // is, far outside the table; 279 would land one past the end. Code that may have no clip to
    // play therefore has to test for that before calling.
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::absolute_pitch
